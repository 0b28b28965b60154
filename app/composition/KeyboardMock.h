#pragma once

#include <QQuickItem>
#include <QVariant>

// Stands in for the virtual keyboard's input panel in the layouts that use one, so that the views can bind
// to the panel's state without a keyboard being shown.
class KeyboardMock : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool externalLanguageSwitchEnabled READ externalLanguageSwitchEnabled WRITE
                   setExternalLanguageSwitchEnabled NOTIFY langSwitchEnabledChanged)

public:
    explicit KeyboardMock(QQuickItem* parent = nullptr);

    bool active() const { return mActive; }
    void setActive(bool active);
    bool externalLanguageSwitchEnabled() const { return mExternalLanguageSwitchEnabled; }
    void setExternalLanguageSwitchEnabled(bool enabled);

signals:
    void activeChanged(bool active);
    void langSwitchEnabledChanged(bool enabled);
    void externalLanguageSwitch(QVariant localeList, int currentIndex);

private:
    bool mActive = false;
    bool mExternalLanguageSwitchEnabled = false;
};
