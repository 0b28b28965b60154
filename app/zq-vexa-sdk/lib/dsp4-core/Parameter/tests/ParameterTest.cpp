#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for a unit: the values live in members, reached through getter, setter and initialiser.
class FakeUnit
{
public:
    // PropertySlot takes getters as non-const member functions returning by value and setters
    // taking a const reference. Making a getter const here would stop its address from converting
    // to the slot's pointer type.
    float getLevel() { return mLevel; }
    void setLevel(const float& v)
    {
        mLevel = v;
        calls.push_back("setLevel");
    }
    void initLevel(const float& v)
    {
        mLevel = v;
        calls.push_back("initLevel");
    }

    int getMode() { return mMode; }
    // Serves as setter and initialiser alike, since both have the same signature; only the level
    // keeps the two apart.
    void setMode(const int& v) { mMode = v; }

    bool getOn() { return mOn; }
    void setOn(const bool& v) { mOn = v; }

    std::string getName() { return mName; }
    void setName(const std::string& v) { mName = v; }

    // Written by the level's setter and initialiser only, because both store the value the same
    // way and the stored result could not tell which one ran.
    std::vector<std::string> calls;

private:
    float mLevel = 0.5f;
    int mMode = 3;
    bool mOn = true;
    std::string mName = "amp";
};

using Log = std::vector<std::string>;

// Records "<tag>=<value>" for every update it receives.
template <typename T>
class RecordingObserver : public Observer<T>
{
public:
    RecordingObserver(Log& log, std::string tag, bool* destroyed = nullptr)
        : mLog(log), mTag(std::move(tag)), mDestroyed(destroyed)
    {
    }
    ~RecordingObserver() override
    {
        // The flag lives outside the observer so that a test can still read it once the observer
        // is gone.
        if (mDestroyed != nullptr) {
            *mDestroyed = true;
        }
    }
    void update(T value) override { mLog.push_back(mTag + "=" + text(value)); }

private:
    static std::string text(const std::string& v) { return v; }
    // The separate bool overload keeps true from being printed as the int 1.
    static std::string text(bool v) { return v ? "true" : "false"; }
    static std::string text(int v) { return std::to_string(v); }
    // Six decimals are cut to four characters, so 0.5 goes from "0.500000" to "0.50". Two decimals
    // remain only for values from 0 to below 10.
    static std::string text(float v) { return std::to_string(v).substr(0, 4); }

    Log& mLog;
    std::string mTag;
    bool* mDestroyed;
};

class ParameterTest : public ::testing::Test
{
protected:
    // Declared before the parameters because their slots keep its address; it is therefore built
    // first and destroyed last.
    FakeUnit unit;
    Log log;
    // The slot passed in is a temporary. That is enough, since the property clones it, and the
    // clone points at the same unit.
    Parameter<float> level{"level", PropertySlot<float, FakeUnit>(&unit, &FakeUnit::getLevel,
                                                                  &FakeUnit::setLevel, &FakeUnit::initLevel)};
    Parameter<int> mode{"mode", PropertySlot<int, FakeUnit>(&unit, &FakeUnit::getMode, &FakeUnit::setMode,
                                                            &FakeUnit::setMode)};
    Parameter<bool> on{
        "on", PropertySlot<bool, FakeUnit>(&unit, &FakeUnit::getOn, &FakeUnit::setOn, &FakeUnit::setOn)};
    Parameter<std::string> name{"name",
                                PropertySlot<std::string, FakeUnit>(&unit, &FakeUnit::getName,
                                                                    &FakeUnit::setName, &FakeUnit::setName)};
};

TEST_F(ParameterTest, ReportsIdTypeAndReachesTheUnitThroughItsProperty)
{
    EXPECT_EQ(level.getId(), "level");
    EXPECT_TRUE(level.getType() == typeid(float));
    EXPECT_TRUE(mode.getType() == typeid(int));
    EXPECT_TRUE(on.getType() == typeid(bool));
    EXPECT_TRUE(name.getType() == typeid(std::string));

    EXPECT_FLOAT_EQ(level.get(), 0.5f);
    level.set(0.25f);
    level.init(0.75f);
    EXPECT_FLOAT_EQ(level.get(), 0.75f);
    // Reading the level back shows only the last write; the call list shows that set and init took
    // different routes.
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"setLevel", "initLevel"}));
}

TEST_F(ParameterTest, StringValueIsCopied)
{
    std::string value = "clean";
    name.set(value);
    value[0] = 'X';
    EXPECT_EQ(name.get(), "clean");
}

TEST_F(ParameterTest, ObserversAreToldAtOnceAndOnEveryChangeInInsertionOrder)
{
    // These observers live on the stack, so they must be added and not adopted: the parameter
    // would delete an adopted one. They die before the fixture's parameters, whose destructor
    // never touches observers that were merely added.
    RecordingObserver<float> first(log, "a");
    RecordingObserver<float> second(log, "b");
    level.addObserver(&first);
    level.addObserver(&second);
    // Nothing filters duplicates, so a second entry means a second update on each notification.
    level.addObserver(&first);
    EXPECT_EQ(log, (Log{"a=0.50", "b=0.50", "a=0.50"}));

    log.clear();
    level.set(0.25f);
    EXPECT_EQ(log, (Log{"a=0.25", "b=0.25", "a=0.25"}));

    // One removal takes out every entry of that observer.
    log.clear();
    level.removeObserver(&first);
    level.init(1.0f);
    EXPECT_EQ(log, (Log{"b=1.00"}));
}

TEST_F(ParameterTest, WrongObserverTypesAreRefused)
{
    RecordingObserver<int> intObserver(log, "i");
    EXPECT_THROW(level.addObserver(&intObserver), std::runtime_error);
    // The type check comes before either list is touched, so a refused observer is neither told a
    // value nor owned, and this stack object is never deleted by the parameter.
    EXPECT_THROW(level.adoptObserver(&intObserver), std::runtime_error);
    // A null pointer fails the same dynamic_cast as a wrong type and so ends in the same
    // exception.
    EXPECT_THROW(level.addObserver(nullptr), std::runtime_error);
    EXPECT_TRUE(log.empty());

    RecordingObserver<float> floatObserver(log, "f");
    level.addObserver(&floatObserver);
    log.clear();
    level.removeObserver(&intObserver); // logged and ignored
    level.removeObserver(nullptr);
    level.notify();
    EXPECT_EQ(log, (Log{"f=0.50"}));
}

TEST(ParameterLifetimeTest, AdoptedObserversAreDeletedWithTheParameterEvenAfterRemoval)
{
    FakeUnit unit;
    Log log;
    bool keptDestroyed = false;
    bool removedDestroyed = false;
    {
        // The parameter gets a scope of its own, without the fixture, so that its destructor runs
        // before the flags are read.
        Parameter<int> mode("mode", PropertySlot<int, FakeUnit>(&unit, &FakeUnit::getMode, &FakeUnit::setMode,
                                                                &FakeUnit::setMode));
        auto* kept = new RecordingObserver<int>(log, "kept", &keptDestroyed);
        auto* removed = new RecordingObserver<int>(log, "removed", &removedDestroyed);
        mode.adoptObserver(kept);
        mode.adoptObserver(removed);
        mode.adoptObserver(kept); // adopted twice: still deleted once
        mode.removeObserver(removed);
        log.clear();
        mode.set(7);
        // Two entries for the same observer are left, hence two updates, while the removed one
        // stays silent although the parameter still owns it.
        EXPECT_EQ(log, (Log{"kept=7", "kept=7"}));
        EXPECT_FALSE(keptDestroyed);
    }
    EXPECT_TRUE(keptDestroyed);
    EXPECT_TRUE(removedDestroyed);
}

TEST_F(ParameterTest, CallbackObserverNeedsNoSubclass)
{
    std::vector<bool> seen;
    Observer<bool> observer([&seen](const bool& v) { seen.push_back(v); });
    on.addObserver(&observer);
    on.set(false);
    // The leading true is the current value delivered by addObserver; false comes from the set.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Each row: the links to make, the parameter to notify, and the expected order of updates.
struct LinkCase
{
    // Becomes the name of the generated test, so it must be unique and hold only letters, digits
    // or underscores.
    const char* label;
    // From and to, in the letters byName understands; the order of the pairs is the order in which
    // links are added and later followed.
    std::vector<std::pair<char, char>> links;
    char start;
    Log expected;
};

class ParameterLinkTest : public ParameterTest, public ::testing::WithParamInterface<LinkCase>
{
protected:
    IParameter* byName(char c)
    {
        switch (c) {
        case 'L':
            return &level;
        case 'M':
            return &mode;
        case 'O':
            return &on;
        // The tables use 'N' for the name, but any other unlisted letter ends up here too.
        default:
            return &name;
        }
    }
};

TEST_P(ParameterLinkTest, LinkedParametersAreToldOnceAfterTheOwnObservers)
{
    RecordingObserver<float> levelObserver(log, "L");
    RecordingObserver<int> modeObserver(log, "M");
    RecordingObserver<bool> onObserver(log, "O");
    RecordingObserver<std::string> nameObserver(log, "N");
    level.addObserver(&levelObserver);
    mode.addObserver(&modeObserver);
    on.addObserver(&onObserver);
    name.addObserver(&nameObserver);
    for (const auto& [from, to] : GetParam().links) {
        byName(from)->addLinkedParameter(byName(to));
    }
    log.clear();
    // The call without arguments starts from an empty visited set, so every row begins with no
    // parameter marked.
    byName(GetParam().start)->notify();
    EXPECT_EQ(log, GetParam().expected);
}

// DiamondOnce shows the walk: L tells its own observer, marks itself and goes to M, which logs and
// goes on to O. O logs and skips its link back to L, and when control returns to L its own link to
// O is skipped as well. DepthFirst puts N before O because M's links are finished before L moves
// to its next one.
INSTANTIATE_TEST_SUITE_P(
    Orders, ParameterLinkTest,
    ::testing::Values(LinkCase{"NoLinks", {}, 'L', {"L=0.50"}},
                      LinkCase{"SameTypeChainIsOneWay", {{'M', 'L'}}, 'L', {"L=0.50"}},
                      LinkCase{"CrossTypeInLinkOrder",
                               {{'L', 'M'}, {'L', 'O'}, {'L', 'N'}},
                               'L',
                               {"L=0.50", "M=3", "O=true", "N=amp"}},
                      LinkCase{"DepthFirst",
                               {{'L', 'M'}, {'M', 'N'}, {'L', 'O'}},
                               'L',
                               {"L=0.50", "M=3", "N=amp", "O=true"}},
                      LinkCase{"MutualLinksEnd", {{'L', 'M'}, {'M', 'L'}}, 'M', {"M=3", "L=0.50"}},
                      LinkCase{"SelfLinkOnce", {{'O', 'O'}}, 'O', {"O=true"}},
                      LinkCase{"DuplicateLinkOnce", {{'N', 'O'}, {'N', 'O'}}, 'N', {"N=amp", "O=true"}},
                      LinkCase{"DiamondOnce",
                               {{'L', 'M'}, {'L', 'O'}, {'M', 'O'}, {'O', 'L'}},
                               'L',
                               {"L=0.50", "M=3", "O=true"}},
                      LinkCase{"CycleOfFour",
                               {{'N', 'L'}, {'L', 'M'}, {'M', 'O'}, {'O', 'N'}},
                               'O',
                               {"O=true", "N=amp", "L=0.50", "M=3"}}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.label); });

TEST_F(ParameterTest, SetNotifiesLinkedParametersWithTheirOwnValues)
{
    RecordingObserver<float> levelObserver(log, "L");
    RecordingObserver<int> modeObserver(log, "M");
    level.addObserver(&levelObserver);
    mode.addObserver(&modeObserver);
    mode.addLinkedParameter(&level);
    log.clear();
    mode.set(9);
    // A link passes on the notification and not the value: the level still reports 0.50 although
    // the mode became 9.
    EXPECT_EQ(log, (Log{"M=9", "L=0.50"}));
}

TEST_F(ParameterTest, RemovingLinks)
{
    RecordingObserver<float> levelObserver(log, "L");
    RecordingObserver<int> modeObserver(log, "M");
    level.addObserver(&levelObserver);
    mode.addObserver(&modeObserver);

    // Shares the level's unit member, so a link to it that survived would show up in the log as
    // "X=0.50".
    Parameter<float> other("other", PropertySlot<float, FakeUnit>(&unit, &FakeUnit::getLevel,
                                                                  &FakeUnit::setLevel, &FakeUnit::initLevel));
    RecordingObserver<float> otherObserver(log, "X");
    other.addObserver(&otherObserver);

    level.addLinkedParameter(&other);
    level.addLinkedParameter(&other);
    level.addLinkedParameter(&mode);
    level.removeLinkedParameter(&other); // every occurrence
    level.removeLinkedParameter(&mode);  // another value type: logged, the link stays
    log.clear();
    level.notify();
    // The missing X shows that both links to the other float parameter went, and "M=3" that the
    // link to the int parameter stayed.
    EXPECT_EQ(log, (Log{"L=0.50", "M=3"}));
}

// Counts the clients it sees when a parameter connects.
class CountingControl : public Control<float>
{
public:
    // Runs after the client slot has been added, once per connection, so connecting the same
    // parameter twice records it twice.
    void onConnect(IParameter* parameter) override { connected.push_back(parameter); }
    std::vector<IParameter*> connected;
};

TEST_F(ParameterTest, ControlsDriveTheParameterUntilDisconnected)
{
    CountingControl control;
    level.connectControl(&control);
    level.connectControl(&control);
    // Unlike connecting, disconnecting from a control of another type returns quietly instead of
    // throwing.
    mode.disconnectControl(&control); // wrong type: no effect
    ASSERT_EQ(control.getClients().size(), 2u);
    EXPECT_EQ(control.connected, (std::vector<IParameter*>{&level, &level}));

    control.send(0.125f);
    EXPECT_FLOAT_EQ(level.get(), 0.125f);
    // One send reaches both client slots, and each calls set on the level, so the setter runs
    // twice.
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"setLevel", "setLevel"}));

    // A client of another parameter survives the disconnect.
    Parameter<float> other("other", PropertySlot<float, FakeUnit>(&unit, &FakeUnit::getLevel,
                                                                  &FakeUnit::setLevel, &FakeUnit::initLevel));
    other.connectControl(&control);
    // Both slots of the level go in one call. The other parameter's slot has the same class and
    // the same method, so only its target object sets it apart and keeps it connected.
    level.disconnectControl(&control);
    ASSERT_EQ(control.getClients().size(), 1u);
    other.disconnectControl(&control);
    EXPECT_TRUE(control.getClients().empty());
    level.disconnectControl(nullptr);
}

TEST_F(ParameterTest, WrongControlTypesAreRefused)
{
    Control<int> intControl;
    EXPECT_THROW(level.connectControl(&intControl), std::runtime_error);
    EXPECT_THROW(level.connectControl(nullptr), std::runtime_error);
    // The cast is checked before a slot is created, so a refused control is left without a stray
    // client.
    EXPECT_TRUE(intControl.getClients().empty());
}

TEST_F(ParameterTest, LogLines)
{
    CountingControl control;
    Control<float>* base = &control;
    RecordingObserver<int> intObserver(log, "i");
    std::string text;
    {
        LogCapture capture(LogCapture::Lines::All);
        level.set(0.1f);
        mode.init(1);
        level.connectControl(base);
        level.connectControl(base);
        level.disconnectControl(base);
        // No link was ever made; the mismatch is logged because the type is checked before the
        // list is searched.
        level.removeLinkedParameter(&mode);
        level.removeObserver(&intObserver);
        text = capture.finish();
    }
    EXPECT_NE(text.find("Parameter: In Parameter::set"), std::string::npos) << text;
    EXPECT_NE(text.find("Parameter: In Parameter::init"), std::string::npos) << text;
    // The second connect logs the count of 2. A single disconnect then removes both slots, which
    // gives the count of 0 expected next.
    EXPECT_NE(text.find("has 2 clients"), std::string::npos) << text;
    EXPECT_NE(text.find("has 0 clients"), std::string::npos) << text;
    EXPECT_NE(text.find("type mismatch"), std::string::npos) << text;
    EXPECT_NE(text.find("Bad observer type"), std::string::npos) << text;
    EXPECT_NE(text.find("Error"), std::string::npos) << text;
}

} // namespace
