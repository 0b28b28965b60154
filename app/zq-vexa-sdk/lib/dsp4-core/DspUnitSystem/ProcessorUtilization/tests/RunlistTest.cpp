#include "dsp4-core/DspUnitSystem/ProcessorUtilization/Runlist.h"
#include "dsp4-core/DspUnit/IDspUnit.h"

#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A unit that only records when it is processed.
class RecordingUnit : public IDspUnit
{
public:
    RecordingUnit(std::string name, std::vector<std::string>& trace) : mName(std::move(name)), mTrace(trace)
    {
    }

    void process() override { mTrace.push_back(mName); }

    void reset() override {}
    void load(DspArchive&) override {}
    void store(DspArchive&) override {}
    IParameter* getParameter(const std::string&) override { return nullptr; }
    std::vector<std::string> getParameterIds() const override { return {}; }
    std::string getQuarneId() const override { return mName; }
    void setNodeId(std::string) override {}
    std::string getNodeId() const override { return mName; }
    std::string getNodeType() const override { return "dspUnit"; }
    void setGlobalFxBypass(bool) override {}
    int getNumInputs() const override { return 0; }
    void connectInput(int, float*, int) override {}
    void disconnectInput(int, int) override {}
    void disconnectAllInputs() override {}
    float* getInputBuffer(int) override { return nullptr; }
    std::list<int> getInputConnectionIdList(int) const override { return {}; }
    std::vector<std::list<int>> getInputConnectionIdLists() const override { return {}; }
    int getNumOutputs() const override { return 0; }
    void connectOutput(int, int) override {}
    void disconnectOutput(int, int) override {}
    void disconnectAllOutputs() override {}
    float* getOutputBuffer(int) override { return nullptr; }
    std::list<int> getOutputConnectionIdList(int) const override { return {}; }
    std::vector<std::list<int>> getOutputConnectionIdLists() const override { return {}; }

private:
    std::string mName;
    std::vector<std::string>& mTrace;
};

class RunlistTest : public ::testing::Test
{
protected:
    Runlist::UnitList live()
    {
        Runlist::UnitList out = {&x}; // overwritten, not appended to
        runlist.getList(out);
        return out;
    }

    std::vector<std::string> trace;
    RecordingUnit a{"a", trace};
    RecordingUnit b{"b", trace};
    RecordingUnit c{"c", trace};
    RecordingUnit x{"x", trace};
    Runlist runlist;
};

TEST_F(RunlistTest, EditsBecomeLiveOnlyOnToggle)
{
    runlist.push_back(&a);
    runlist.push_back(&b);
    EXPECT_TRUE(live().empty());
    EXPECT_EQ(runlist.find(&b), 1);
    runlist.run();
    EXPECT_TRUE(trace.empty());

    runlist.toggle();
    EXPECT_EQ(live(), (Runlist::UnitList{&a, &b}));
    EXPECT_EQ(runlist.find(&b), 1) << "the new edit list starts as a copy of the live one";

    runlist.remove(&a);
    EXPECT_EQ(live(), (Runlist::UnitList{&a, &b}));
    EXPECT_EQ(runlist.find(&a), -1);
    runlist.run();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));

    runlist.toggle();
    EXPECT_EQ(live(), (Runlist::UnitList{&b}));
    runlist.toggle(); // no edits: the same order stays live
    EXPECT_EQ(live(), (Runlist::UnitList{&b}));
}

TEST_F(RunlistTest, EditingOperations)
{
    runlist.push_back(&a);
    runlist.push_front(&b); // b a
    runlist.insert(&c, &a); // b c a
    runlist.insert(&x, &x); // absent: appended -> b c a x
    runlist.push_back(&c);  // b c a x c
    EXPECT_EQ(runlist.getLast(), &c);
    EXPECT_EQ(runlist.getNext(&c), &a) << "after the first occurrence";
    EXPECT_EQ(runlist.getNext(&x), &c);
    runlist.remove(&c); // every occurrence -> b a x
    EXPECT_EQ(runlist.getNext(&x), nullptr);
    EXPECT_EQ(runlist.getNext(&c), nullptr);
    runlist.replace(&a, &c); // b c x
    runlist.toggle();
    EXPECT_EQ(live(), (Runlist::UnitList{&b, &c, &x}));

    runlist.erase();
    EXPECT_EQ(runlist.getLast(), nullptr);
    EXPECT_EQ(runlist.find(&b), -1);
    EXPECT_EQ(live(), (Runlist::UnitList{&b, &c, &x}));
    runlist.toggle();
    EXPECT_TRUE(live().empty());
}

TEST_F(RunlistTest, ReplacingAnAbsentUnitIsLoggedAndChangesNothing)
{
    runlist.push_back(&a);
    runlist.push_back(&a);
    LogCapture capture(LogCapture::Lines::All);
    runlist.replace(&x, &c);
    const std::string log = capture.finish();
    EXPECT_TRUE(contains(log, "Error")) << log;
    EXPECT_TRUE(contains(log, "doh")) << log;
    runlist.replace(&a, &b); // only the first occurrence
    runlist.toggle();
    EXPECT_EQ(live(), (Runlist::UnitList{&b, &a}));
}

TEST_F(RunlistTest, CopiesKeepTheirOwnLists)
{
    runlist.push_back(&a);
    runlist.toggle();
    Runlist copy = runlist;
    copy.push_back(&b);
    copy.toggle();
    Runlist::UnitList out;
    copy.getList(out);
    EXPECT_EQ(out, (Runlist::UnitList{&a, &b}));
    EXPECT_EQ(live(), (Runlist::UnitList{&a}));
}

} // namespace
