#pragma once

#include "device-bridge/DeviceRefusal.h"
#include "device-bridge/OutputChannel.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <map>
#include <string>

// The global EQ of the device's outputs: per channel on or off, ten band levels, an overall gain and four
// storable user EQs. Setters return at once and do nothing without a connected device.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IGlobalEqSettingsManager : public virtual IDeviceRefusals
{
public:
    virtual ~IGlobalEqSettingsManager() = default;

    virtual void setGlobalEqChannelState(zorv::MixerOutputID channel, bool active) = 0;
    virtual void setGlobalEqBandLevel(zorv::ZQVGlobalEQBands band, float level) = 0;
    virtual void setGlobalEqOverallGain(float gain) = 0;
    // Asks the device for its whole global EQ, which it reports through callOnGlobalEqDisplayInfoChanged.
    virtual void requestGlobalEqDisplayInfo() = 0;
    virtual void setGlobalUserEq(zorv::UserEq userEq) = 0;
    // No subscription reports the save itself.
    virtual void saveGlobalUserEq(zorv::UserEq userEq) = 0;
    // The name is copied before the call returns.
    virtual void setUserEqName(zorv::UserEq userEq, const std::string& name) = 0;

    // A band change arrives as the whole map with the overall gain.
    virtual QMetaObject::Connection
    callOnGlobalEqDisplayInfoChanged(const QObject* context,
                                     std::function<void(const GlobalEqBandLevels&, float)> callback) = 0;
    // What the device itself reports of its EQ, all ten bands and the gain. A change from here may show
    // through callOnGlobalEqDisplayInfoChanged before the device has taken it; only this tells that it has.
    virtual QMetaObject::Connection
    callOnGlobalEqReported(const QObject* context,
                           std::function<void(const GlobalEqBandLevels&, float)> callback) = 0;
    // Only channels 1 and 2 (ids 0 and 1) are reported.
    virtual QMetaObject::Connection
    callOnEqChannelStateChanged(const QObject* context,
                                std::function<void(zorv::MixerOutputID, bool)> callback) = 0;
    // The same switches as the device itself reports them. A switch set from here shows through
    // callOnEqChannelStateChanged before the device has taken it; only this tells that it has.
    virtual QMetaObject::Connection
    callOnEqChannelStateReported(const QObject* context,
                                 std::function<void(zorv::MixerOutputID, bool)> callback) = 0;
    virtual QMetaObject::Connection callOnUserEqStateChanged(const QObject* context,
                                                             std::function<void(zorv::UserEq)> callback) = 0;
    // The four names, user EQ 1 to 4, in one call.
    virtual QMetaObject::Connection callOnUserEqNamesChanged(
        const QObject* context,
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>
            callback) = 0;
};
