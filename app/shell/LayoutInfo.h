#pragma once

#include <QObject>
#include <QUrl>

// Which of the views' three layouts the process runs (desktop, mobile, the device's own screen), the URL
// of that layout's main document, and the display flags the views read.
class LayoutInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LayoutType layout READ layoutType NOTIFY layoutTypeChanged)

public:
    enum LayoutType : qint32
    {
        Desktop = 0,
        Mobile = 1,
        Hardware = 2,
    };
    Q_ENUM(LayoutType)

    // Starts at Desktop, logging as setLayoutType does.
    explicit LayoutInfo(QObject* parent = nullptr);

    void setLayoutType(LayoutType type);
    LayoutType layoutType() const;

    // Throws std::out_of_range for a value outside the three layouts.
    QUrl layoutUrl() const;

    bool isRunningOnHardware() const;
    bool usingHardwareAssets() const;
    bool isTouchZoneHighlightingEnabled() const;

signals:
    void layoutTypeChanged(LayoutInfo::LayoutType layout);

private:
    LayoutType mLayoutType = Desktop;
    bool mUsingHardwareAssets = false;
    bool mIsRunningOnHardware = false;
    bool mIsTouchZoneHighlightingEnabled = false;
};
