#pragma once

#include <QString>
#include <QStringList>

class QUrl;

namespace QQmlPrivate {
struct CachedQmlUnit;
}

// The compiled forms of the view documents, offered to the QML engine in place of compiling their source.
// Start-up activates it for the layout whose bundles it registers, naming the bundles that did register: a
// "qrc:" document of those bundles is then taken in its compiled form, and every other document (another
// layout's, a file's, Qt's own) is compiled from its source as before. A bundle that failed to register
// offers nothing, so its screens are missing as its source is: a compiled form must not stand in for a
// document the editor does not have. Activation holds for the whole process; a later activation changes
// the layout and bundles for documents not yet loaded. Lookups may come from any thread.
namespace QmlUnitCache {

// `registeredBundles` as the table names them ("qml/qml.rcc", "qml/qml_Settings_mobile.rcc", ...).
void activate(QString const& layout, QStringList const& registeredBundles);

// The compiled form for `url`, or null when the active layout has none (or nothing is active).
QQmlPrivate::CachedQmlUnit const* lookup(QUrl const& url);

} // namespace QmlUnitCache
