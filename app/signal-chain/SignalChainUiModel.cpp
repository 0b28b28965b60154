#include "signal-chain/SignalChainUiModel.h"

#include "signal-chain/Cabinet2ParametersModel.h"

SignalChainUiModel::SignalChainUiModel(Translator& translator) : mTranslator(translator) {}

Translator& SignalChainUiModel::translator()
{
    return mTranslator;
}

void SignalChainUiModel::onParameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId,
                                                   zorv::DisplayDataVariant data, bool isLocal)
{
    emit parameterUpdateReceived(nodeId, parameterId, data, isLocal);
    if (parameterId == Cabinet2ParametersModel::kCabEnabledParamId) {
        emit cab2EnabledChanged();
    }
}
