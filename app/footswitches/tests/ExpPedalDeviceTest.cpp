/*
 * Checks, against a simulated device, that a function built for a knob takes as heel and toe the
 * same float wire values the translator gives for positions 0.0 and 1.0.
 */
#include "footswitches/ExpPedalParamFunction.h"
#include "footswitches/tests/ExpPedalParameterFixture.h"
#include "signal-chain/tests/SimulatedDevice.h"

#include <gtest/gtest.h>

namespace {

// The simulated device's catalogue knows the amp's volume and gives its wire values as floats.
class ExpPedalDeviceTest : public SimulatedDeviceSuite
{
protected:
    // The translator needs this manager to look up real wire values; without a device it returns
    // the int 0 and the float checks below would fail.
    ExpPedalParameterFixture mParameters{&sDevice->manager()};
};

TEST_F(ExpPedalDeviceTest, AKnobSweepsBetweenTheWireValuesAtBothEndsOfItsTravel)
{
    const auto volume = mParameters.knob("volume");
    const zorv::WireValueVariant low =
        mParameters.translator.translatePositionValZorv(ExpPedalParameterFixture::kUnit, "volume", 0.0f);
    const zorv::WireValueVariant high =
        mParameters.translator.translatePositionValZorv(ExpPedalParameterFixture::kUnit, "volume", 1.0f);
    // These stop the test on failure, because std::get<float> throws when the variant holds
    // another alternative.
    ASSERT_TRUE(std::holds_alternative<float>(low));
    ASSERT_TRUE(std::holds_alternative<float>(high));
    ASSERT_LT(std::get<float>(low), std::get<float>(high));

    const zorv::ExpParamFunction built = ExpPedalParamFunction::buildParamFunction(
        mParameters.translator, NodeId(ExpPedalParameterFixture::kUnit, GuitarGroupId{0}), volume.get(),
        zorv::ExpAutoOnState(0), "t50", false);
    EXPECT_EQ(built.valueType, "float");
    EXPECT_EQ(built.heel, zorv::AssignmentParameterValue(std::get<float>(low)));
    EXPECT_EQ(built.toe, zorv::AssignmentParameterValue(std::get<float>(high)));
}

} // namespace
