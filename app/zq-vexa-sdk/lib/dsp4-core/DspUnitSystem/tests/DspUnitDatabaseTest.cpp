/*
 * Checks how DspUnitDatabase registers entries, creates units by id and falls back to the entry
 * given to its constructor. Stub factories stand for the possible outcomes: a unit, a null pointer
 * and an exception. The warnings are captured to tell a fallback from a normal result.
 */
#include "dsp4-core/DspUnitSystem/DspUnitDatabase.h"
#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The smallest concrete unit: it does no processing and only carries its id, by which the tests
// see which entry created it.
class StubUnit : public DspUnit
{
public:
    StubUnit(std::string id, int blockSize) : DspUnit(std::move(id), 2, 2, blockSize) {}
    void reset() override {}
    void process() override {}
    void load(DspArchive&) override {}
    void store(DspArchive&) override {}
};

// The caller owns the returned unit; the tests wrap it in a unique_ptr.
IDspUnit* makeStub(std::string id, int blockSize, float)
{
    return new StubUnit(std::move(id), blockSize);
}

IDspUnit* makeNothing(std::string, int, float)
{
    return nullptr;
}

IDspUnit* makeThrowing(std::string, int, float)
{
    throw std::runtime_error("broken definition");
}

const DspUnitDatabaseEntry kUnknown{"PLOV_Unknown", &makeStub, R"({"unknown":true})"};
const DspUnitDatabaseEntry kDrive{"ACD_Drive", &makeStub, R"({"drive":1})"};
// Shares its id with kDrive but differs in factory and preset, so the preset text shows which of
// the two was kept.
const DspUnitDatabaseEntry kOtherDrive{"ACD_Drive", &makeNothing, "other"};
const DspUnitDatabaseEntry kEmpty{"ACD_Empty", &makeNothing, ""};
const DspUnitDatabaseEntry kBroken{"ACD_Broken", &makeThrowing, ""};

TEST(DspUnitDatabase, RegistrationKeepsTheFirstEntry)
{
    DspUnitDatabase database(&kUnknown);
    EXPECT_TRUE(database.exists("PLOV_Unknown"));
    database.add(&kDrive);
    database.add(&kOtherDrive);
    // A null entry is ignored and leaves no trace in the id list, which follows the order of
    // registration.
    database.add(nullptr);
    database.add(&kEmpty);
    EXPECT_THAT(database.getIds(), ElementsAre("PLOV_Unknown", "ACD_Drive", "ACD_Empty"));
    EXPECT_STREQ(database.getPresetData("ACD_Drive"), R"({"drive":1})");
    EXPECT_TRUE(DspUnitDatabase().getIds().empty());
}

TEST(DspUnitDatabase, CreatesByIdAndFallsBack)
{
    DspUnitDatabase database(&kUnknown);
    database.add(&kDrive);
    database.add(&kEmpty);
    database.add(&kBroken);

    LogCapture log;
    std::unique_ptr<IDspUnit> drive(database.create("ACD_Drive", 32, 48000.0f));
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->getQuarneId(), "ACD_Drive");
    // A null pointer from a registered factory is a valid result: it is passed on with neither a
    // fallback nor a warning.
    EXPECT_EQ(database.create("ACD_Empty", 32, 48000.0f), nullptr);
    // This also ends the capture, which must happen before the loop starts another, because
    // GoogleTest allows one capture of standard output at a time.
    EXPECT_EQ(log.text(), "");

    // An unregistered id and a factory that throws are treated alike: the same warning names the
    // requested id, and the unit comes from the fallback entry under the fallback's own id.
    for (const char* id : {"ACD_Missing", "ACD_Broken"}) {
        LogCapture warning;
        std::unique_ptr<IDspUnit> unit(database.create(id, 32, 48000.0f));
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_EQ(unit->getQuarneId(), "PLOV_Unknown");
        const std::string text = warning.text();
        EXPECT_THAT(text, HasSubstr("zq-vexa-sdk/lib/dsp4-core/DspUnitSystem/DspUnitDatabase: "));
        EXPECT_THAT(text, HasSubstr(std::string("Warn: can't find ") + id + " in database\r\n"));
    }

    LogCapture warning;
    EXPECT_STREQ(database.getPresetData("ACD_Missing"), R"({"unknown":true})");
    EXPECT_THAT(warning.text(), HasSubstr("can't find ACD_Missing in database"));
}

// With no fallback entry the warning stays the same, but the results are a null unit and an empty
// preset string, not a null string.
TEST(DspUnitDatabase, WithoutFallbackUnknownIdsGiveNothing)
{
    DspUnitDatabase database;
    database.add(&kDrive);
    LogCapture log;
    EXPECT_EQ(database.create("ACD_Missing", 32, 48000.0f), nullptr);
    EXPECT_STREQ(database.getPresetData("ACD_Missing"), "");
    EXPECT_THAT(log.text(), HasSubstr("can't find ACD_Missing in database"));
}

} // namespace
