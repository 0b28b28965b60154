#pragma once

#include "shell/AppSettingsImplementation.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QSettings>
#include <QString>

// Keeps the properties that a view declares on it in the per-user settings, under category + "/" + name:
// loaded when the element is complete, stored after every change, and kept equal across all instances of
// the same category. GUI thread only.
class AppSettings : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)

public:
    explicit AppSettings(QObject* parent = nullptr);

    QString category() const;
    void setCategory(const QString& category);

    void classBegin() override;
    void componentComplete() override;

signals:
    void categoryChanged(QString value);

private:
    // Copies the current values under the current category (after a category change); reads nothing.
    void saveAllProperties();
    void onPropertyChanged(int propertyIndex);
    void onSettingChanged(const QObject* sender, const QString& key);

    QString keyOf(const QMetaProperty& property) const;
    // The stored value as the property's type, or null when it cannot be one.
    static QVariant usableValue(const QMetaProperty& property, const QVariant& stored);
    template <typename Function>
    void forEachPersistedProperty(Function function);

    static app_settings_implementation::SettingsSynchronizer mSyncer;

    app_settings_implementation::PropertiesObserver mObserver;
    QSettings mSettings;
    QString mCategory;
};
