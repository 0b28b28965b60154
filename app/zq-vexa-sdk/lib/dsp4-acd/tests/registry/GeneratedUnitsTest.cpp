// Every generated unit class against its own unit definition. Nothing here names the registrars: that the
// registry is full when main starts shows that linking kept every self-registering class.

#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-acd/Acds/amp/ACD_KV30Brilliant.h"
#include "dsp4-acd/Acds/delay/ACD_EchoMachine.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"
#include "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmpCabsim.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using nlohmann::json;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

// Unit models with a generated class; the three effects-loop units are added later by the preset model.
constexpr size_t kGeneratedUnitCount = 352;
constexpr int kBlockSize = 512;
constexpr float kSampleRate = 44100.0f;

// Stored first by every unit, in this order. The longer lists for amps begin with the same two
// keys.
const std::vector<std::string> kStereoKeys = {"bypass", "bypassType"};
const std::vector<std::string> kAmpKeys = {"bypass", "bypassType", "outputLevel", "gatePreset"};
// The amp-with-cabinet base's own store order.
const std::vector<std::string> kCabsimKeys = {"bypass",
                                              "bypassType",
                                              "outputLevel",
                                              "gatePreset",
                                              "cabsimid",
                                              "mic",
                                              "micposition",
                                              "micdistance",
                                              "micaxis",
                                              "hpf",
                                              "lpf",
                                              "cab2simid",
                                              "miccab2",
                                              "micaxiscab2",
                                              "micpositioncab2",
                                              "micdistancecab2",
                                              "lpfcab2",
                                              "hpfcab2",
                                              "cabsim2enabled",
                                              "pancab1",
                                              "pancab2",
                                              "dualcabblend"};
// Owned by the framework in every family. The clip state and the two mutes are never expected in a
// stored unit, so they appear here but not in the key lists.
const std::set<std::string> kCommonOwned = {"bypass", "bypassType", "clipState", "muteInput", "muteOutput"};
// Registered by the stereo layer of every unit.
const std::set<std::string> kStereoLayerIds = {"bypass",     "bypassType",        "clipState",
                                               "muteInput",  "muteOutput",        "tapTime",
                                               "tapTimeBPM", "tapTimeBPMSeamless"};

// Two views of the framework's share of a unit: a vector where order matters, for comparing stored
// keys, and a set for filtering a definition's parameters.
struct Family
{
    std::vector<std::string> storedKeys; // what the framework layers store, in order
    std::set<std::string> ownedIds;      // parameters the framework layers own
};

// Derives the framework's share from the category in the definition. An amp, for example, stores
// four keys and owns seven ids: the five common ones plus outputLevel and gatePreset. The two
// cabinet categories share one list, and a category not named here counts as a plain stereo unit.
Family familyOf(const json& definition)
{
    const std::string category = definition.at("info").at("acdCategory").get<std::string>();
    Family family{kStereoKeys, kCommonOwned};
    if (category == "DspUnitACDAmp") {
        family.storedKeys = kAmpKeys;
    } else if (category == "DspUnitACDAmpCabsim" || category == "DspUnitACDAmpCabsimReverb") {
        family.storedKeys = kCabsimKeys;
    }
    family.ownedIds.insert(family.storedKeys.begin(), family.storedKeys.end());
    family.ownedIds.insert("clipState");
    family.ownedIds.insert("muteInput");
    family.ownedIds.insert("muteOutput");
    return family;
}

// Decides whether a unit stores its tap time as a tempo. Values other than "time" and "frequency"
// mean no synchronisation, and a definition without the key makes at() throw.
bool isTempoSynced(const json& definition)
{
    const std::string tapTempo = definition.at("info").at("tapTempo").get<std::string>();
    return tapTempo == "time" || tapTempo == "frequency";
}

// Synthesizers differ in two ways that the tests rely on: their discrete parameters start at 0
// instead of mid-range, and their preset is stored ahead of their other own parameters.
bool isSynth(const std::string& unitId)
{
    return unitId == "ACD_GuitarSynth" || unitId == "ACD_GuitarSynthLite" || unitId == "ACD_QuenNitSynth";
}

// The parameters whose values live in the tempo binding: the tapped times or rates and their note divisions.
std::set<std::string> tempoBoundIds(const json& definition)
{
    std::set<std::string> ids;
    if (!isTempoSynced(definition)) {
        return ids;
    }
    const json& info = definition.at("info");
    for (const char* key : {"tapTempoParam", "tapTempoParam2", "tapTempoParam3"}) {
        if (!info.contains(key) || info.at(key) == "none") {
            continue;
        }
        for (const json& parameter : definition.at("parameters")) {
            // The info block refers to a parameter by its display name, while the rest of the
            // tests work with control ids, so the name has to be looked up and translated.
            if (parameter.at("name") == info.at(key)) {
                ids.insert(parameter.at("controlId").get<std::string>());
            }
        }
    }
    for (const json& parameter : definition.at("parameters")) {
        const std::string id = parameter.at("controlId").get<std::string>();
        // rfind with position 0 can match only at the start, which makes this a prefix test:
        // noteDivision2 would match, an id that merely contains the word would not.
        if (id.rfind("noteDivision", 0) == 0) {
            ids.insert(id);
        }
    }
    return ids;
}

// Leaves out what the framework owns and keeps definition order, which the store test depends on.
// tapTime is not filtered, so callers that cannot treat it like the others skip it themselves.
std::vector<json> ownParameters(const json& definition)
{
    const Family family = familyOf(definition);
    std::vector<json> own;
    for (const json& parameter : definition.at("parameters")) {
        if (family.ownedIds.count(parameter.at("controlId").get<std::string>()) == 0) {
            own.push_back(parameter);
        }
    }
    return own;
}

// Lists and the remaining control types, such as file names, hold text, so anything unmatched maps
// to std::string.
const std::type_info& valueType(const std::string& controlType)
{
    if (controlType == "continuous") {
        return typeid(float);
    }
    if (controlType == "bool") {
        return typeid(bool);
    }
    if (controlType == "discrete") {
        return typeid(int);
    }
    return typeid(std::string);
}

// A range may be given as booleans: false to true then reads as 0 to 1, with 0.5 as its middle.
float readFloat(const json& value)
{
    return value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>();
}

// T must match the type that valueType gives for the control, or the cast throws std::bad_cast.
// The id must exist, as the pointer is not checked.
template <typename T>
Parameter<T>& typed(IDspUnit& unit, const std::string& id)
{
    return dynamic_cast<Parameter<T>&>(*unit.getParameter(id));
}

std::unique_ptr<IDspUnit> create(const std::string& id)
{
    return std::unique_ptr<IDspUnit>(AcdDspUnitDatabase::instance()->create(id, kBlockSize, kSampleRate));
}

std::string stored(IDspUnit& unit)
{
    DspArchive archive;
    unit.store(archive);
    return archive.toString();
}

// Reads the archive's own document instead of parsing its text, because nlohmann::json sorts keys
// by name and would lose the order being tested.
std::vector<std::string> storedKeys(IDspUnit& unit)
{
    DspArchive archive;
    unit.store(archive);
    std::vector<std::string> keys;
    for (const auto& item : archive.getDoc().items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// The default that the generation rule gives a parameter, as the value's text in a stored unit.
json expectedDefault(const std::string& unitId, const json& parameter)
{
    const std::string type = parameter.at("controlType").get<std::string>();
    const std::string id = parameter.at("controlId").get<std::string>();
    const bool synth = isSynth(unitId);
    if (type == "continuous") {
        // An exception to the midpoint rule that covers two of the three synthesizers.
        // ACD_QuenNitSynth follows the normal rule.
        if (id == "spread" && (unitId == "ACD_GuitarSynth" || unitId == "ACD_GuitarSynthLite")) {
            return 0.7f;
        }
        return (readFloat(parameter.at("min")) + readFloat(parameter.at("max"))) / 2.0f;
    }
    if (type == "discrete") {
        // The cast cuts off the fraction: a range of 0 to 5 has the middle 2.5 and gives 2. It
        // cuts toward zero, so -3 to 0 gives -1.
        return synth ? 0
                     : static_cast<int>((readFloat(parameter.at("min")) + readFloat(parameter.at("max"))) /
                                        2.0f);
    }
    if (type == "bool") {
        return false;
    }
    if (type == "list") {
        // A list starts at its first item. changeOwnValue picks the last one to move away from it.
        return parameter.at("listItems").at(0);
    }
    return "";
}

// A value other than the default, so that a load has something to carry.
void changeOwnValue(IDspUnit& unit, const json& parameter)
{
    const std::string type = parameter.at("controlType").get<std::string>();
    const std::string id = parameter.at("controlId").get<std::string>();
    if (type == "continuous") {
        // A step relative to the current value differs from the default without knowing the range,
        // and may leave that range.
        typed<float>(unit, id).set(typed<float>(unit, id).get() + 0.25f);
    } else if (type == "discrete") {
        typed<int>(unit, id).set(typed<int>(unit, id).get() + 1);
    } else if (type == "bool") {
        typed<bool>(unit, id).set(true);
    } else if (type == "list") {
        typed<std::string>(unit, id).set(parameter.at("listItems").back().get<std::string>());
    } else {
        typed<std::string>(unit, id).set("changed.wav");
    }
}

class GeneratedUnits : public testing::Test
{
protected:
    // The embedded definition that the class was generated from.
    static const json& definition(const std::string& id)
    {
        // Each definition is parsed once per program run. References handed out stay valid while
        // others are added, because std::map does not move its elements on insertion, so a test
        // may hold one across further calls.
        static std::map<std::string, json> parsed;
        auto found = parsed.find(id);
        if (found == parsed.end()) {
            const char* text = zorv::acdDefinitionText(id);
            if (text == nullptr) {
                // An unknown id throws instead of returning a reference to nothing, and gtest
                // reports the exception as a failure of the running test.
                throw std::out_of_range(id + " has no unit definition");
            }
            found = parsed.emplace(id, json::parse(text)).first;
        }
        return found->second;
    }
};

// No unit is created here. The ids must come from registrations that ran during static
// initialisation, so a class dropped by the linker lowers the count.
TEST_F(GeneratedUnits, RegistryHoldsEveryGeneratedModelBeforeMain)
{
    const std::set<std::string> ids = AcdDspUnitDatabase::instance()->getIds();
    EXPECT_EQ(ids.size(), kGeneratedUnitCount);
    for (const std::string& id : ids) {
        EXPECT_NE(zorv::acdDefinitionText(id), nullptr) << id << " has a class but no definition";
    }
    // The fallback model has a definition but no class.
    EXPECT_EQ(ids.count(AcdDspUnitDatabase::kFallbackId), 0u);
}

TEST_F(GeneratedUnits, EveryUnitHasItsDefinitionsParameters)
{
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        SCOPED_TRACE(id);
        auto unit = create(id);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getQuarneId(), id);

        const json& def = definition(id);
        // The expected set is a union of the stereo layer's ids, the family's stored keys and the
        // definition's control ids. Comparing sets catches missing and surplus parameters alike,
        // while overlaps between the three sources do no harm.
        std::set<std::string> expected = kStereoLayerIds;
        for (const std::string& key : familyOf(def).storedKeys) {
            expected.insert(key);
        }
        for (const json& parameter : def.at("parameters")) {
            expected.insert(parameter.at("controlId").get<std::string>());
        }
        const std::vector<std::string> ids = unit->getParameterIds();
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), expected);

        for (const json& parameter : ownParameters(def)) {
            const std::string controlId = parameter.at("controlId").get<std::string>();
            EXPECT_EQ(unit->getParameter(controlId)->getType(), valueType(parameter.at("controlType")))
                << controlId;
        }

        // The ids that the framework owns still reach the framework's values.
        QuarneDebug::disableAllInfoCategories();
        // Writes through the generic parameter and reads through the framework's accessor. If a
        // generated class registered a second parameter under the same id, the two would disagree.
        typed<bool>(*unit, "bypass").set(true);
        EXPECT_TRUE(dynamic_cast<DspUnitBypassStereo&>(*unit).getBypass());
        // The pointer cast gives null for units outside the amp family, which then skip the check.
        if (auto* amp = dynamic_cast<DspUnitACDAmp*>(unit.get())) {
            typed<float>(*unit, "outputLevel").set(0.75f);
            EXPECT_EQ(amp->getOutputLevel(), 0.75f);
        }
        if (auto* cabsim = dynamic_cast<DspUnitACDAmpCabsim*>(unit.get())) {
            typed<std::string>(*unit, "cabsimid").set("Brd1960aQ30");
            EXPECT_EQ(cabsim->getCabSimID(), "Brd1960aQ30");
        }
    }
}

TEST_F(GeneratedUnits, DefaultsFollowTheRule)
{
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        SCOPED_TRACE(id);
        auto unit = create(id);
        // The local variable hides the function of the same name, even in its own initialiser, so
        // the call needs the leading colons.
        const json stored = json::parse(::stored(*unit));
        const std::set<std::string> tempoBound = tempoBoundIds(definition(id));
        for (const json& parameter : ownParameters(definition(id))) {
            const std::string controlId = parameter.at("controlId").get<std::string>();
            if (controlId == "tapTime") {
                continue; // stored as the tempo; its value belongs to the tempo binding
            }
            // A tapped time or rate starts free at 1 s or 1 Hz, whatever its range.
            const json expected =
                tempoBound.count(controlId) != 0 && parameter.at("controlType") == "continuous"
                    ? json(1.0f)
                    : expectedDefault(id, parameter);
            // Note divisions are tempo-bound too, but the 1.0 start applies just to continuous
            // parameters, so they are checked against the normal rule.
            EXPECT_EQ(stored.at(controlId), expected) << controlId;
        }
    }
}

TEST_F(GeneratedUnits, StoreWritesTheBaseKeysThenTheDefinitionOrder)
{
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        SCOPED_TRACE(id);
        const json& def = definition(id);
        std::vector<std::string> expected = familyOf(def).storedKeys;
        // A synthesizer's voice comes first, so that the values after it override what it writes.
        if (isSynth(id)) {
            // If a definition lists gain, preset, tone, a synthesizer is expected to store preset,
            // gain, tone. Loading in that order lets the single values survive the preset.
            expected.push_back("preset");
        }
        for (const json& parameter : ownParameters(def)) {
            const std::string controlId = parameter.at("controlId").get<std::string>();
            // Already placed at the front, so listing it again would expect the key twice.
            if (controlId == "preset" && isSynth(id)) {
                continue;
            }
            // A synchronised unit stores the tempo at the place where the definition has the tap
            // time. Without synchronisation tapTime is an ordinary key.
            expected.push_back(controlId == "tapTime" && isTempoSynced(def) ? "tapTimeBPM" : controlId);
        }
        auto unit = create(id);
        EXPECT_THAT(storedKeys(*unit), ElementsAreArray(expected));
    }
}

// Changes a unit's own values, stores it and loads the text into a fresh unit, which must store
// the identical text. Starting from changed values matters: with defaults, a load that did nothing
// would pass.
TEST_F(GeneratedUnits, LoadingItsOwnStoreGivesTheSameText)
{
    QuarneDebug::disableAllInfoCategories();
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        SCOPED_TRACE(id);
        auto original = create(id);
        const std::string defaults = stored(*original);
        bool changed = false;
        for (const json& parameter : ownParameters(definition(id))) {
            // The tap time is stored as a tempo in synchronised units, so changing it directly is
            // left to the separate tempo test.
            if (parameter.at("controlId") != "tapTime") {
                changeOwnValue(*original, parameter);
                changed = true;
            }
        }
        const std::string text = stored(*original);
        // Stays false for a unit without own parameters or with tapTime alone, where the two texts
        // are rightly the same.
        if (changed) {
            EXPECT_NE(text, defaults) << "no own value changed";
        }

        auto copy = create(id);
        DspArchive archive(text);
        copy->load(archive);
        EXPECT_EQ(stored(*copy), text);

        // Neither reset nor processing touches a value.
        copy->reset();
        copy->process();
        EXPECT_EQ(stored(*copy), text);
    }
}

TEST_F(GeneratedUnits, AccessorsLogUnderTheUnitIdWithTheirName)
{
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        SCOPED_TRACE(id);
        auto unit = create(id);
        const std::set<std::string> tempoBound = tempoBoundIds(definition(id));
        for (const json& parameter : ownParameters(definition(id))) {
            const std::string controlId = parameter.at("controlId").get<std::string>();
            if (controlId == "tapTime") {
                continue;
            }
            const std::string name = parameter.at("name").get<std::string>();
            const std::string type = parameter.at("controlType").get<std::string>();
            // A new capture for each parameter keeps messages of earlier ones out of the text
            // being searched.
            LogCapture log;
            QuarneDebug::enableAllInfoCategories();
            std::string shown;
            if (type == "continuous") {
                // Both write paths are exercised with the same value, so the init message must
                // appear even though the value no longer changes. Floats are logged with six
                // decimals.
                typed<float>(*unit, controlId).set(0.25f);
                typed<float>(*unit, controlId).init(0.25f);
                shown = "0.250000";
            } else if (type == "discrete") {
                typed<int>(*unit, controlId).set(-3);
                // A negative number shows that the log prints the sign and that the value is not
                // clamped before it is logged.
                typed<int>(*unit, controlId).init(-3);
                shown = "-3";
            } else if (type == "bool") {
                typed<bool>(*unit, controlId).set(true);
                typed<bool>(*unit, controlId).init(true);
                shown = "1";
            } else {
                // Values outside the list are kept as they are.
                typed<std::string>(*unit, controlId).set("not listed");
                typed<std::string>(*unit, controlId).init("not listed");
                shown = "not listed";
            }
            const std::string text = log.text();
            if (tempoBound.count(controlId) != 0) {
                // The tempo binding's values change too often to log.
                EXPECT_THAT(text, Not(HasSubstr(id + ": " + name + " "))) << controlId;
                continue;
            }
            EXPECT_THAT(text, HasSubstr(id + ": " + name + " set, " + shown)) << controlId;
            EXPECT_THAT(text, HasSubstr(id + ": " + name + " init, " + shown)) << controlId;
        }
    }
}

// A unit with an empty category takes its input resistance, and its capacitance where given, from
// the definition, which holds them as text. Others keep the defaults of 1000000 ohms and 0.01 pF,
// including amps whose definition names an impedance.
TEST_F(GeneratedUnits, InputImpedanceComesFromPlainUnitsDefinitions)
{
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        SCOPED_TRACE(id);
        const json& info = definition(id).at("info");
        auto unit = create(id);
        auto& stereo = dynamic_cast<DspUnitBypassStereo&>(*unit);
        QuarneDebug::disableAllInfoCategories();
        if (info.at("acdCategory") == "" && info.contains("impedance")) {
            EXPECT_EQ(stereo.getDspUnitResistanceOhms(), std::stof(info.at("impedance").get<std::string>()));
            if (info.contains("capacitance")) {
                EXPECT_EQ(stereo.getDspUnitCapacitancePf(),
                          std::stof(info.at("capacitance").get<std::string>()));
            }
        } else {
            EXPECT_EQ(stereo.getDspUnitResistanceOhms(), 1000000.0f);
            EXPECT_EQ(stereo.getDspUnitCapacitancePf(), 0.01f);
        }
    }
}

// The typed accessors of one class, and what a load does to keys that the archive lacks.
TEST(GeneratedUnit, LoadInitialisesEveryOwnParameterAndKeepsMissingValues)
{
    ACD_KV30Brilliant amp("ACD_KV30Brilliant", kBlockSize, kSampleRate);
    EXPECT_EQ(amp.getVolume(), 0.5f);
    std::vector<float> trebleSeen;
    amp.getParameter("treble")->adoptObserver(
        new Observer<float>([&](const float& v) { trebleSeen.push_back(v); }));
    // Drops whatever the observer received while it was being attached, so the list later shows
    // the load alone.
    trebleSeen.clear();

    LogCapture log;
    QuarneDebug::enableAllInfoCategories();
    // The volume is written as an integer and must still arrive as 1.0f. The other keys are
    // missing.
    DspArchive archive(R"({"volume":1})");
    amp.load(archive);
    const std::string text = log.text();

    EXPECT_EQ(amp.getVolume(), 1.0f);
    EXPECT_EQ(amp.getTreble(), 0.5f);
    EXPECT_EQ(amp.getBass(), 0.5f);
    EXPECT_EQ(amp.getCut(), 0.5f);
    // A missing key still leads to one init with the current value, so observers are notified
    // exactly once and see 0.5 again.
    EXPECT_THAT(trebleSeen, ElementsAreArray({0.5f}));
    EXPECT_THAT(text, HasSubstr("ACD_KV30Brilliant: Volume init, 1.000000"));
    const auto trebleInit = text.find("ACD_KV30Brilliant: Treble init, 0.500000");
    ASSERT_NE(trebleInit, std::string::npos) << text;
    // The search runs backwards from the treble message, so it accepts a generic init message only
    // if it came earlier in the log.
    EXPECT_NE(text.rfind("Parameter: In Parameter::init", trebleInit), std::string::npos);
}

// A tempo-synchronised unit keeps the tempo, not the tap time, in a stored preset.
TEST(GeneratedUnit, TempoTakesThePlaceOfTheTapTime)
{
    ACD_EchoMachine delay("ACD_EchoMachine", kBlockSize, kSampleRate);
    QuarneDebug::disableAllInfoCategories();
    // The two values contradict each other: a tap time of 0.2 s would be 300 beats per minute at
    // one tap per beat. The tempo of 100 has to win.
    DspArchive archive(R"({"tapTimeBPM":100,"tapTime":0.2})");
    delay.load(archive);
    EXPECT_EQ(delay.getTapTimeBPM(), 100.0f);

    DspArchive out;
    delay.store(out);
    EXPECT_EQ(out.getDoc().at("tapTimeBPM"), 100.0f);
    // Storing the tap time beside the tempo would give a preset two sources for one value, so the
    // tempo is the one that remains.
    EXPECT_FALSE(out.getDoc().contains("tapTime"));
    EXPECT_FALSE(out.getDoc().contains("tapTimeBPMSeamless"));
}

} // namespace
