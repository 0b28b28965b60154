// The registry on its own: no generated unit is linked here, so this program starts with an empty
// registry and may register test models (the fallback model among them) without touching the catalogue.

#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Checks how the registry stores factories, creates units and falls back when creation fails,
// using a unit that does no processing and merely remembers its construction arguments. Small
// factories play the possible outcomes: a unit, a distinguishable unit, null, a standard exception
// and a thrown int. The registry lives as long as the process and nothing here removes an entry,
// so a registration affects the cases that follow. The cases for a missing fallback must therefore
// run before the one that registers it.
class TestUnit : public DspUnitBypassStereo
{
public:
    TestUnit(std::string id, int blockSize, float sampleRate)
        : DspUnitBypassStereo(std::move(id), blockSize, sampleRate), blockSize(blockSize),
          sampleRate(sampleRate)
    {
    }
    void reset() override {}
    void processDspUnitStereo(float*, float*, float*, float*) override {}
    void loadDspUnitStereo(DspArchive&) override {}
    void storeDspUnitStereo(DspArchive&) override {}

    int blockSize;
    float sampleRate;
};

// Matches the factory signature the registry expects. The returned pointer is owned by whoever
// called create.
IDspUnit* makeUnit(std::string id, int blockSize, float sampleRate)
{
    return new TestUnit(std::move(id), blockSize, sampleRate);
}

// The prefix shows which factory ran: a unit made here for ACD_First reports "other:ACD_First".
IDspUnit* makeOtherUnit(std::string id, int blockSize, float sampleRate)
{
    return new TestUnit("other:" + id, blockSize, sampleRate);
}

IDspUnit* makeNothing(std::string, int, float)
{
    return nullptr;
}

// Derived from std::exception, so the registry can catch it and put its text into the log.
IDspUnit* makeThrowing(std::string, int, float)
{
    throw std::runtime_error("broken definition");
}

// An int has no std::exception base, so a handler for that type does not catch it.
IDspUnit* makeThrowingInt(std::string, int, float)
{
    throw 42;
}

// Takes ownership at once, so a failing assertion cannot leak the unit. A null result becomes an
// empty pointer that compares equal to nullptr.
std::unique_ptr<IDspUnit> create(const std::string& id, int blockSize = 512, float sampleRate = 44100.0f)
{
    return std::unique_ptr<IDspUnit>(AcdDspUnitDatabase::instance()->create(id, blockSize, sampleRate));
}

AcdDspUnitDatabase& registry()
{
    return *AcdDspUnitDatabase::instance();
}

// The cases share the one process-wide registry; each registers ids of its own.

TEST(AcdDspUnitDatabase, IsOneObjectDerivedFromTheFrameworkDatabase)
{
    EXPECT_EQ(AcdDspUnitDatabase::instance(), AcdDspUnitDatabase::instance());
    DspUnitDatabase* base = AcdDspUnitDatabase::instance();
    // Creation through the framework's interface reaches this registry's factories.
    registry().registerAcd("ACD_ViaBase", &makeUnit);
    // The call goes through a base pointer, so it finds the factory only if create is dispatched
    // to the derived registry.
    std::unique_ptr<IDspUnit> unit(base->create("ACD_ViaBase", 64, 48000.0f));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getQuarneId(), "ACD_ViaBase");
    // The framework's own storage stays empty.
    EXPECT_TRUE(base->DspUnitDatabase::getIds().empty());
}

TEST(AcdDspUnitDatabase, RegistrationKeepsTheFirstFactoryAndIsQuietAboutRepeats)
{
    LogCapture log;
    // Registration messages belong to an info category, which has to be enabled before registering
    // or there is nothing to examine.
    QuarneDebug::enableInfoCategory("AcdDspUnitDatabase");
    registry().registerAcd("ACD_First", &makeUnit);
    registry().registerAcd("ACD_First", &makeOtherUnit);
    const AcdDatabaseEntry legacy{"ACD_First", &makeOtherUnit};
    registry().add(&legacy);
    registry().add(static_cast<const AcdDatabaseEntry*>(nullptr));
    const std::string text = log.text();

    EXPECT_THAT(text, HasSubstr("Registered ACD: ACD_First"));
    // The first and last occurrence coincide only if the id appears exactly once, so neither the
    // repeated registration nor the legacy add logged it again.
    EXPECT_EQ(text.find("ACD_First"), text.rfind("ACD_First")) << text;
    EXPECT_THAT(text, Not(HasSubstr("legacy")));
    // A replaced factory would give "other:ACD_First" here.
    EXPECT_EQ(create("ACD_First")->getQuarneId(), "ACD_First");
    EXPECT_EQ(registry().getIds().count("ACD_First"), 1u);
}

TEST(AcdDspUnitDatabase, LegacyAddRegistersANewEntry)
{
    // Static, so the entry outlives the case just as the registry does, whether or not the
    // registry keeps its address.
    static const AcdDatabaseEntry entry{"ACD_FxLoopTest", &makeUnit};
    LogCapture log;
    QuarneDebug::enableInfoCategory("AcdDspUnitDatabase");
    registry().add(&entry);
    EXPECT_THAT(log.text(), HasSubstr("Registered ACD (legacy): ACD_FxLoopTest"));
    EXPECT_EQ(create("ACD_FxLoopTest")->getQuarneId(), "ACD_FxLoopTest");
}

TEST(AcdDspUnitDatabase, CreatesANewUnitPerCallWithTheGivenSizes)
{
    registry().registerAcd("ACD_Sized", &makeUnit);
    LogCapture log;
    auto first = create("ACD_Sized", 256, 96000.0f);
    auto second = create("ACD_Sized");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    // The cast down is valid because makeUnit builds a TestUnit for this id.
    EXPECT_EQ(static_cast<TestUnit&>(*first).blockSize, 256);
    EXPECT_EQ(static_cast<TestUnit&>(*first).sampleRate, 96000.0f);
    // Successful creation writes nothing, so a message during create points to a failure.
    EXPECT_EQ(log.text(), "");
}

// Capitals sort before small letters and a prefix before its extensions: ACD_A, ACD_Ab, ACD_B,
// then ACD_a. A case-insensitive order would mix them.
TEST(AcdDspUnitDatabase, IdsAreInByteOrder)
{
    for (const char* id : {"ACD_b", "ACD_B", "ACD_a", "ACD_A", "PLOV_x", "ACD_Ab"}) {
        registry().registerAcd(id, &makeUnit);
    }
    std::vector<std::string> mine;
    // Ids registered by other cases are in the same set, so the list is narrowed to this case's
    // own before comparing.
    for (const std::string& id : registry().getIds()) {
        if (id == "ACD_a" || id == "ACD_A" || id == "ACD_b" || id == "ACD_B" || id == "ACD_Ab" ||
            id == "PLOV_x") {
            mine.push_back(id);
        }
    }
    EXPECT_THAT(mine, ElementsAre("ACD_A", "ACD_Ab", "ACD_B", "ACD_a", "ACD_b", "PLOV_x"));
}

TEST(AcdDspUnitDatabase, PresetDataIsGoneButNeverNull)
{
    LogCapture log;
    const char* data = registry().getPresetData("ACD_First");
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(data, "");
    EXPECT_THAT(log.text(), HasSubstr("getPresetData deprecated in AcdDspUnitDatabase"));
    EXPECT_THAT(log.text(), HasSubstr("Error"));
}

// Before the fallback model is registered (as in the real catalogue, which has no class for it) an
// unknown id or a failing factory ends in null.
TEST(AcdDspUnitDatabase, WithoutTheFallbackModelFailuresGiveNull)
{
    // An assertion rather than an expectation, since with the fallback present each null check
    // below would fail for a misleading reason.
    ASSERT_EQ(registry().getIds().count(AcdDspUnitDatabase::kFallbackId), 0u)
        << "another case registered the fallback model too early";
    registry().registerAcd("ACD_Null", &makeNothing);
    registry().registerAcd("ACD_Throws", &makeThrowing);

    {
        LogCapture log;
        EXPECT_EQ(create("ACD_NotThere"), nullptr);
        const std::string text = log.text();
        EXPECT_THAT(text, HasSubstr("can't find ACD_NotThere in database, using Unknown"));
        EXPECT_THAT(text, HasSubstr("Warn"));
        // No factory ran for an unknown id, so the message about a failed creation must be absent.
        EXPECT_THAT(text, Not(HasSubstr("Unable to create")));
    }
    {
        LogCapture log;
        // A factory that returns null is treated like a missing id, down to the same message.
        EXPECT_EQ(create("ACD_Null"), nullptr);
        EXPECT_THAT(log.text(), HasSubstr("can't find ACD_Null in database, using Unknown"));
    }
    {
        LogCapture log;
        EXPECT_EQ(create("ACD_Throws"), nullptr);
        const std::string text = log.text();
        const auto unable = text.find("Unable to create ACD ACD_Throws: broken definition");
        const auto cannotFind = text.find("can't find ACD_Throws in database, using Unknown");
        ASSERT_NE(unable, std::string::npos) << text;
        ASSERT_NE(cannotFind, std::string::npos) << text;
        // The cause is logged before the switch to the fallback, so the log reads in the order of
        // events.
        EXPECT_LT(unable, cannotFind);
    }
}

TEST(AcdDspUnitDatabase, ExceptionsOfOtherTypesPassUnchanged)
{
    registry().registerAcd("ACD_ThrowsInt", &makeThrowingInt);
    LogCapture log;
    // Only standard exceptions lead to the fallback. Other types travel through create to its
    // caller, and nothing is logged on the way.
    EXPECT_THROW(create("ACD_ThrowsInt"), int);
    EXPECT_EQ(log.text(), "");
}

// Runs last among the cases of this program (gtest keeps definition order): it registers the fallback.
TEST(AcdDspUnitDatabase, WithTheFallbackModelFailuresGiveAFallbackUnit)
{
    registry().registerAcd("ACD_Null2", &makeNothing);
    registry().registerAcd("ACD_Throws2", &makeThrowing);
    registry().registerAcd(AcdDspUnitDatabase::kFallbackId, &makeUnit);

    // The three ids fail in different ways: never registered, factory returns null, factory
    // throws. Each must reach the fallback with the requested block size and sample rate.
    for (const char* id : {"ACD_Missing", "ACD_Null2", "ACD_Throws2"}) {
        LogCapture log;
        auto unit = create(id, 128, 22050.0f);
        ASSERT_NE(unit, nullptr) << id;
        // Built under the fallback's own id, not the one asked for.
        EXPECT_EQ(unit->getQuarneId(), "PLOV_Unknown") << id;
        EXPECT_EQ(static_cast<TestUnit&>(*unit).blockSize, 128);
        EXPECT_THAT(log.text(), HasSubstr(std::string("can't find ") + id + " in database, using Unknown"));
    }
}

} // namespace
