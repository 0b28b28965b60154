#pragma once

#include "signal-chain/ContinuousParameter.h"

// A rotary knob. Its position snaps to the step grid anchored at the minimum; a user's turn shows at once
// and stays unless the device refuses it.
class KnobParameter : public ContinuousParameter
{
    Q_OBJECT

public:
    KnobParameter(ParameterServiceData serviceData, const zorv::KnobControlData& controlData,
                  ISignalChainManager& signalChainManager, Translator& translator, bool panelAssets);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;
    void setPosition(float position) override;

    void updateControlAsset(bool notify);
    // The frame of the knob's image strip, 0 to 100.
    int currKnobAssetIndex() const;
};
