/*
 * Keeps what the kinds of control have in common: ids, the providers handed in, the control data
 * and the last display data. The wire value kind is read from the control data's variant index.
 */
#include "signal-chain/AbstractParameter.h"

#include <array>
#include <utility>

AbstractParameter::AbstractParameter(ParameterServiceData serviceData,
                                     const zorv::ControlDataVariant& controlData)
    : mIdentificationData(serviceData.identificationData), mAssetsProvider(serviceData.assetsProvider),
      mNodeInfoProvider(serviceData.nodeInfoProvider), mParameterId(std::move(serviceData.parameterId)),
      mPlaceholder(serviceData.placeholder), mControlData(controlData),
      mDisplayData(zorv::KnobDisplayData{zorv::DisplayNames{"?", "?"}, 0.0f, std::string()})
{
}

zorv::ParameterId AbstractParameter::id() const
{
    return mParameterId;
}

std::string AbstractParameter::quarneId() const
{
    // The id is looked up on each call; without identification data it is empty.
    return mIdentificationData != nullptr ? mIdentificationData->quarneId : std::string();
}

zorv::DisplayDataVariant AbstractParameter::displayData() const
{
    return mDisplayData;
}

std::string AbstractParameter::valueType() const
{
    // Indexed by the control-data alternative: knob, multi, multi-position knob, two-position switch,
    // three-position switch, slider, cab, meter.
    static const std::array<const char*, std::variant_size_v<zorv::ControlDataVariant>> kTypes = {
        "float", "int", "int", "bool", "int", "float", "string", "float"};
    // The table must follow the order of ControlDataVariant: index 3, the two-position switch,
    // gives "bool". A new alternative without an entry still compiles and leaves a null pointer at
    // the end.
    return kTypes.at(mControlData.index());
}

bool AbstractParameter::isDualCabParameter(const QString& id)
{
    return id == QLatin1String("dualcabblend") || id == QLatin1String("pancab1") ||
           id == QLatin1String("pancab2");
}
