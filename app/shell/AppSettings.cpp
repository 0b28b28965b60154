#include "shell/AppSettings.h"

#include <QMetaProperty>

app_settings_implementation::SettingsSynchronizer AppSettings::mSyncer;

AppSettings::AppSettings(QObject* parent)
    : QObject(parent), mObserver([this](int propertyIndex) { onPropertyChanged(propertyIndex); })
{
    qRegisterMetaType<const QObject*>("const QObject*");
    connect(this, &AppSettings::categoryChanged, this, &AppSettings::saveAllProperties, Qt::QueuedConnection);
    connect(&mSyncer, &app_settings_implementation::SettingsSynchronizer::settingChanged, this,
            &AppSettings::onSettingChanged, Qt::QueuedConnection);
}

QString AppSettings::category() const
{
    return mCategory;
}

void AppSettings::setCategory(const QString& category)
{
    if (category == mCategory) {
        return;
    }
    mCategory = category;
    emit categoryChanged(mCategory);
}

void AppSettings::classBegin() {}

void AppSettings::componentComplete()
{
    // A damaged or unreadable store gives what it still holds of the right kind; everything else keeps the
    // view's own values, as on a first run.
    forEachPersistedProperty([this](const QMetaProperty& property) {
        const QVariant current = property.read(this);
        const QString key = keyOf(property);
        const QVariant stored = usableValue(property, mSettings.value(key, current));
        if (!stored.isNull() && stored != current) {
            property.write(this, stored);
        }
        if (!mSettings.contains(key)) {
            // The first run records the view's initial values.
            mSettings.setValue(key, current);
        }
        if (property.hasNotifySignal()) {
            mObserver.addProperty(this, property);
        }
    });
}

void AppSettings::saveAllProperties()
{
    forEachPersistedProperty(
        [this](const QMetaProperty& property) { mSettings.setValue(keyOf(property), property.read(this)); });
}

void AppSettings::onPropertyChanged(int propertyIndex)
{
    const QMetaProperty property = metaObject()->property(propertyIndex);
    const QString key = keyOf(property);
    mSettings.setValue(key, property.read(this));
    emit mSyncer.settingChanged(this, key);
}

void AppSettings::onSettingChanged(const QObject* sender, const QString& key)
{
    if (sender == this || !key.startsWith(mCategory)) {
        return;
    }
    const QString name = key.section(QLatin1Char('/'), -1);
    const int index = metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index < 0) {
        return;
    }
    const QMetaProperty property = metaObject()->property(index);
    const QVariant stored = usableValue(property, mSettings.value(key));
    if (stored.isNull()) {
        return;
    }
    // Writing only a different value ends the exchange: a property that announced even an equal write
    // would otherwise be stored and announced back and forth between the instances for ever.
    if (property.read(this) != stored) {
        property.write(this, stored);
    }
}

QVariant AppSettings::usableValue(const QMetaProperty& property, const QVariant& stored)
{
    // A value the property's type cannot take (text where a number belongs, from a damaged or hand-edited
    // store) is left out rather than written as a zero.
    const int type = property.userType();
    if (stored.isNull() || type == QMetaType::QVariant || stored.userType() == type) {
        return stored;
    }
    QVariant converted = stored;
    if (!converted.convert(type)) {
        return {};
    }
    return converted;
}

QString AppSettings::keyOf(const QMetaProperty& property) const
{
    return mCategory + QLatin1Char('/') + QString::fromUtf8(property.name());
}

template <typename Function>
void AppSettings::forEachPersistedProperty(Function function)
{
    // Only what the view declared on this element: its own dynamic meta-object's properties.
    const QMetaObject* meta = metaObject();
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
        function(meta->property(index));
    }
}
