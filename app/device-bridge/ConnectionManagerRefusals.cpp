// The changes the device refuses: the failure reports of its mixer, settings, songs and setlists and of the
// preset's template, for the models whose views wait for those changes.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"

#include <utility>

using connection_manager_internal::subscribe;

void ConnectionManager::setupRefusalObservables()
{
    static const int registered = qRegisterMetaType<DeviceRefusal>("DeviceRefusal");
    Q_UNUSED(registered);
    // Each failure signal is emitted on the device worker and reaches the subscribers by one queued hop.
#define ZQ_ATTACH_DEVICE_REFUSAL(facade, member)                                                             \
    attachEventSlot(mDevice->facade.member, [this] { emit deviceRefused(DeviceRefusal::member); });
    ZQ_DEVICE_REFUSALS(ZQ_ATTACH_DEVICE_REFUSAL)
#undef ZQ_ATTACH_DEVICE_REFUSAL
}

QMetaObject::Connection ConnectionManager::callOnDeviceRefused(const QObject* context,
                                                               std::function<void(DeviceRefusal)> callback)
{
    return subscribe(this, &ConnectionManager::deviceRefused, context, std::move(callback));
}
