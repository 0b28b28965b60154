#pragma once

#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "shell/NodeId.h"

#include <QObject>

class Translator;

class SignalChainUiModel : public QObject
{
    Q_OBJECT

public:
    explicit SignalChainUiModel(Translator& translator);

    Translator& translator();

signals:
    void parameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId, zorv::DisplayDataVariant data,
                                 bool isLocal);
    void cab2EnabledChanged();

public slots:
    void onParameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId,
                                   zorv::DisplayDataVariant data, bool isLocal);

private:
    Translator& mTranslator;
};
