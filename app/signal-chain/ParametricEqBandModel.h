#pragma once

#include "signal-chain/AbstractParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/SwitchParameter.h"

#include <QObject>
#include <QVariant>

#include <complex>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BiQuad;

// One band of a parametric EQ node as the EQ editor draws it: a handle and a curve segment. The band
// refers to parameter objects the node's parameters model owns, follows their changes and mirrors them in
// one biquad, so the band list can multiply the bands' responses into the node's curve.
class ParametricEqBandModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::vector<QVariant> regularParameters READ getRegularParameters CONSTANT)
    Q_PROPERTY(std::vector<QVariant> typeBoundParameters READ getTypeBoundParameters NOTIFY
                   typeBoundParametersChanged)
    Q_PROPERTY(KnobParameter* frequencyParameter READ getFrequencyParameter CONSTANT)
    Q_PROPERTY(KnobParameter* gainParameter READ getGainParameter CONSTANT)
    Q_PROPERTY(SwitchParameter* bypassParameter READ getBypassParameter CONSTANT)
    Q_PROPERTY(MultiParameter* filterTypeParameter READ getFilterTypeParameter CONSTANT)
    Q_PROPERTY(FilterType filterType READ getFilterType NOTIFY filterTypeChanged)
    Q_PROPERTY(float gain READ getGain NOTIFY gainChanged)
    Q_PROPERTY(float frequency READ getFrequency NOTIFY frequencyChanged)
    Q_PROPERTY(float q READ getQ NOTIFY qChanged)
    Q_PROPERTY(bool bandEnabled READ isBandEnabled NOTIFY bandEnabledChanged)

public:
    // The values are the indices of the units' type lists.
    enum FilterType : int
    {
        HIGHPASS = 0,
        LOWSHELF = 1,
        PEAK = 2,
        HIGHSHELF = 3,
        LOWPASS = 4,
    };
    Q_ENUM(FilterType)

    // The values are the indices of the units' order lists: 6, 12, 24, 36 and 48 dB per octave.
    enum FilterOrder : int
    {
        FIRST = 0,
        SECOND = 1,
        FOURTH = 2,
        SIXTH = 3,
        EIGHTH = 4,
    };
    Q_ENUM(FilterOrder)

    // A band of a fixed type. Without a prefix the parameter names are looked up as they are.
    ParametricEqBandModel(FilterType type, std::vector<QVariant> parameters,
                          std::optional<std::string> prefix, QObject* parent = nullptr);
    // A band whose type follows its type list ("<prefix>type").
    ParametricEqBandModel(std::vector<QVariant> parameters, std::string prefix, QObject* parent = nullptr);
    ~ParametricEqBandModel() override;

    // Gain in dB, frequency in Hz. Unless `force`, unchanged values change nothing and emit nothing.
    void setParameters(float gain, float frequency, float q, bool force);
    // Needs the gain and Q knobs; without them, and for a value that is not a type, the band stays as it was.
    void setFilterType(FilterType type);

    std::vector<QVariant> getAllParameters() const;
    std::vector<QVariant> getRegularParameters() const;
    std::vector<QVariant> getTypeBoundParameters() const;
    // The order switch, else the order list, else null.
    AbstractParameter* getOrderParameter() const;
    FilterOrder getFilterOrder() const;

    KnobParameter* getFrequencyParameter() const;
    KnobParameter* getGainParameter() const;
    KnobParameter* getQParameter() const;
    SwitchParameter* getBypassParameter() const;
    MultiParameter* getFilterTypeParameter() const;

    FilterType getFilterType() const;
    float getGain() const;
    float getFrequency() const;
    float getQ() const;
    bool isBandEnabled() const;

    std::complex<float> computeBiQuadResponse(float frequency) const;
    // One-pole curves at the band frequency, for the 6 dB per octave slopes.
    std::complex<float> computeFirstOrderLPFResponse(float frequency) const;
    std::complex<float> computeFirstOrderHPFResponse(float frequency) const;

signals:
    void gainChanged(float gain);
    void frequencyChanged(float frequency);
    void filterTypeChanged(ParametricEqBandModel::FilterType type);
    void filterOrderChanged(ParametricEqBandModel::FilterOrder order);
    void qChanged(float q);
    void bandEnabledChanged(bool enabled);
    void typeBoundParametersChanged();

private:
    ParametricEqBandModel(FilterType type, std::vector<QVariant> parameters,
                          std::optional<std::string> prefix, bool followTypeList, QObject* parent);

    void setUp(bool followTypeList);
    bool isCutType() const;
    float filterGain() const;
    void onOrderChanged(FilterOrder order);
    static std::unique_ptr<BiQuad> makeFilter(FilterType type, float gain, float frequency, float q);

    // The first object of the wanted class under the first of `names` that has one.
    template <typename Parameter>
    Parameter* findParameter(std::initializer_list<const char*> names) const;

    std::unique_ptr<BiQuad> mFilter;
    FilterType mFilterType;
    FilterOrder mFilterOrder = SECOND;
    float mQ = 0.7f;
    float mFrequency = 0.0f;
    std::vector<QVariant> mParameters;
    std::optional<std::string> mPrefix;
};

// Registers the band for the views as an uncreatable type.
void registerParametricEqBandModelQmlType();
