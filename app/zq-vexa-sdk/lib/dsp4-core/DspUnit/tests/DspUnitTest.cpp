#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-core/DspUnit/QuarneWait.h"
#include "dsp4-utility/testing/LogCapture.h"
#include "dsp4-core/Parameter/Parameter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlainUnit : public DspUnit
{
public:
    PlainUnit(int inputs, int outputs) : DspUnit("ACD_Plain", inputs, outputs, 8) {}
    void reset() override {}
    void process() override {}
    void load(DspArchive&) override {}
    void store(DspArchive&) override {}
};

// A value holder whose parameter of type T reads and writes one member.
template <typename T>
struct Value
{
    T value{};
    T get() { return value; }
    void set(const T& v) { value = v; }
    void init(const T& v) { value = v; }

    std::unique_ptr<Parameter<T>> parameter(const std::string& id)
    {
        return std::make_unique<Parameter<T>>(
            id, PropertySlot<T, Value<T>>(this, &Value::get, &Value::set, &Value::init));
    }
};

TEST(DspUnitInputs, ConnectAndDisconnect)
{
    PlainUnit unit(2, 1);
    float* silence = unit.getInputBuffer(0);
    EXPECT_EQ(unit.getInputBuffer(1), silence);
    EXPECT_THAT(unit.getInputConnectionIdLists(), ElementsAre(std::list<int>{}, std::list<int>{}));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(silence[i], 0.0f);
    }

    float first[8] = {};
    float second[8] = {};
    unit.connectInput(0, first, 7);
    unit.connectInput(0, second, 9);
    EXPECT_EQ(unit.getInputBuffer(0), second);
    EXPECT_THAT(unit.getInputConnectionIdList(0), ElementsAre(9, 7));

    unit.disconnectInput(0, 9);
    EXPECT_EQ(unit.getInputBuffer(0), first); // still connected through 7: its buffer, not the one of 9
    unit.disconnectInput(0, 42);
    EXPECT_THAT(unit.getInputConnectionIdList(0), ElementsAre(7));
    unit.disconnectInput(0, 7);
    EXPECT_EQ(unit.getInputBuffer(0), silence);

    unit.connectInput(1, first, 5);
    unit.connectInput(1, first, 5);
    unit.disconnectInput(1, 5);
    EXPECT_THAT(unit.getInputConnectionIdList(1), ElementsAre());
    EXPECT_EQ(unit.getInputBuffer(1), silence);

    unit.connectInput(0, first, 1);
    unit.connectInput(1, second, 2);
    unit.disconnectAllInputs();
    EXPECT_EQ(unit.getInputBuffer(0), silence);
    EXPECT_EQ(unit.getInputBuffer(1), silence);
    EXPECT_THAT(unit.getInputConnectionIdLists(), ElementsAre(std::list<int>{}, std::list<int>{}));
}

TEST(DspUnitInputs, BadIndexIsLoggedAndChangesNothing)
{
    PlainUnit unit(2, 1);
    float buffer[8] = {};
    for (int index : {-1, 2}) {
        LogCapture log;
        unit.connectInput(index, buffer, 3);
        unit.disconnectInput(index, 3);
        const std::string text = log.text();
        EXPECT_THAT(text, HasSubstr("Error: bad channelIndex"));
    }
    EXPECT_EQ(unit.getInputBuffer(0), unit.getInputBuffer(1));
    EXPECT_THAT(unit.getInputConnectionIdLists(), ElementsAre(std::list<int>{}, std::list<int>{}));
    EXPECT_THROW(unit.getInputConnectionIdList(2), std::out_of_range);
}

TEST(DspUnitOutputs, ConnectionIdsAndRangeChecks)
{
    PlainUnit unit(1, 2);
    EXPECT_NE(unit.getOutputBuffer(0), unit.getOutputBuffer(1));
    unit.connectOutput(1, 4);
    unit.connectOutput(1, 6);
    unit.connectOutput(1, 4);
    EXPECT_THAT(unit.getOutputConnectionIdList(1), ElementsAre(4, 6, 4));
    unit.disconnectOutput(1, 4);
    EXPECT_THAT(unit.getOutputConnectionIdList(1), ElementsAre(6));
    unit.disconnectAllOutputs();
    EXPECT_THAT(unit.getOutputConnectionIdLists(), ElementsAre(std::list<int>{}, std::list<int>{}));

    EXPECT_THROW(unit.connectOutput(2, 1), std::out_of_range);
    EXPECT_THROW(unit.connectOutput(-1, 1), std::out_of_range);
    EXPECT_THROW(unit.disconnectOutput(2, 1), std::out_of_range);
    EXPECT_THROW(unit.getOutputConnectionIdList(2), std::out_of_range);
}

TEST(DspUnitParameters, ReservedIdsNeedTheirOwnRegistrationAndType)
{
    PlainUnit unit(0, 0);
    Value<bool> flag;
    Value<float> number;
    Value<std::string> text;
    auto bypass = flag.parameter("bypass");
    auto floatBypass = number.parameter("bypass");
    auto bypassType = number.parameter("bypassType");
    auto plain = number.parameter("gain");
    auto tapTime = number.parameter("tapTime");

    struct
    {
        std::function<void()> registration;
        std::vector<std::string> errors;
    } refusals[] = {
        {[&] { unit.addParameter(*bypass); },
         {"Error: cannot add parameter \"bypass\", parameter is reserved"}},
        {[&] { unit.addReservedParameter(*floatBypass); },
         {"Error: parameter has wrong type\r\n", "Error: cannot add parameter \"bypass\" as reserved"}},
        {[&] { unit.addReservedParameter(*bypassType); },
         {"Error: parameter \"bypassType\" has wrong type",
          "Error: cannot add parameter \"bypassType\" as reserved"}},
        {[&] { unit.addReservedParameter(*plain); }, {"Error: cannot add parameter \"gain\" as reserved"}},
    };
    for (const auto& r : refusals) {
        LogCapture log;
        r.registration();
        const std::string logged = log.text();
        for (const std::string& error : r.errors) {
            EXPECT_THAT(logged, HasSubstr(error));
        }
    }
    EXPECT_TRUE(unit.getParameterIds().empty());

    LogCapture log;
    unit.addReservedParameter(*bypass);
    unit.addReservedParameter(*tapTime);
    unit.addParameter(*plain);
    EXPECT_EQ(log.text(), "");
    EXPECT_THAT(unit.getParameterIds(), ElementsAre("bypass", "gain", "tapTime"));
    EXPECT_EQ(unit.getParameter("bypass"), bypass.get());
}

TEST(DspUnitParameters, MapIsOrderedAndLaterRegistrationWins)
{
    PlainUnit unit(0, 0);
    Value<float> a;
    Value<float> b;
    auto levelB = a.parameter("levelB");
    auto balanceA = a.parameter("balanceA");
    auto xover = a.parameter("xoverFreq");
    auto secondLevelB = b.parameter("levelB");
    unit.addParameter(*levelB);
    unit.addParameter(*balanceA);
    unit.addParameter(*xover);
    unit.addParameter(*secondLevelB);
    EXPECT_THAT(unit.getParameterIds(), ElementsAre("balanceA", "levelB", "xoverFreq"));
    EXPECT_EQ(unit.getParameter("levelB"), secondLevelB.get());

    try {
        unit.getParameter("LevelB");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown parameter LevelB.");
    }
}

TEST(DspUnitIdentity, Ids)
{
    PlainUnit unit(0, 0);
    EXPECT_EQ(unit.getQuarneId(), "ACD_Plain");
    EXPECT_EQ(unit.getNodeId(), "");
    unit.setNodeId("ACD_Plain_1");
    EXPECT_EQ(unit.getNodeId(), "ACD_Plain_1");
    EXPECT_EQ(unit.getNodeType(), "dspUnit");
}

TEST(QuarneWait, RoundsToNanoseconds)
{
    EXPECT_EQ(QuarneWait::toNanoseconds(0.005f), 5'000'000);
    EXPECT_EQ(QuarneWait::toNanoseconds(0.0f), 0);
    EXPECT_EQ(QuarneWait::toNanoseconds(-1.0f), 0);
    EXPECT_EQ(QuarneWait::toNanoseconds(1e-9f), 1);
    QuarneWait::sleep(-1.0f); // returns at once
}

} // namespace
