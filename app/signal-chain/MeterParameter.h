#pragma once

#include "signal-chain/ContinuousParameter.h"

// A level meter: it shows what the device reports and takes no input. Its position is the level its
// display text shows.
class MeterParameter : public ContinuousParameter
{
    Q_OBJECT

public:
    MeterParameter(ParameterServiceData serviceData, const zorv::MeterControlData& controlData,
                   ISignalChainManager& signalChainManager, Translator& translator, bool panelAssets);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;

    // A meter moves by itself and takes no changes: the device's account of it is no refusal.

    void handleDeviceAccount(const zorv::DisplayDataVariant& data, bool) override
    {
        handleUpdate(data, false);
    }
    // Refused with a warning.
    void setPosition(float position) override;
    void setPositionWithAcceleration(float steps) override;

    void updateControlAsset(bool notify);
    // The frame of the meter's image strip, 0 to 100, on the meter's level scale.
    int currKnobAssetIndex() const;
};
