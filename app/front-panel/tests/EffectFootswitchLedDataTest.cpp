#include "front-panel/EffectFootswitchLedData.h"
#include "front-panel/tests/FootswitchFixture.h"

#include "footswitches/FootswitchFunctionsList.h"

#include <QSignalSpy>

namespace {

using namespace FootswitchColors;

zorv::FtswLooperFunction looperFunction(zorv::FtswLooperType type, Rgb colorA, Rgb colorB)
{
    zorv::FtswLooperFunction function;
    function.looperType = type;
    function.colorA = static_cast<zorv::RgbColor>(colorA);
    function.colorB = static_cast<zorv::RgbColor>(colorB);
    return function;
}

// The on-screen light of effect footswitch 3, over the real assignment lists and looper manager.
class EffectFootswitchLedDataTest : public FootswitchFixture
{
protected:
    FootswitchFunctionsList* list()
    {
        return qobject_cast<FootswitchFunctionsList*>(assignments.getFunctionsList(3).value<QObject*>());
    }

    void reportSpeed(zorv::LooperSpeedMode speed)
    {
        zorv::LooperInterface::LooperData data;
        data.speed = speed;
        looperBridge.report(data);
    }

    EffectFootswitchLedData light;
};

TEST_F(EffectFootswitchLedDataTest, WithoutAListTheLightIsOff)
{
    EXPECT_FALSE(light.initialized());
    EXPECT_EQ(light.color(), Off);
    light.setActive(true);
    EXPECT_EQ(light.color(), Off);
}

TEST_F(EffectFootswitchLedDataTest, ALooperFunctionIsLitWhileTheLooperDoesWhatItStandsFor)
{
    assign(3, {looperFunction(zorv::FtswLooperType::HalfSpeed, GreenFull, Dim)});
    light.setLooperManager(&looper);
    QSignalSpy colours(&light, &FootswitchLedData::colorChanged);
    light.setAssignments(list());
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(light.color(), GreenDimmed);

    reportSpeed(zorv::LooperSpeedMode::Half);
    EXPECT_EQ(light.color(), GreenFull);
    EXPECT_EQ(colours.last().at(0).value<Rgb>(), GreenFull) << "the looper's report is announced";
    reportSpeed(zorv::LooperSpeedMode::Normal);
    EXPECT_EQ(light.color(), GreenDimmed);
    light.setActive(true);
    EXPECT_EQ(light.color(), GreenFull) << "an active function is lit whatever the looper does";

    // Undo and the single-footswitch looper have no lasting state: never lit.
    assign(3, {looperFunction(zorv::FtswLooperType::Undo, GreenFull, Dim)});
    EXPECT_EQ(light.color(), Off);
    EXPECT_FALSE(light.looperAssignmentActive(LooperFunctionTypes::Single));
}

TEST_F(EffectFootswitchLedDataTest, AnOtherFunctionFollowsItsColoursAndTheList)
{
    zorv::FtswMidiPCFunction pc;
    pc.colorA = static_cast<zorv::RgbColor>(RedFull);
    pc.colorB = static_cast<zorv::RgbColor>(Dim);
    assign(3, {pc});
    light.setAssignments(list());
    EXPECT_EQ(light.color(), RedDimmed);
    light.setActive(true);
    EXPECT_EQ(light.color(), RedFull);
    {
        // The first function's own colours are followed.
        QSignalSpy recoloured(&light, &FootswitchLedData::colorChanged);
        list()->firstFunction()->setColorA(BlueFull, AbstractFootswitchFunction::DataOrigin::Device);
        EXPECT_GE(recoloured.count(), 1);
        EXPECT_EQ(light.color(), BlueFull);
    }

    // A looper function without a looper manager has nothing to show.
    QSignalSpy colours(&light, &FootswitchLedData::colorChanged);
    assign(3, {looperFunction(zorv::FtswLooperType::PlayStop, BlueFull, Dim)});
    EXPECT_GE(colours.count(), 1);
    EXPECT_EQ(light.color(), Off);

    light.setAssignments(nullptr);
    EXPECT_FALSE(light.initialized());
}

} // namespace
