#pragma once

#include "signal-chain/ContinuousParameter.h"

// A slider: clamped to its range, never snapped. Its handle image does not depend on its position.
class SliderParameter : public ContinuousParameter
{
    Q_OBJECT

public:
    SliderParameter(ParameterServiceData serviceData, const zorv::SliderControlData& controlData,
                    ISignalChainManager& signalChainManager, Translator& translator, bool panelAssets);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;
    void setPosition(float position) override;
};
