#pragma once

#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "signal-chain/AbstractParameter.h"
#include "signal-chain/KnobParameter.h"

#include <QObject>

#include <memory>
#include <string>
#include <unordered_map>

// The level and pan knobs of the two branches of a split or mix point, by parameter id.
class SplitMixParametersModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KnobParameter* levelA READ getLevelA CONSTANT)
    Q_PROPERTY(KnobParameter* panA READ getPanA CONSTANT)
    Q_PROPERTY(KnobParameter* levelB READ getLevelB CONSTANT)
    Q_PROPERTY(KnobParameter* panB READ getPanB CONSTANT)

public:
    inline static const std::string kLevelAId = "levelA";
    inline static const std::string kPanAId = "panA";
    inline static const std::string kLevelBId = "levelB";
    inline static const std::string kPanBId = "panB";

    explicit SplitMixParametersModel(QObject* parent = nullptr);
    ~SplitMixParametersModel() override;

    // Null when absent or not a knob.
    KnobParameter* getLevelA() const;
    KnobParameter* getPanA() const;
    KnobParameter* getLevelB() const;
    KnobParameter* getPanB() const;

    // Takes ownership. An id already present keeps its first object; the new one is destroyed.
    void addParameter(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter);
    // Ids this model does not hold are ignored.
    void handleUpdate(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data, bool isLocal);
    bool containsParam(const std::string& id) const;

private:
    KnobParameter* knob(const std::string& id) const;

    std::unordered_map<zorv::ParameterId, std::unique_ptr<AbstractParameter>> mParameters;
};
