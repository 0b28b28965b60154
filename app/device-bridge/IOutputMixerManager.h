#pragma once

#include "device-bridge/DeviceRefusal.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// The output mixer's master volume and its channel meters. The meters come back as the connection
// manager's outputMixerChannelDataChanged reports, which the composition root hands to the mixer model.
// Without a connected device every operation but the subscription does nothing.
class IOutputMixerManager : public virtual IDeviceRefusals
{
public:
    virtual void setMasterVolumeLevel(float level) = 0;
    // Asks for the meters every 40 ms from one interval after the start until the stop or a disconnection.
    // Starting again restarts the interval; it never doubles the rate. Callable from any thread: the
    // polling itself stays on the connection manager's thread.
    virtual void startRequestingMixerChannelsData() = 0;
    virtual void stopRequestingMixerChannelsData() = 0;
    // One extra request; a running polling goes on.
    virtual void requestMixerChannelsDataOnce() = 0;

    // Delivered through a queued connection in the context object's thread; ends when the context object
    // is destroyed.
    virtual QMetaObject::Connection callOnMasterVolumeLevelChanged(const QObject* context,
                                                                   std::function<void(float)> callback) = 0;

protected:
    ~IOutputMixerManager() = default;
};
