// Parameters that renotify others: the dual-cabinet unit's second cabinet, the parametric EQ's bands, and
// no links anywhere else.

#include "dsp4-acd/tests/families/UnitTestSupport.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitStereo.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using acdtest::create;
using acdtest::readText;
using acdtest::typed;
using nlohmann::json;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Each test builds a unit, hangs a NotificationRecorder on its parameters, writes one parameter
// and compares the ids that come back, in order, with an expected list. take() empties the
// recorder, so an expectation covers just the writes since the previous take(). The cabinet and EQ
// tests spell out the linked ids, and the last test walks the catalogue to show that a write
// elsewhere reports its own id alone. The list below gives the order in which a load goes through
// the cabinet unit's own parameters.
const std::vector<std::string> kCabSimIds = {
    "cabsimid",    "cabsim2enabled",  "cab2simid", "mic",         "miccab2", "micposition", "micpositioncab2",
    "micdistance", "micdistancecab2", "micaxis",   "micaxiscab2", "hpf",     "hpfcab2",     "lpf",
    "lpfcab2",     "pancab1",         "pancab2",   "dualcabblend"};

// Notification order, starting with the switch itself. It differs from the load order above, and
// the matchers compare position by position, so the entries can't be sorted. "pancab1" belongs
// here although its name points to the first cabinet.
const std::vector<std::string> kSecondCabinet = {
    "cabsim2enabled", "miccab2",         "dualcabblend",    "pancab1",     "pancab2",  "hpfcab2",
    "lpfcab2",        "micpositioncab2", "micdistancecab2", "micaxiscab2", "cab2simid"};

// Sets a parameter to a value of its type other than its current one.
void touch(IDspUnit& unit, const std::string& id)
{
    // The run-time type picks the branch because typed() throws std::bad_cast when asked for the
    // wrong one. Whatever is not float, int or bool is taken as text. No range is consulted, so
    // the new value may lie outside what the parameter lists.
    IParameter* parameter = unit.getParameter(id);
    const std::type_info& type = parameter->getType();
    if (type == typeid(float)) {
        typed<float>(unit, id).set(typed<float>(unit, id).get() + 0.125f);
    } else if (type == typeid(int)) {
        typed<int>(unit, id).set(typed<int>(unit, id).get() + 1);
    } else if (type == typeid(bool)) {
        typed<bool>(unit, id).set(!typed<bool>(unit, id).get());
    } else {
        typed<std::string>(unit, id).set(id == "bypassType" ? "Pre" : "changed");
    }
}

class LinkedParameters : public testing::Test
{
protected:
    void SetUp() override { QuarneDebug::disableAllInfoCategories(); }
};

TEST_F(LinkedParameters, TheSecondCabinetSwitchRenotifiesTheSecondCabinet)
{
    auto cab = create("ACD_CabSimZQV");
    acdtest::NotificationRecorder recorder(*cab);

    typed<bool>(*cab, "cabsim2enabled").set(true);
    EXPECT_THAT(recorder.take(), ElementsAreArray(kSecondCabinet));
    // Switching off through init tells the same eleven ids as switching on through set.
    typed<bool>(*cab, "cabsim2enabled").init(false);
    EXPECT_THAT(recorder.take(), ElementsAreArray(kSecondCabinet));

    // One way only, and nothing is copied between the cabinets.
    typed<std::string>(*cab, "cabsimid").set("Brd1960aQ30");
    EXPECT_THAT(recorder.take(), ElementsAre("cabsimid"));
    typed<std::string>(*cab, "cab2simid").set("Trumbell_PLW_137_7014");
    EXPECT_THAT(recorder.take(), ElementsAre("cab2simid"));
    typed<bool>(*cab, "cabsim2enabled").set(true);
    // This list was checked above, so it is dropped here; what matters now is that both cabinet
    // texts survive the switch.
    recorder.take();
    EXPECT_EQ(readText(*cab, "cabsimid"), "Brd1960aQ30");
    EXPECT_EQ(readText(*cab, "cab2simid"), "Trumbell_PLW_137_7014");
}

TEST_F(LinkedParameters, LoadingTheCabinetInitialisesAndNotifiesEveryParameterInOrder)
{
    auto cab = create("ACD_CabSimZQV");
    acdtest::NotificationRecorder recorder(*cab);
    // One key is enough: parameters missing from the text are initialised and notified as well.
    acdtest::load(*cab, R"({"cabsimid":"OrrickTV115"})");

    std::vector<std::string> expected = {"bypass", "bypassType"};
    for (const std::string& id : kCabSimIds) {
        if (id == "cabsim2enabled") {
            // The switch brings its whole list along at its own place, and its followers appear
            // again at theirs. That makes 2 + 17 + 11 = 30 notifications, with "miccab2", for one,
            // reported twice.
            expected.insert(expected.end(), kSecondCabinet.begin(), kSecondCabinet.end());
        } else {
            expected.push_back(id);
        }
    }
    EXPECT_THAT(recorder.take(), ElementsAreArray(expected));
    EXPECT_EQ(readText(*cab, "cabsimid"), "OrrickTV115");
    // Neither this key nor "hpf" is in the loaded text, so both values come from the unit.
    EXPECT_EQ(readText(*cab, "cab2simid"), "Dostrum810Y");
    EXPECT_EQ(acdtest::readFloat(*cab, "hpf"), 260.0f);
}

TEST_F(LinkedParameters, AnEqBandsTypeGainAndQRenotifyEachOther)
{
    auto eq = create("ACD_FiveBandParamEQ");
    acdtest::NotificationRecorder recorder(*eq);
    for (int band = 1; band <= 5; ++band) {
        SCOPED_TRACE(band);
        const std::string prefix = "filter" + std::to_string(band);
        const std::string type = prefix + "type", gain = prefix + "gaindb", q = prefix + "q";
        typed<int>(*eq, type).set(3);
        // The written parameter comes first, then the other two in the order type, gain, q. For
        // band 2 a gain change gives filter2gaindb, filter2type, filter2q. The exact match also
        // shows that no other band is told.
        EXPECT_THAT(recorder.take(), ElementsAre(type, gain, q));
        typed<float>(*eq, gain).set(6.0f);
        EXPECT_THAT(recorder.take(), ElementsAre(gain, type, q));
        typed<float>(*eq, q).init(2.0f);
        EXPECT_THAT(recorder.take(), ElementsAre(q, type, gain));
        for (const std::string& alone : {prefix + "frequency", prefix + "order", prefix + "bypass"}) {
            touch(*eq, alone);
            EXPECT_THAT(recorder.take(), ElementsAre(alone));
        }
    }
    touch(*eq, "leveldb");
    EXPECT_THAT(recorder.take(), ElementsAre("leveldb"));
}

// Beyond the tempo binding, the two units above and the cabinet switch of the amp-with-cabinet base, a
// change tells only the parameter's own observers, and the tap time is the framework's silent default.
TEST_F(LinkedParameters, EveryOtherUnitHasNoLinksAndNoTapTime)
{
    const std::set<std::string> linkedUnits = {"ACD_CabSimZQV", "ACD_FiveBandParamEQ"};
    LogCapture log; // values outside their lists are reported
    int checked = 0;
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        // Kept in a local because info and the parameter loop below hold references into it.
        const json def = acdtest::definition(id);
        const json& info = def.at("info");
        if (linkedUnits.count(id) != 0 || info.at("tapTempo") != "none") {
            continue;
        }
        SCOPED_TRACE(id);
        ++checked;
        auto unit = create(id);
        acdtest::NotificationRecorder recorder(*unit);
        for (const json& parameter : def.at("parameters")) {
            const std::string controlId = parameter.at("controlId").get<std::string>();
            if (controlId == "clipState" || controlId == "cabsim2enabled") {
                continue; // not writable; linked by the amp base
            }
            touch(*unit, controlId);
            EXPECT_THAT(recorder.take(), ElementsAre(controlId));
        }
        // The write goes through without a tempo binding behind it, and the unit's own getter
        // still answers zero.
        typed<float>(*unit, "tapTime").set(0.4f);
        EXPECT_EQ(dynamic_cast<DspUnitStereo&>(*unit).getTapTime(), 0.0f);
    }
    // 292 units. The count catches a filter that skips too much, which would otherwise let the
    // loop pass with little checked. The 58 is the size TapTempoTest.cpp expects of tapUnits(),
    // and the 2 is linkedUnits, so a change to the catalogue has to be carried into both files.
    EXPECT_EQ(checked, 352 - 58 - 2);
}

} // namespace
