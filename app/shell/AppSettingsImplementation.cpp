/*
 * Gives each added property its own QSignalMapper, which turns the property's notify signal into
 * its index and passes that to the one shared callback.
 */
#include "shell/AppSettingsImplementation.h"

#include <QSignalMapper>

namespace app_settings_implementation {

PropertiesObserver::PropertiesObserver(Callback callback) : mCallback(std::move(callback)) {}

PropertiesObserver::~PropertiesObserver() = default;

void PropertiesObserver::addProperty(QObject* object, const QMetaProperty& property)
{
    auto mapper = std::make_unique<QSignalMapper>();
    mapper->setMapping(object, property.propertyIndex());

    const QMetaObject* mapperMeta = mapper->metaObject();
    const QMetaMethod map = mapperMeta->method(mapperMeta->indexOfSlot("map()"));
    // Queued, so the callback runs from the event loop, after the code that changed the property
    // has returned; map() takes no arguments and so fits any notify signature.
    QObject::connect(object, property.notifySignal(), mapper.get(), map, Qt::QueuedConnection);

    QObject::connect(
        mapper.get(), &QSignalMapper::mappedInt, mapper.get(),
        [this](int propertyIndex) { mCallback(propertyIndex); }, Qt::DirectConnection);
    mMappers.push_back(std::move(mapper));
}

} // namespace app_settings_implementation
