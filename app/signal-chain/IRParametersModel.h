#pragma once

#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "signal-chain/AbstractParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/SicParameter.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class BiQuad;

// The parameter objects of an impulse-response node, grouped for the impulse-response editor, with six
// biquads that mirror the knobs so the editor can draw the response curve. The node's parameters model
// creates the objects and hands over those of the impulse response; every change still leaves through the
// parameter objects themselves.
class IRParametersModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::vector<QVariant> typeBoundParameters READ getTypeBoundParameters NOTIFY
                   typeBoundParametersChanged)
    Q_PROPERTY(SicParameter* sicId READ getSicIdParameter CONSTANT)
    Q_PROPERTY(KnobParameter* lowCutFilter READ getLowCutFilterParameter CONSTANT)
    Q_PROPERTY(KnobParameter* lowFreq READ getLowFreqParameter CONSTANT)
    Q_PROPERTY(KnobParameter* lowFreqResonance READ getLowFreqResonanceParameter CONSTANT)
    Q_PROPERTY(KnobParameter* lowFreqQ READ getLowFreqQParameter CONSTANT)
    Q_PROPERTY(KnobParameter* cabinetResonance READ getCabinetResonanceParameter CONSTANT)
    Q_PROPERTY(KnobParameter* highFreq READ getHighFreqParameter CONSTANT)
    Q_PROPERTY(KnobParameter* highFreqResonance READ getHighFreqResonanceParameter CONSTANT)
    Q_PROPERTY(KnobParameter* highFreqQ READ getHighFreqQParameter CONSTANT)
    Q_PROPERTY(KnobParameter* highCutFilter READ getHighCutFilterParameter CONSTANT)

public:
    inline static const std::string kSicId = "sicid";
    inline static const std::string kLowCutId = "hpf";
    inline static const std::string kLowFreqId = "lowfreq";
    inline static const std::string kLowFreqResonanceId = "lowfreqresonance";
    inline static const std::string kLowFreqQId = "lowfreqq";
    inline static const std::string kCabinetResonanceId = "cabinetresonance";
    inline static const std::string kHighFreqId = "highfreq";
    inline static const std::string kHighFreqResonanceId = "highfreqresonance";
    inline static const std::string kHighFreqQId = "highfreqq";
    inline static const std::string kHighCutId = "lpf";

    explicit IRParametersModel(QObject* parent = nullptr);
    ~IRParametersModel() override;

    // Takes ownership. An id already present keeps its first object; the new one is destroyed.
    void addParameter(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter);
    // Ids this model does not hold are ignored.
    void handleUpdate(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data, bool isLocal);
    // The device's account of an object held, asked for after a refusal
    // (AbstractParameter::handleDeviceAccount); ids this model does not hold are ignored.
    void handleDeviceAccount(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data,
                             bool accounted);
    // The device's account did not come in time (AbstractParameter::handleAccountNotConfirmed), for every
    // object held.
    void handleAccountNotConfirmed();
    // The filters keep their settings until the next addition.
    void clear();
    bool containsParam(const std::string& id) const;
    AbstractParameter* getParameter(const std::string& id) const;

    float getLowCutFrequency() const;
    float getHighCutFrequency() const;

    // The low cut, the resonance knobs while the user impulse response is selected, then the high cut; an
    // absent knob is a null pointer.
    std::vector<QVariant> getTypeBoundParameters() const;
    SicParameter* getSicIdParameter() const;
    KnobParameter* getLowCutFilterParameter() const;
    KnobParameter* getLowFreqParameter() const;
    KnobParameter* getLowFreqResonanceParameter() const;
    KnobParameter* getLowFreqQParameter() const;
    KnobParameter* getCabinetResonanceParameter() const;
    KnobParameter* getHighFreqParameter() const;
    KnobParameter* getHighFreqResonanceParameter() const;
    KnobParameter* getHighFreqQParameter() const;
    KnobParameter* getHighCutFilterParameter() const;

    // The response of the knobs' filters in dB at `freq` Hz.
    Q_INVOKABLE float getResponseAt(float freq) const;

signals:
    void typeBoundParametersChanged(std::vector<QVariant> parameters);
    void responseDataChanged();

private:
    template <typename Parameter>
    Parameter* parameterAs(const std::string& id) const
    {
        return qobject_cast<Parameter*>(getParameter(id));
    }

    bool isUserSicActive() const;
    void updateFilterCoeffs();

    std::unordered_map<zorv::ParameterId, std::unique_ptr<AbstractParameter>> mParameters;
    std::unique_ptr<BiQuad> mLowCut;
    std::unique_ptr<BiQuad> mLowResonance;
    std::unique_ptr<BiQuad> mCabinetResonance;
    std::unique_ptr<BiQuad> mSecondCabinetResonance;
    std::unique_ptr<BiQuad> mHighResonance;
    std::unique_ptr<BiQuad> mHighCut;
};

// Registers the model for the views as an uncreatable type.
void registerIRParametersModelQmlType();
