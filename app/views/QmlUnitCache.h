#pragma once

#include <QString>

class QUrl;

namespace QQmlPrivate {
struct CachedQmlUnit;
}

// The compiled forms of the view documents, offered to the QML engine in place of compiling their source.
// Start-up activates it for the layout whose bundles it registers: a "qrc:" document of those bundles is
// then taken in its compiled form, and every other document (another layout's, a file's, Qt's own) is
// compiled from its source as before. Activation holds for the whole process; a later activation changes
// the layout for documents not yet loaded. Lookups may come from any thread.
namespace QmlUnitCache {

void activate(QString const& layout);

// The compiled form for `url`, or null when the active layout has none (or nothing is active).
QQmlPrivate::CachedQmlUnit const* lookup(QUrl const& url);

} // namespace QmlUnitCache
