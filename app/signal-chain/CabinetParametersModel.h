#pragma once

#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <unordered_map>
#include <vector>

// The parameter objects of one cabinet of a node, grouped for the cabinet editor. The node's parameters
// model creates them and hands over those of this cabinet; every change still leaves through the
// parameter objects themselves.
class CabinetParametersModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CabinetParameter* cabinet READ cabinet CONSTANT)
    Q_PROPERTY(MultiParameter* microphone READ microphone CONSTANT)
    Q_PROPERTY(MultiParameter* micAxis READ micAxis CONSTANT)
    Q_PROPERTY(MultiParameter* micPosition READ micPosition CONSTANT)
    Q_PROPERTY(MultiParameter* micDistance READ micDistance CONSTANT)
    Q_PROPERTY(KnobParameter* lowCutFilter READ lowCutFilter CONSTANT)
    Q_PROPERTY(KnobParameter* highCutFilter READ highCutFilter CONSTANT)
    Q_PROPERTY(KnobParameter* pan READ pan CONSTANT)
    Q_PROPERTY(std::vector<QVariant> frequencyParameters READ frequencyParameters CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int currentMicPositionIndex READ currentMicPositionIndex CONSTANT)
    Q_PROPERTY(int currentMicDistanceIndex READ currentMicDistanceIndex CONSTANT)
    Q_PROPERTY(
        QString micPositionDisplayString READ micPositionDisplayString NOTIFY updateMicPositionDisplayString)

public:
    static constexpr int kMicPositionCount = 4;
    static constexpr int kMicDistanceCount = 8;

    CabinetParametersModel();
    ~CabinetParametersModel() override;

    CabinetParameter* cabinet() const;
    MultiParameter* microphone() const;
    MultiParameter* micAxis() const;
    MultiParameter* micPosition() const;
    MultiParameter* micDistance() const;
    KnobParameter* lowCutFilter() const;
    KnobParameter* highCutFilter() const;
    KnobParameter* pan() const;
    // Always the low cut, then the high cut; an absent knob is a null pointer.
    std::vector<QVariant> frequencyParameters() const;
    int currentMicPositionIndex() const;
    int currentMicDistanceIndex() const;
    // For example "CAP EDGE: 0.5''"; empty while either choice is missing or unknown.
    QString micPositionDisplayString() const;

    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    // Takes ownership. An id already present keeps its first object; the new one is destroyed.
    virtual void addParameter(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter);

    Q_INVOKABLE void setMicPositionByIndex(int index);
    Q_INVOKABLE void setMicDistanceByIndex(int index);

    // Ids this model does not hold are ignored.
    void handleUpdate(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data, bool isLocal);
    // The device's account of an object held, asked for after a refusal
    // (AbstractParameter::handleDeviceAccount); ids this model does not hold are ignored.
    void handleDeviceAccount(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data,
                             bool accounted);
    // The device's account did not come in time (AbstractParameter::handleAccountNotConfirmed), for every
    // object held.
    void handleAccountNotConfirmed();
    void clear();
    bool containsParam(const zorv::ParameterId& id) const;
    AbstractParameter* getParameter(const zorv::ParameterId& id) const;

signals:
    void updateMicPositionDisplayString();
    void enabledChanged(bool enabled);

protected:
    struct ParameterIds
    {
        zorv::ParameterId micPosition;
        zorv::ParameterId micDistance;
        zorv::ParameterId microphone;
        zorv::ParameterId micAxis;
        zorv::ParameterId cabinet;
        zorv::ParameterId lowCutFilter;
        zorv::ParameterId highCutFilter;
        zorv::ParameterId pan;
    };

    explicit CabinetParametersModel(ParameterIds ids);

    // Null for an absent id and for an object of another class.
    template <typename Parameter>
    Parameter* parameterAs(const zorv::ParameterId& id) const
    {
        return qobject_cast<Parameter*>(getParameter(id));
    }

    std::unordered_map<zorv::ParameterId, std::unique_ptr<AbstractParameter>> mParameters;
    ParameterIds mIds;
};
