#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSignalMapper;

namespace app_settings_implementation {

// Tells every AppSettings instance that one of them stored a value.
class SettingsSynchronizer : public QObject
{
    Q_OBJECT

signals:
    void settingChanged(const QObject* sender, QString key);
};

// Calls back with a property's index one event-loop turn after the property's change signal.
class PropertiesObserver
{
public:
    using Callback = std::function<void(int propertyIndex)>;

    explicit PropertiesObserver(Callback callback);
    ~PropertiesObserver();
    PropertiesObserver(const PropertiesObserver&) = delete;
    PropertiesObserver& operator=(const PropertiesObserver&) = delete;

    void addProperty(QObject* object, const QMetaProperty& property);

private:
    Callback mCallback;
    std::vector<std::unique_ptr<QSignalMapper>> mMappers;
};

} // namespace app_settings_implementation
