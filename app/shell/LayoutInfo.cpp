/*
 * Holds the chosen layout and maps it to the URL of its main document. The setter accepts any
 * value and announces only a change; a value without a document shows up later, when layoutUrl
 * throws.
 */
#include "shell/LayoutInfo.h"

#include "log/Logger.h"

#include <QMetaEnum>

#include <stdexcept>
#include <unordered_map>

namespace {

const QString kMainLayoutsBase = QStringLiteral("qrc:///content/MainLayouts/");

const std::unordered_map<qint32, QString>& mainDocuments()
{
    static const std::unordered_map<qint32, QString> documents = {
        {LayoutInfo::Desktop, QStringLiteral("MainDesktop.qml")},
        {LayoutInfo::Mobile, QStringLiteral("MainMobile.qml")},
        {LayoutInfo::Hardware, QStringLiteral("MainHardware.qml")},
    };
    return documents;
}

} // namespace

LayoutInfo::LayoutInfo(QObject* parent) : QObject(parent)
{
    // The member already starts at Desktop, so this call only writes the log lines and emits
    // nothing.
    setLayoutType(Desktop);
}

void LayoutInfo::setLayoutType(LayoutType type)
{
    Logger::get().write(LogCategory::Generic, spdlog::level::info,
                        "void LayoutInfo::setLayoutType(LayoutType)");
    if (type != mLayoutType) {
        mLayoutType = type;
        emit layoutTypeChanged(type);
    }
    // A value outside the enum has no name, and the null pointer must not reach the string
    // concatenation below.
    const char* name = QMetaEnum::fromType<LayoutType>().valueToKey(mLayoutType);
    Logger::get().write(LogCategory::Backend, spdlog::level::info,
                        std::string("Layout: ") + (name ? name : "") + " version");
}

LayoutInfo::LayoutType LayoutInfo::layoutType() const
{
    return mLayoutType;
}

QUrl LayoutInfo::layoutUrl() const
{
    const auto& documents = mainDocuments();
    const auto found = documents.find(mLayoutType);
    if (found == documents.end()) {
        throw std::out_of_range("unordered_map::at: key not found");
    }
    return QUrl(kMainLayoutsBase + found->second);
}

bool LayoutInfo::isRunningOnHardware() const
{
    return mIsRunningOnHardware;
}

bool LayoutInfo::usingHardwareAssets() const
{
    return mUsingHardwareAssets;
}

bool LayoutInfo::isTouchZoneHighlightingEnabled() const
{
    return mIsTouchZoneHighlightingEnabled;
}
