/*
 * Checks how a parameters model sorts a node's controls into held slots, sub-models and lists, and
 * what it then does with them: updates and device accounts coming in, requests going out, knob
 * pages, assignment lists, artwork and the QML view. Most tests take a model from make(), hand it
 * controls through setParameters and then look at the result with placeOf, objectOf and idsOf. The
 * artwork comes from one small JSON document, so the expected places, legends, spacings and page
 * sizes can be worked out from the text below. A model reference is good only until the next
 * make() on the same fixture, which is why loops fetch a new one in each round.
 */
#include "signal-chain/ParametersModel.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/MeterParameter.h"
#include "signal-chain/SicParameter.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/SplitMixParametersModel.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/tests/ParametersModelFixture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Units without artwork of their own take the placeholder's, whose controls all carry a legend: a legend
// shows that an object was made with the panel artwork.
constexpr const char* kDocument = R"json({
  "modules": {
    "ACD_PlaceholderBlock": { "parameters": {
      "x": 1, "y": 2, "horizontalSpacing": 3, "verticalSpacing": 4, "pageIndicatorOffset": 5,
      "layout": "grid2x4",
      "label": { "position": "below", "color": "blue", "font": "Sans", "size": 9, "inset": 1 },
      "controls": {
        "param": { "legend": "placeholder" }, "gain": { "legend": "gain" }, "hpf": { "legend": "hpf" },
        "lpf": { "legend": "lpf" }, "sicid": { "legend": "sicid" }, "outputlevel": { "legend": "outputlevel" },
        "outputLevel": { "legend": "outputLevel" }, "hpfcab2": { "legend": "hpfcab2" },
        "filter1type": { "legend": "filter1type" }, "gatePreset": { "legend": "gatePreset" },
        "mode": { "legend": "mode" } } } },
    "ACD_Labelled": { "parameters": {
      "x": 10, "y": 20, "horizontalSpacing": 30, "verticalSpacing": 40, "pageIndicatorOffset": 7,
      "label": { "position": "above", "color": "#ff0000", "font": "Serif", "size": 12, "style": "Bold",
                 "inset": 3 } } },
    "ACD_LabelledCase": { "parameters": { "label": { "position": "Above" } } },
    "ACD_Unlimited": { "parameters": { "layout": "unlimited" } },
    "ACD_NoRows": { "parameters": { "layout": "noRows" } },
    "ACD_MaxOnly": { "parameters": { "layout": "maxOnly3" } },
    "ACD_Pewtrel": { "parameters": { "order": ["drive", "bypass", "tone", "missing", "hpfcab2", "level",
                                                "gatePreset"] } },
    "ACD_Chorus": { "parameters": { "order": ["gain"] } }
  },
  "defaultKnobLayouts": {
    "grid2x4": { "rows": 2, "max": 4 },
    "unlimited": {},
    "noRows": { "rows": 0, "max": 4 },
    "maxOnly3": { "max": 3 }
  }
})json";

// GoogleTest builds a new object of this class for each test, so the recorded activations and the
// node model never leak from one test into another; within one test they do persist between calls
// of make().
class ParametersModelTest : public ::testing::Test, public ParametersModelFixture
{
protected:
    ParametersModelTest() : ParametersModelFixture(kDocument) {}
};

// Where the model put a control: a held slot, a sub-model or one of its lists.
std::string placeOf(ParametersModel& model, const std::string& id)
{
    // Collects every place instead of stopping at the first, so a control put in two places reads
    // as, say, cab1+regular and fails a comparison that a first-match search would pass.
    std::vector<std::string> places;
    const auto inList = [&id](const std::vector<zorv::ParameterId>& ids) {
        return std::count(ids.begin(), ids.end(), id);
    };
    // The slots are reached by getter and have no id list to search, so the id and a filled slot
    // together count as held. An id such as outputLevel with an empty slot falls through to the
    // other checks.
    if ((id == "bypass" && model.bypass() != nullptr) ||
        (id == "outputLevel" && model.ampLevel() != nullptr) ||
        (id == "gatePreset" && model.noiseGate() != nullptr)) {
        places.push_back("held");
    }
    if (model.irParametersModel()->containsParam(id)) {
        places.push_back("ir");
    }
    if (model.cab1ParametersModel()->containsParam(id)) {
        places.push_back("cab1");
    }
    if (model.cab2ParametersModel()->containsParam(id)) {
        places.push_back("cab2");
    }
    const std::pair<const char*, const std::vector<zorv::ParameterId>*> lists[] = {
        {"regular", &model.regularParametersIds()},
        {"slider", &model.sliderParametersIds()},
        {"separate", &model.separateParametersIds()},
        {"display", &model.displayParametersIds()}};
    // Adds the list's name once per occurrence, so an id entered twice in the regular list gives
    // regular+regular and a duplicate entry cannot hide.
    for (const auto& [name, ids] : lists) {
        for (auto n = inList(*ids); n > 0; --n) {
            places.push_back(name);
        }
    }
    std::string joined;
    for (const std::string& place : places) {
        joined += (joined.empty() ? "" : "+") + place;
    }
    return joined.empty() ? "nowhere" : joined;
}

// The object of a control wherever the model put it.
AbstractParameter* objectOf(ParametersModel& model, const std::string& id)
{
    // The bypass has to be asked for first, because parameterById gives null for it even when the
    // slot is filled.
    if (id == "bypass") {
        return model.bypass();
    }
    if (AbstractParameter* held = model.parameterById(id)) {
        return held;
    }
    // Catches listed objects that parameterById does not give out, such as a cabinet choice in the
    // regular list. The call to front() relies on one entry coming back per requested id, also for
    // an id in no list; such an entry casts to null and the search goes on to the sub-models.
    if (auto* listed = qobject_cast<AbstractParameter*>(model.parameters({id}).front().value<QObject*>())) {
        return listed;
    }
    if (AbstractParameter* ir = model.irParametersModel()->getParameter(id)) {
        return ir;
    }
    if (AbstractParameter* cab1 = model.cab1ParametersModel()->getParameter(id)) {
        return cab1;
    }
    // The last place to look, so an id found nowhere ends here and the caller has to be ready for
    // null.
    return model.cab2ParametersModel()->getParameter(id);
}

// An entry that holds no parameter object becomes the word null instead of being dropped, so the
// result keeps the length of the input and a missing object shows up at its position in a failed
// comparison.
Strings idsOf(const std::vector<QVariant>& objects)
{
    Strings ids;
    for (const QVariant& object : objects) {
        const auto* parameter = qobject_cast<AbstractParameter*>(object.value<QObject*>());
        ids.push_back(parameter != nullptr ? parameter->id() : "null");
    }
    return ids;
}

// Gives each id exactly once, so the expected place of each is a single word. The kinds of data
// are chosen on purpose: sicid is ordinary multi-choice data, and only its id can turn it into an
// impulse-response choice, while cabsim2enabled and mode are two-way and three-way switches that
// should end in the same class.
std::vector<zorv::ParameterData> everyKindOfControl()
{
    return {switchControl("bypass"),    knobControl("outputLevel"),
            multiControl("gatePreset"), knobControl("gain"),
            knobControl("hpf"),         knobControl("lpf"),
            multiControl("sicid"),      cabinetControl("cabsimid"),
            knobControl("hpfcab2"),     switchControl("cabsim2enabled"),
            sliderControl("level"),     meterControl("meter"),
            threeWayControl("mode"),    multiKnobControl("voice")};
}

TEST_F(ParametersModelTest, EachControlGoesToTheHeldSlotSubModelOrListItsIdAndTheNodeKindCallFor)
{
    struct Case
    {
        // A reference is enough here because the node kinds are inline constants that outlive the
        // table.
        const NodeKind& kind;
        // The places of hpf, lpf, sicid, cabsimid; every other control goes to the same place on every node.
        Strings places;
    };
    // The external and the dual cabinet have the same category and panel style, yet hpf goes to ir
    // on one and to cab1 on the other, so the unit must take part in the choice. The external
    // cabinet is also the mixed case: its filters live in the impulse-response sub-model while
    // cabsimid still goes to the first cabinet.
    const std::vector<Case> cases = {
        {kPedal, {"regular", "regular", "regular", "regular"}},
        {kAmp, {"cab1", "cab1", "regular", "cab1"}},
        {kIR, {"ir", "ir", "ir", "regular"}},
        {kExternalCab, {"ir", "ir", "ir", "cab1"}},
        {kDualCab, {"cab1", "cab1", "regular", "cab1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        ParametersModel& model = make(c.kind);
        model.setParameters(everyKindOfControl());

        // The ten ids whose place is the same on every node come first and the four that vary come
        // last, in the order of Case::places. The expected list is built by appending, so a new id
        // has to be added at the matching position in both.
        const Strings ids = {"bypass", "outputLevel", "gatePreset", "gain",  "hpfcab2", "cabsim2enabled",
                             "level",  "meter",       "mode",       "voice", "hpf",     "lpf",
                             "sicid",  "cabsimid"};
        Strings places;
        for (const std::string& id : ids) {
            places.push_back(placeOf(model, id));
            // The device's echo of a change reaches the object wherever it lives.
            EXPECT_EQ(model.anyParameterById(id), objectOf(model, id)) << id;
        }
        // An id the node does not have must give null, not the object of some other control.
        EXPECT_EQ(model.anyParameterById("nothing"), nullptr);
        Strings expected = {"held", "held",   "held",    "regular", "cab2",
                            "cab2", "slider", "display", "regular", "regular"};
        // For the amp this appends cab1, cab1, regular, cab1, which are the places of hpf, lpf,
        // sicid and cabsimid.
        expected.insert(expected.end(), c.places.begin(), c.places.end());
        EXPECT_EQ(places, expected);

        // The class follows the control data, and the id for the bypass and the impulse-response choice.
        EXPECT_NE(model.bypass(), nullptr);
        EXPECT_NE(model.ampLevel(), nullptr);
        EXPECT_NE(model.noiseGate(), nullptr);
        EXPECT_NE(qobject_cast<SwitchParameter*>(objectOf(model, "mode")), nullptr);
        EXPECT_NE(qobject_cast<SwitchParameter*>(objectOf(model, "cabsim2enabled")), nullptr);
        EXPECT_NE(qobject_cast<MultiParameter*>(objectOf(model, "voice")), nullptr);
        EXPECT_NE(qobject_cast<SliderParameter*>(objectOf(model, "level")), nullptr);
        EXPECT_NE(qobject_cast<MeterParameter*>(objectOf(model, "meter")), nullptr);
        EXPECT_NE(qobject_cast<CabinetParameter*>(objectOf(model, "cabsimid")), nullptr);
        EXPECT_NE(qobject_cast<SicParameter*>(objectOf(model, "sicid")), nullptr);
        // The two questions do not exclude each other. The cabinet answer follows the category
        // alone, so on the external cabinet hpf counts as a cabinet setting and as an
        // impulse-response parameter at once, though its object lives only in the latter
        // sub-model. On the pedal both answers are no.
        EXPECT_EQ(model.isCabinetSettingsParameter("hpf"),
                  c.kind.category == NodeCategory::ComboAmps || c.kind.category == NodeCategory::Cabinets);
        EXPECT_EQ(model.isIRParameter("hpf"), c.places[0] == "ir");
    }
}

TEST_F(ParametersModelTest, TheListsAreAnnouncedOnceFilledInAFixedOrderEvenWhenEmpty)
{
    // The empty round matters as much as the full one: a view that waits for the four signals
    // would otherwise keep the lists of an earlier node when the new one has no controls.
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "no controls" : "controls");
        ParametersModel& model = make(kPedal);
        std::vector<std::pair<std::string, Strings>> announced;
        const auto record = [&announced](const char* name) {
            // The ids are read while the signal is being delivered, so an announcement sent before
            // its list was filled would be recorded short and fail, even if the list were complete
            // by the end of the test.
            return [&announced, name](const std::vector<QVariant>& objects) {
                announced.emplace_back(name, idsOf(objects));
            };
        };
        // The connections have to exist before setParameters, since the announcements are made
        // during that call and a later listener would record nothing.
        QObject::connect(&model, &ParametersModel::regularParametersChanged, record("regular"));
        QObject::connect(&model, &ParametersModel::sliderParametersChanged, record("slider"));
        QObject::connect(&model, &ParametersModel::separateParametersChanged, record("separate"));
        QObject::connect(&model, &ParametersModel::displayParametersChanged, record("display"));

        model.setParameters(
            empty ? std::vector<zorv::ParameterData>{}
                  : std::vector<zorv::ParameterData>{knobControl("gain"), sliderControl("level"),
                                                     meterControl("meter"), knobControl("tone")});
        // A vector of pairs keeps the order and any repeats of the signals, which a map would
        // lose. In the full round the separate list is still announced, with nothing in it,
        // because none of the four controls belongs there.
        const std::vector<std::pair<std::string, Strings>> expected =
            empty ? std::vector<std::pair<std::string, Strings>>{{"regular", {}},
                                                                 {"slider", {}},
                                                                 {"separate", {}},
                                                                 {"display", {}}}
                  : std::vector<std::pair<std::string, Strings>>{{"regular", {"gain", "tone"}},
                                                                 {"slider", {"level"}},
                                                                 {"separate", {}},
                                                                 {"display", {"meter"}}};
        EXPECT_EQ(announced, expected);
        // Only regular controls fill pages: gain and tone fit on the first page of two rows by
        // four, and the slider and the meter do not count. No regular control means no page at
        // all, not one empty page.
        EXPECT_EQ(model.parameterPages(), empty ? 0 : 1);
    }
}

TEST_F(ParametersModelTest, TheHeldObjectsAreReachedThroughTheirGettersAndTheLevelsByTheirIds)
{
    ParametersModel& model = make(kPedal);
    model.setParameters({switchControl("bypass"), knobControl("outputLevel"), multiControl("gatePreset"),
                         knobControl("gain"), knobControl("outputlevel"), knobControl("leveldb"),
                         cabinetControl("cab")});

    // The bypass is reached only through its own getter, while the amp level and the noise gate
    // answer to both their getter and their id. Code that looks up all controls by id therefore
    // has to treat the bypass apart.
    EXPECT_NE(model.bypass(), nullptr);
    EXPECT_EQ(model.parameterById(std::string("bypass")), nullptr);
    EXPECT_EQ(model.parameterById(std::string("outputLevel")), model.ampLevel());
    EXPECT_EQ(model.parameterById(std::string("gatePreset")), model.noiseGate());
    EXPECT_EQ(model.parameterById(QStringLiteral("gain"))->getParameterId(), QStringLiteral("gain"));
    EXPECT_EQ(model.parameterById(QStringLiteral("nothing")), nullptr);
    // A cabinet choice is no regular parameter.
    EXPECT_EQ(model.parameterById(QStringLiteral("cab")), nullptr);
    ASSERT_NE(model.outputLevel(), nullptr);
    EXPECT_EQ(model.outputLevel()->getParameterId(), QStringLiteral("outputlevel"));
    // The ids outputlevel and outputLevel differ only in one capital letter and are two controls:
    // the first is a regular knob, the second the held amp level. Comparing ids without regard to
    // case would merge them.
    EXPECT_NE(model.outputLevel(), model.ampLevel());
    ASSERT_NE(model.parametricEqLevel(), nullptr);
    EXPECT_EQ(model.parametricEqLevel()->getParameterId(), QStringLiteral("leveldb"));
    EXPECT_EQ(idsOf(model.parameters({"gain", "leveldb"})), (Strings{"gain", "leveldb"}));

    // Clearing keeps the held objects; the views read them again only with a new model.
    model.clear();
    EXPECT_NE(model.bypass(), nullptr);
    EXPECT_NE(model.ampLevel(), nullptr);
    // Unlike the held objects, the listed ones are gone after clear(), from the id lists and from
    // the search by id, so a pointer to a regular control must not be kept across it.
    EXPECT_TRUE(model.regularParametersIds().empty());
    EXPECT_EQ(model.parameterById(QStringLiteral("gain")), nullptr);
}

TEST_F(ParametersModelTest, SomeUnitsShowSomeControlsApartFromTheirKnobPages)
{
    // A local kind, because this unit is needed only here; the cases keep a pointer to it, so it
    // has to be declared before them and live as long.
    const NodeKind compressor{"compressor", NodeCategory::Dynamics, "ACD_ZFQ1176", NodeUiModel::Pedal};
    // The expected places are those of ratio, metermode and preset. The pedal gets the same three
    // controls and keeps them all on its knob pages, which shows that the id alone does not set a
    // control apart.
    const std::vector<std::pair<const NodeKind*, Strings>> cases = {
        {&compressor, {"separate", "separate", "regular"}},
        {&kSynth, {"regular", "regular", "separate"}},
        {&kPedal, {"regular", "regular", "regular"}},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind->name);
        ParametersModel& model = make(*kind);
        model.setParameters({knobControl("ratio"), multiControl("metermode"), knobControl("preset")});
        EXPECT_EQ((Strings{placeOf(model, "ratio"), placeOf(model, "metermode"), placeOf(model, "preset")}),
                  expected);
    }
    // The question can also be asked without a model, by unit and id. The id is matched with its
    // case, and a unit without an entry sets nothing apart, not even an id that another unit does.
    EXPECT_TRUE(ParametersModel::isSeparateBlockParameter("ACD_VJQ800BQKCabIR", "hiboost"));
    EXPECT_FALSE(ParametersModel::isSeparateBlockParameter("ACD_VJQ800BQKCabIR", "HIBOOST"));
    EXPECT_FALSE(ParametersModel::isSeparateBlockParameter("ACD_Unlisted", "ratio"));
}

TEST_F(ParametersModelTest, AControlListedTwiceKeepsItsFirstObjectAndPlaceWhileAHeldSlotTakesTheLast)
{
    ParametersModel& model = make(kPedal);
    // The repeats are spread out so that place and object can be told apart: the second gain comes
    // after tone, so a model that replaced or moved the first would show another name or the order
    // tone, gain.
    model.setParameters({knobControl("gain", "First"), switchControl("bypass", false), knobControl("tone"),
                         knobControl("gain", "Second"), switchControl("bypass", true),
                         knobControl("hpfcab2", "First"), knobControl("hpfcab2", "Second")});

    EXPECT_EQ(model.regularParametersIds(), (Strings{"gain", "tone"}));
    EXPECT_EQ(model.parameterById(QStringLiteral("gain"))->getName(), QStringLiteral("First"));
    EXPECT_EQ(idsOf(model.regularParameters()), (Strings{"gain", "tone"}));
    ASSERT_NE(model.bypass(), nullptr);
    // The slot took the second bypass, which was on; had the first one stayed, this would read
    // off.
    EXPECT_TRUE(model.bypass()->isToggled());
    // The cabinet sub-model follows the rule of the lists and not that of the slots: the first
    // object of an id stays.
    const auto* hpf = qobject_cast<KnobParameter*>(model.cab2ParametersModel()->getParameter("hpfcab2"));
    ASSERT_NE(hpf, nullptr);
    EXPECT_EQ(hpf->getName(), QStringLiteral("First"));
}

TEST_F(ParametersModelTest, PanelArtworkIsLeftOutForTheAmpAndCabinetControlsExceptOnSomeKindsOfNode)
{
    struct Case
    {
        const NodeKind& kind;
        zorv::ParameterData control;
        bool panelAssets;
    };
    // The letters' case decides several rows. On the impulse response outputlevel goes without
    // artwork and outputLevel has it, while on the pedal it is the other way round. The amp drops
    // it for its filters, level, gate and second cabinet but keeps it for gain and sicid, and the
    // parametric EQ keeps it for all three of its controls.
    const std::vector<Case> cases = {
        {kIR, multiControl("sicid"), false},
        {kIR, knobControl("outputlevel"), false},
        {kIR, knobControl("hpf"), true},
        {kIR, knobControl("outputLevel"), true},
        {kIR, knobControl("hpfcab2"), true},
        {kExternalCab, knobControl("outputlevel"), false},
        {kExternalCab, knobControl("gain"), true},
        {kParametricEq, knobControl("outputLevel"), true},
        {kParametricEq, knobControl("hpfcab2"), true},
        {kParametricEq, multiControl("filter1type"), true},
        {kAmp, knobControl("hpf"), false},
        {kAmp, knobControl("outputLevel"), false},
        {kAmp, multiControl("gatePreset"), false},
        {kAmp, knobControl("hpfcab2"), false},
        {kAmp, knobControl("gain"), true},
        {kAmp, multiControl("sicid"), true},
        {kPedal, knobControl("hpf"), true},
        {kPedal, knobControl("outputLevel"), false},
        {kPedal, knobControl("outputlevel"), true},
        {kPedal, threeWayControl("mode"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.name) + " " + c.control.parameterId);
        ParametersModel& model = make(c.kind);
        // One control per model keeps the rows independent, so no other control can influence
        // where the tested one goes or how it is made.
        model.setParameters({c.control});
        // The legend is read through the base class that knobs and multi-choice controls share, so
        // one check serves all rows. An object of another family would make the cast null and end
        // the test at the assertion.
        const auto* parameter =
            qobject_cast<AbstractRegularParameter*>(objectOf(model, c.control.parameterId));
        ASSERT_NE(parameter, nullptr);
        // None of these units has a controls section in the document, so an object made with
        // artwork gets its legend from the placeholder block. An id missing there would read as
        // made without artwork, so a new row that expects true needs its id in that block.
        EXPECT_EQ(!parameter->getLegend().isEmpty(), c.panelAssets);
    }
}

TEST_F(ParametersModelTest, UnderThePlaceholderArtworkASliderIsAKnobAndItsUpdatesReachItAsKnobData)
{
    for (const bool placeholder : {false, true}) {
        SCOPED_TRACE(placeholder ? "placeholder" : "own artwork");
        ParametersModel& model = make(kPedal, GuitarGroupId{0}, "chorus", placeholder);
        model.setParameters({sliderControl("level")});
        EXPECT_EQ(placeOf(model, "level"), placeholder ? "regular" : "slider");
        // Knob and slider are both continuous parameters, so value, units and range can be checked
        // through one pointer in both rounds. The next check then tells the two classes apart.
        auto* parameter = qobject_cast<ContinuousParameter*>(objectOf(model, "level"));
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(qobject_cast<KnobParameter*>(parameter) != nullptr, placeholder);
        // These hold in both rounds: a slider turned into a knob keeps the text, unit and range of
        // the slider data it came from.
        EXPECT_EQ(parameter->getValue(), QStringLiteral("2.0"));
        EXPECT_EQ(parameter->getUnits(), QStringLiteral("dB"));
        EXPECT_EQ(parameter->getMaxPosition(), 10.0f);

        // The device knows nothing of the artwork and sends slider data in both rounds. When the
        // object is a knob, the model has to turn the data into knob data with the same text, 0.7
        // and dB before handing it on.
        const zorv::SliderDisplayData update{{"7.0", "7"}, 0.7f, "dB"};
        model.onParameterUpdateReceived(NodeId("chorus", GuitarGroupId{0}), "level", update, false);
        // Comparing the whole variant also checks which kind of data it holds: slider data with
        // equal contents would not equal the knob data expected under the placeholder.
        EXPECT_EQ(parameter->displayData(),
                  placeholder ? zorv::DisplayDataVariant(zorv::KnobDisplayData{{"7.0", "7"}, 0.7f, "dB"})
                              : zorv::DisplayDataVariant(update));
    }
}

TEST_F(ParametersModelTest, UpdatesReachTheObjectOfTheirIdWhereverItLives)
{
    struct Case
    {
        const NodeKind& kind;
        std::string id;
    };
    // Together the rows cover the first and second cabinet, the impulse-response sub-model, the
    // regular list and the held amp level. The id hpf appears three times because its place
    // depends on the node.
    const std::vector<Case> cases = {{kAmp, "hpf"},     {kIR, "hpf"},   {kPedal, "hpf"},
                                     {kAmp, "hpfcab2"}, {kAmp, "gain"}, {kAmp, "outputLevel"}};
    const zorv::KnobDisplayData update{{"8.0", "8.0"}, 0.8f, ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.name) + " " + c.id);
        ParametersModel& model = make(c.kind, MicGroupId{1}, "node");
        model.setParameters({knobControl(c.id), switchControl("bypass"), multiControl("gatePreset")});
        auto* knob = qobject_cast<KnobParameter*>(objectOf(model, c.id));
        ASSERT_NE(knob, nullptr);
        // The update has to carry the same id and group that make() was given, otherwise the model
        // drops it and the knob keeps its first text.
        model.onParameterUpdateReceived(NodeId("node", MicGroupId{1}), c.id, update, false);
        EXPECT_EQ(knob->displayData(), zorv::DisplayDataVariant(update));
    }

    // The held slots that are no knobs get their own model, because the loop above can only check
    // knob data. The amp level is left out here on purpose, so that the update for it further down
    // meets an empty slot.
    ParametersModel& model = make(kAmp, MicGroupId{1}, "node");
    model.setParameters({switchControl("bypass"), multiControl("gatePreset")});
    model.onParameterUpdateReceived(NodeId("node", MicGroupId{1}), "bypass",
                                    zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    EXPECT_TRUE(model.bypass()->isToggled());
    model.onParameterUpdateReceived(NodeId("node", MicGroupId{1}), "gatePreset",
                                    zorv::MultiDisplayData{{"High", ""}, 2}, false);
    EXPECT_EQ(model.noiseGate()->getSelectedIndex(), 2);
    // Without an amp level and for ids the node lacks, nothing happens.
    model.onParameterUpdateReceived(NodeId("node", MicGroupId{1}), "outputLevel", update, false);
    model.onParameterUpdateReceived(NodeId("node", MicGroupId{1}), "nothing", update, false);
}

// The device's refusal names no parameter, so it moves nothing by itself. The device's account of the
// preset, asked for after it, reaches every object of the node wherever it lives: a control changed here
// that it moves back says the device refused the change; a control it leaves, a flip the device took, and a
// control nobody changed here that it moves (the device's own panel did) say nothing.
TEST_F(ParametersModelTest, TheDevicesAccountAfterARefusalMarksOnlyTheControlsItMovesWhereverTheyLive)
{
    struct Case
    {
        const NodeKind& kind;
        std::string id;
    };
    const std::vector<Case> cases = {{kAmp, "hpf"},     {kIR, "hpf"},   {kPedal, "hpf"},
                                     {kAmp, "hpfcab2"}, {kAmp, "gain"}, {kAmp, "outputLevel"}};
    for (const Case& c : cases) {
        // Each place is tried with the flip taken and with the flip turned down, so a refused knob
        // and an accepted bypass in one account are seen not to affect each other.
        for (const bool bypassTaken : {true, false}) {
            SCOPED_TRACE(std::string(c.kind.name) + " " + c.id + (bypassTaken ? ", bypass taken" : ""));
            ParametersModel& model = make(c.kind, MicGroupId{1}, "node");
            // The order of this list is used again below, where the bypass is changed at index 2
            // and the choice at index 3, so a new control belongs at the end.
            const std::vector<zorv::ParameterData> loaded = {knobControl(c.id), knobControl("other"),
                                                             switchControl("bypass"), multiControl("choice")};
            model.setParameters(loaded);
            auto* refused = qobject_cast<KnobParameter*>(objectOf(model, c.id));
            auto* other = qobject_cast<KnobParameter*>(objectOf(model, "other"));
            auto* choice = qobject_cast<MultiParameter*>(objectOf(model, "choice"));
            ASSERT_NE(refused, nullptr);
            ASSERT_NE(other, nullptr);
            ASSERT_NE(choice, nullptr);
            BypassParameter* bypass = model.bypass();
            // The bypass reports a refusal by a signal, so the spy has to be in place before the
            // account is taken.
            QSignalSpy bypassRefused(bypass, &BypassParameter::refused);
            // The starting positions are read from the objects, so the later checks ask for a
            // return to the loaded state and do not depend on numbers repeated here.
            const float before = refused->getPosition();
            const float otherBefore = other->getPosition();

            refused->setPosition(before + 5.0f);
            bypass->setToggledState(true);
            // The flip is first confirmed as on. The account then either agrees with it or takes
            // it back, so in the second case a value the device had already reported still has to
            // be reverted.
            model.onParameterUpdateReceived(NodeId("node", MicGroupId{1}), "bypass",
                                            zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, true);
            ASSERT_TRUE(bypass->isToggled());

            // The device holds the preset as loaded, the flip as the case may be.
            // The device's panel moved the choice meanwhile.
            std::vector<zorv::ParameterData> account = loaded;
            // std::get throws when the entry holds another kind of data, so a changed order in the
            // loaded list fails here at once and does not quietly alter the wrong control.
            std::get<zorv::TwoPositionSwitchControlData>(account[2].controlData).displayData =
                zorv::TwoPositionSwitchDisplayData{{bypassTaken ? "On" : "Off", ""}, bypassTaken};
            std::get<zorv::MultiControlData>(account[3].controlData).displayData = {{"High", ""}, 2};
            // The second argument names the controls changed here, the knob and the bypass. The
            // choice is not among them, so moving it from Low to High is taken as news from the
            // device and not as a refusal.
            model.takeDeviceAccount(account, {c.id, "bypass"});

            // The knob was moved by 5 and the account still holds its loaded value, so it goes
            // back and is marked. The other knob was neither changed nor moved and must come
            // through with the same position and no mark.
            EXPECT_EQ(refused->getPosition(), before);
            EXPECT_TRUE(refused->isRefused());
            EXPECT_EQ(other->getPosition(), otherBefore);
            EXPECT_FALSE(other->isRefused());
            EXPECT_EQ(choice->getSelectedIndex(), 2) << "the device's value";
            EXPECT_FALSE(choice->isRefused()) << "nobody changed it here";
            EXPECT_EQ(bypass->isToggled(), bypassTaken);
            // With the flip taken, the account says on and the bypass is on already, so nothing
            // moves and no refusal is signalled. With the flip turned down, it goes from on to off
            // and signals exactly once.
            EXPECT_EQ(bypassRefused.count(), bypassTaken ? 0 : 1);
            // In both rounds the account settles the question of the bypass, so no change is left
            // waiting for an answer.
            EXPECT_FALSE(bypass->isUnreported());
        }
    }
}

TEST_F(ParametersModelTest, TheNodeIdAndGroupPickTheUpdatesAndFollowANewIdIntoTheRequests)
{
    ParametersModel& model = make(kPedal, GuitarGroupId{1}, "chorus");
    model.setParameters({knobControl("gain")});
    auto* knob = qobject_cast<KnobParameter*>(objectOf(model, "gain"));
    ASSERT_NE(knob, nullptr);
    std::vector<std::pair<QString, std::string>> requests;
    // Records the node as text together with the parameter, so both the group and the id that go
    // into a request can be checked.
    QObject::connect(
        &model, &ParametersModel::paramUpdateRequested,
        [&requests](const NodeId& node, const zorv::ParameterId& id, const zorv::DisplayDataVariant&) {
            requests.emplace_back(QString(node), id);
        });
    // The text of the last update the knob took.
    const auto shown = [knob] {
        return std::get<zorv::KnobDisplayData>(knob->displayData()).displayValue.name32;
    };
    const auto update = [&model](const NodeId& node, const std::string& text) {
        model.onParameterUpdateReceived(node, "gain", zorv::KnobDisplayData{{text, text}, 0.5f, ""}, false);
    };

    // Each of these updates differs from the node in one respect: the number of the group, its
    // kind or the node id. All have to be ignored, since an equal node id may occur in another
    // group.
    update(NodeId("chorus", GuitarGroupId{2}), "other group");
    update(NodeId("chorus", MicGroupId{1}), "other kind of group");
    update(NodeId("flanger", GuitarGroupId{1}), "other node");
    EXPECT_EQ(shown(), "1.0");
    update(NodeId("chorus", GuitarGroupId{1}), "5.0");
    EXPECT_EQ(shown(), "5.0");
    knob->setPosition(3.0f);

    // The model takes a new identity while its controls stay. The same knob object has to follow,
    // without a new setParameters, both in the updates it accepts and in the requests it sends.
    model.setIdentificationData(MicGroupId{0}, "chorus2", kPedal.unit, false);
    EXPECT_EQ(knob->quarneId(), kPedal.unit);
    // The old identity must stop working at once, so the text stays at 5.0 until an update with
    // the new one arrives.
    update(NodeId("chorus", GuitarGroupId{1}), "old id");
    EXPECT_EQ(shown(), "5.0");
    update(NodeId("chorus2", MicGroupId{0}), "6.0");
    EXPECT_EQ(shown(), "6.0");
    knob->setPosition(2.0f);
    // Groups count from zero in the code and from one in the text, so GuitarGroupId{1} gives G2
    // and MicGroupId{0} gives M1. The updates from the device add no request of their own: only
    // the two moves of the knob do.
    EXPECT_EQ(requests, (std::vector<std::pair<QString, std::string>>{
                            {QStringLiteral("G2$chorus"), "gain"}, {QStringLiteral("M1$chorus2"), "gain"}}));
}

TEST_F(ParametersModelTest, ASplitOrMixPointShowsItsVisibleControlsAsOneKnobPage)
{
    ParametersModel& model = make({"split", NodeCategory::OneInTwoOut, "split1", NodeUiModel::Splitter},
                                  SplitMixGroupId{}, "split1");
    // QSignalSpy can store an argument only if its type is known to the meta-type system, so this
    // has to run before the spies are built. Without it the ids could not be read back from the
    // recorded signal.
    qRegisterMetaType<std::vector<QVariant>>("std::vector<QVariant>");
    QSignalSpy regular(&model, &ParametersModel::regularParametersChanged);
    QSignalSpy slider(&model, &ParametersModel::sliderParametersChanged);
    QSignalSpy separate(&model, &ParametersModel::separateParametersChanged);
    QSignalSpy display(&model, &ParametersModel::displayParametersChanged);
    std::vector<std::string> requested;
    QObject::connect(
        &model, &ParametersModel::paramUpdateRequested,
        [&requested](const NodeId& node, const zorv::ParameterId& id, const zorv::DisplayDataVariant&) {
            requested.push_back(QString(node).toStdString() + " " + id);
        });

    // Wraps the ordinary test controls in the record type of split and mix points, so the same
    // helpers serve both overloads of setParameters.
    const auto splitMix = [](const zorv::ParameterData& control) {
        return zorv::SplitMixParameterData{control.parameterId, control.controlData};
    };
    // Mixes what should be shown with what should not: levelA comes twice, and mainLevel, toneA
    // and xoverFreq are left out of the result. The bypass comes as slider data, to show that on
    // such a node this id gets an ordinary place on the page and not the held slot.
    model.setParameters(std::vector<zorv::SplitMixParameterData>{
        splitMix(knobControl("levelA", "First")), splitMix(knobControl("mainLevel")),
        splitMix(knobControl("panA")), splitMix(multiControl("toneA")),
        splitMix(knobControl("levelA", "Second")), splitMix(sliderControl("bypass")),
        splitMix(meterControl("xoverFreq"))});

    EXPECT_EQ(model.regularParametersIds(), (Strings{"levelA", "panA", "bypass"}));
    EXPECT_EQ(model.parameterById(QStringLiteral("levelA"))->getName(), QStringLiteral("First"));
    EXPECT_EQ(model.parameterById(QStringLiteral("mainLevel")), nullptr);
    EXPECT_EQ(model.bypass(), nullptr);
    // Asserted, because the next check reads the first recorded signal and would go out of range
    // without one.
    ASSERT_EQ(regular.count(), 1);
    EXPECT_EQ(idsOf(regular.at(0).at(0).value<std::vector<QVariant>>()),
              (Strings{"levelA", "panA", "bypass"}));
    // On these nodes only the regular list is announced, whereas an ordinary node announces all
    // four lists even when they are empty.
    EXPECT_EQ(slider.count() + separate.count() + display.count(), 0);

    qobject_cast<KnobParameter*>(model.parameterById(QStringLiteral("panA")))->setPosition(4.0f);
    // The group of a split or mix point has no number, so the text before the dollar sign is the
    // bare word SplitMix.
    EXPECT_EQ(requested, Strings{"SplitMix$split1 panA"});
    const zorv::KnobDisplayData update{{"L20", "L20"}, 0.3f, ""};
    model.onParameterUpdateReceived(NodeId("split1", SplitMixGroupId{}), "panA", update, false);
    EXPECT_EQ(model.parameterById(QStringLiteral("panA"))->displayData(), zorv::DisplayDataVariant(update));
}

TEST_F(ParametersModelTest, TheKnobPagesFollowTheLayoutOfTheNodesArtwork)
{
    struct Case
    {
        const char* unit;
        int knobs;
        int perRow;
        int perPage;
        int pages;
        // The pages before the first and after the last are asked for as well and must report no
        // rows, so a view may ask without checking the range first.
        std::vector<int> rowsOnPages; // pages -1, 0, 1, 2
        // Rows as (page, row) and the knob numbers they hold.
        std::vector<std::pair<std::pair<int, int>, std::vector<int>>> rows;
    };
    // With 4 knobs per row and 2 rows a page holds 8, so 10 knobs need 2 pages, and the second has
    // one row with knobs 8 and 9. Exactly 8 knobs make 1 page, without an empty one behind it.
    // With 3 per row and no limit on rows, 7 knobs make one page of 3 rows, the last holding knob
    // 6. A layout of 0 rows holds 0 per page and shows nothing, even with 10 knobs.
    const std::vector<Case> cases = {
        {"ACD_Chorus",
         10,
         4,
         8,
         2,
         {0, 2, 1, 0},
         {{{0, 0}, {0, 1, 2, 3}},
          {{0, 1}, {4, 5, 6, 7}},
          {{1, 0}, {8, 9}},
          {{0, 2}, {}},
          {{1, 1}, {}},
          {{2, 0}, {}},
          {{-1, 0}, {}},
          {{0, -1}, {}}}},
        {"ACD_Chorus", 8, 4, 8, 1, {0, 2, 0, 0}, {{{0, 1}, {4, 5, 6, 7}}, {{1, 0}, {}}}},
        {"ACD_Chorus", 0, 4, 8, 0, {0, 0, 0, 0}, {{{0, 0}, {}}}},
        {"ACD_Unlimited",
         10,
         INT_MAX,
         INT_MAX,
         1,
         {0, 1, 0, 0},
         {{{0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {{0, 1}, {}}, {{1, 0}, {}}}},
        {"ACD_MaxOnly", 7, 3, INT_MAX, 1, {0, 3, 0, 0}, {{{0, 2}, {6}}, {{0, 3}, {}}, {{1, 0}, {}}}},
        {"ACD_NoRows", 10, 4, 0, 0, {0, 0, 0, 0}, {{{0, 0}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " with " + std::to_string(c.knobs) + " knobs");
        // Only the unit differs between the cases, because it selects the artwork and with it the
        // layout. ACD_Chorus names no layout, so it gets the grid of the placeholder block.
        ParametersModel& model = make({"pedal", NodeCategory::Modulation, c.unit, NodeUiModel::Pedal});
        std::vector<zorv::ParameterData> controls;
        for (int knob = 0; knob < c.knobs; ++knob) {
            controls.push_back(knobControl("k" + std::to_string(knob)));
        }
        model.setParameters(controls);
        EXPECT_EQ(model.knobsPerRow(), c.perRow);
        EXPECT_EQ(model.knobsPerPage(), c.perPage);
        EXPECT_EQ(model.parameterPages(), c.pages);
        EXPECT_EQ((std::vector<int>{model.parameterRowsOnPage(-1), model.parameterRowsOnPage(0),
                                    model.parameterRowsOnPage(1), model.parameterRowsOnPage(2)}),
                  c.rowsOnPages);
        // A row or page out of range must give an empty row, so its knob list in the table is
        // empty and the expected ids are too.
        for (const auto& [at, knobs] : c.rows) {
            Strings expected;
            for (const int knob : knobs) {
                expected.push_back("k" + std::to_string(knob));
            }
            EXPECT_EQ(idsOf(model.parameterRow(at.first, at.second)), expected)
                << "page " << at.first << " row " << at.second;
        }
    }
}

TEST_F(ParametersModelTest, TheAssignmentListsOfferTheKnobsAndSlidersInTheOrderOfTheNodesKind)
{
    const std::vector<zorv::ParameterData> controls = {
        knobControl("k1"),          knobControl("preset"),      sliderControl("s1"),  multiControl("m1"),
        knobControl("outputLevel"), multiControl("gatePreset"), meterControl("meter")};
    // Has the same category and unit as the synth pedal, so any difference between the two results
    // comes from the panel style alone.
    const NodeKind synthAsPedal{"synth unit drawn as a pedal", NodeCategory::Synth, "ACD_GuitarSynth",
                                NodeUiModel::Pedal};
    // Drawn as a pedal, the lists run regular, separate, slider and then the held level, so preset
    // stands between the regular controls and s1. Drawn as a synth pedal, the separate and slider
    // controls come before the regular ones, and preset is missing from the first list. The
    // choices m1 and gatePreset appear only in the second list, and the meter in neither.
    const std::vector<std::tuple<const NodeKind*, Strings, Strings>> cases = {
        {&kSynth, {"s1", "k1", "outputLevel"}, {"preset", "s1", "k1", "m1", "outputLevel", "gatePreset"}},
        {&synthAsPedal,
         {"k1", "preset", "s1", "outputLevel"},
         {"k1", "m1", "preset", "s1", "outputLevel", "gatePreset"}},
    };
    for (const auto& [kind, expAssignments, changeAssignments] : cases) {
        SCOPED_TRACE(kind->name);
        ParametersModel& model = make(*kind);
        model.setParameters(controls);
        EXPECT_EQ(idsOf(model.expAssignmentParameters()), expAssignments);
        EXPECT_EQ(idsOf(model.paramChangeAssignmentParameters()), changeAssignments);
    }

    // Without the held objects the lists simply end sooner.
    ParametersModel& bare = make(kPedal);
    bare.setParameters({multiControl("m1"), knobControl("k1")});
    // With no sliders and no held level or gate, the result must hold no null entry in their
    // place, which idsOf would show as the word null.
    EXPECT_EQ(idsOf(bare.expAssignmentParameters()), Strings{"k1"});
    EXPECT_EQ(idsOf(bare.paramChangeAssignmentParameters()), (Strings{"m1", "k1"}));
}

TEST_F(ParametersModelTest, SomeUnitsOrderTheirFrontPanelKnobsByTheirArtworksList)
{
    const NodeKind pewtrel{"pewtrel", NodeCategory::Modulation, "ACD_Pewtrel", NodeUiModel::Pedal};
    // The order list of this artwork names drive, bypass, tone, missing, hpfcab2, level and
    // gatePreset. Of these the bypass is held, hpfcab2 lives in the second cabinet and missing has
    // no control, which leaves drive, tone and level. The knob extra is on the node but not in the
    // list, so it is left out too.
    const std::vector<zorv::ParameterData> controls = {knobControl("level"),    knobControl("tone"),
                                                       knobControl("drive"),    knobControl("hpfcab2"),
                                                       switchControl("bypass"), knobControl("extra")};
    // The order is the same with the placeholder's artwork, although that block has no order list,
    // so it has to come from the unit's own entry.
    for (const bool placeholder : {false, true}) {
        ParametersModel& model = make(pewtrel, GuitarGroupId{0}, "pewtrel", placeholder);
        model.setParameters(controls);
        EXPECT_EQ(model.customFrontPanelParametersOrder(), (Strings{"drive", "tone", "level"}));
    }
    ParametersModel& gated = make(pewtrel);
    std::vector<zorv::ParameterData> withGate = controls;
    // The noise gate is held like the bypass, yet it takes its place in the order once the node
    // has one. Without it, as above, its entry in the list is skipped.
    withGate.push_back(multiControl("gatePreset"));
    gated.setParameters(withGate);
    EXPECT_EQ(gated.customFrontPanelParametersOrder(), (Strings{"drive", "tone", "level", "gatePreset"}));

    // Another unit keeps the control order even with an order list in its artwork.
    ParametersModel& chorus = make(kPedal);
    chorus.setParameters({knobControl("gain"), multiControl("gatePreset")});
    EXPECT_TRUE(chorus.customFrontPanelParametersOrder().empty());
}

TEST_F(ParametersModelTest, TheDisplayParametersAreActivatedInOrderWithTheNodesDeviceGroup)
{
    ParametersModel& model = make(kPedal, GuitarGroupId{2}, "chorus");
    // The knob between the two meters must not be activated, and the meters have to keep their
    // order around it.
    model.setParameters({meterControl("m1"), knobControl("gain"), meterControl("m2")});
    model.activateAllDisplayParameters();
    // Asserted, because the loop below reads by index and fewer activations would take it past the
    // end.
    ASSERT_EQ(mManager.activations.size(), 2u);
    const std::vector<std::string> ids = {"m1", "m2"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& activation = mManager.activations[i];
        // The device counts its groups from one, so GuitarGroupId{2} is G3. The node id goes out
        // bare, without the group in front that its text form carries.
        EXPECT_EQ(activation.group, zorv::GroupId::G3);
        EXPECT_EQ(activation.nodeId, "chorus");
        EXPECT_EQ(activation.parameterId, ids[i]);
        EXPECT_EQ(activation.data, objectOf(model, ids[i])->displayData());
    }

    // The manager belongs to the fixture and keeps its records when the model is replaced, so the
    // two activations above would otherwise be counted again below.
    mManager.activations.clear();
    ParametersModel& mic = make(kPedal, MicGroupId{3}, "chorus");
    mic.setParameters({meterControl("m1")});
    mic.activateAllDisplayParameters();
    ASSERT_EQ(mManager.activations.size(), 1u);
    EXPECT_EQ(mManager.activations[0].group, zorv::GroupId::M4);
}

TEST_F(ParametersModelTest, TheLayoutAndLabelComeFromTheArtworkAndAnnounceOnlyWhatChanges)
{
    ParametersModel& model = make({"labelled", NodeCategory::Modulation, "ACD_Labelled", NodeUiModel::Pedal});
    // References are kept on purpose: the checks after the change of artwork read the same two
    // objects, so the model has to update them in place. A view bound to them would otherwise go
    // on showing the old ones.
    const ParametersLayout& layout = *model.layout();
    const ParameterLabel& label = *model.label();
    EXPECT_EQ(
        (std::vector<int>{layout.x(), layout.y(), layout.horizontalSpacing(), layout.verticalSpacing()}),
        (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(model.pageIndicatorOffset(), 7);
    // This unit has a spacing and a label of its own but names no layout, so the layout alone
    // comes from the placeholder block.
    EXPECT_EQ(model.layoutType(), QStringLiteral("grid2x4"));
    EXPECT_EQ(label.position(), ParameterLabel::TopPosition);
    EXPECT_EQ(label.inset(), 3);
    // The document says nothing about shadow, upper case or italics, so these values are the
    // label's own defaults.
    EXPECT_EQ(label.shadowSamples(), 25);
    EXPECT_EQ(label.font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(label.font().pixelSize(), 12);
    EXPECT_EQ(label.font().styleName(), QStringLiteral("Bold"));
    EXPECT_FALSE(label.font().italic());
    EXPECT_EQ(label.color(), QColor(255, 0, 0));
    EXPECT_EQ(label.shadowColor(), QColor(80, 80, 80));
    EXPECT_FALSE(label.shadowEnabled());
    EXPECT_TRUE(label.uppercase());

    std::vector<std::string> announced;
    const auto note = [&announced](const char* name) {
        return [&announced, name] { announced.push_back(name); };
    };
    QObject::connect(&layout, &ParametersLayout::xChanged, note("x"));
    QObject::connect(&layout, &ParametersLayout::yChanged, note("y"));
    QObject::connect(&layout, &ParametersLayout::horizontalSpacingChanged, note("horizontal"));
    QObject::connect(&layout, &ParametersLayout::verticalSpacingChanged, note("vertical"));
    QObject::connect(&label, &ParameterLabel::positionChanged, note("position"));
    QObject::connect(&label, &ParameterLabel::insetChanged, note("inset"));
    QObject::connect(&label, &ParameterLabel::shadowSamplesChanged, note("shadowSamples"));
    QObject::connect(&label, &ParameterLabel::fontChanged, note("font"));
    QObject::connect(&label, &ParameterLabel::colorChanged, note("color"));
    QObject::connect(&label, &ParameterLabel::shadowColorChanged, note("shadowColor"));
    QObject::connect(&label, &ParameterLabel::shadowEnabledChanged, note("shadowEnabled"));
    QObject::connect(&label, &ParameterLabel::uppercaseChanged, note("uppercase"));

    // Only the node id changes and the unit stays, so the artwork gives the same values and no
    // signal may be sent. Views would otherwise redraw for nothing.
    model.setIdentificationData(GuitarGroupId{0}, "other", "ACD_Labelled", false);
    EXPECT_EQ(announced, Strings());

    // The placeholder flag draws the node with the placeholder's artwork.
    model.setIdentificationData(GuitarGroupId{0}, "other", "ACD_Labelled", true);
    // Lists just the properties whose values differ between the two blocks, once each. Shadow and
    // upper case keep their defaults under both, so they stay silent. The font counts as one
    // property even though family, size and style all change.
    EXPECT_EQ(announced, (Strings{"x", "y", "horizontal", "vertical", "position", "inset", "font", "color"}));
    EXPECT_EQ(
        (std::vector<int>{layout.x(), layout.y(), layout.horizontalSpacing(), layout.verticalSpacing()}),
        (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(model.pageIndicatorOffset(), 5);
    EXPECT_EQ(label.position(), ParameterLabel::BottomPosition);
    EXPECT_EQ(label.color(), QColor(Qt::blue));
    EXPECT_EQ(label.font().family(), QStringLiteral("Sans"));
    EXPECT_EQ(label.font().pixelSize(), 9);

    // The position word is compared exactly; the label falls back key by key to the placeholder's.
    ParametersModel& cased =
        make({"cased", NodeCategory::Modulation, "ACD_LabelledCase", NodeUiModel::Pedal});
    // The unit says Above with a capital, which does not match the known word, so the label stays
    // below the knob. The inset is missing from its block and is taken as 1 from the
    // placeholder's.
    EXPECT_EQ(cased.label()->position(), ParameterLabel::BottomPosition);
    EXPECT_EQ(cased.label()->inset(), 1);
}

TEST_F(ParametersModelTest, ALabelWithoutSizeOrKnownColourKeepsTheDefaultsWithoutWarnings)
{
    // A fixture with its own document, because the shared one has a placeholder block that would
    // fill in the missing size and colour. Here there is nothing to fall back to.
    ParametersModelFixture bare(R"json({
      "modules": { "ACD_Plain": { "parameters": { "label": { "color": "no such colour", "font": "Serif" } } } },
      "defaultKnobLayouts": {}
    })json");
    ParametersModel& model = bare.make({"plain", NodeCategory::Modulation, "ACD_Plain", NodeUiModel::Pedal});
    EXPECT_FALSE(model.label()->color().isValid());
    EXPECT_EQ(model.label()->font().family(), QStringLiteral("Serif"));
    // Compared with a fresh QFont and not with a number, because the default depends on the
    // platform. QFont warns about a pixel size of zero or less, so a missing size must not be
    // passed on to it.
    EXPECT_EQ(model.label()->font().pixelSize(), QFont().pixelSize());
    EXPECT_EQ(model.label()->position(), ParameterLabel::BottomPosition);
    EXPECT_EQ(model.layoutType(), QString());
    // No layout is defined and no control was set, so there is nothing to page and the answer is
    // 0.
    EXPECT_EQ(model.parameterPages(), 0);
}

TEST(SplitMixParametersModelTest, TheLevelAndPanKnobsAreFoundByIdAndTheFirstObjectOfAnIdStays)
{
    ParametersModelFixture fixture(kDocument);
    // The parameters get a pointer to this object, so it is declared before the model that owns
    // them and is destroyed after it.
    IdentificationData identification{NodeId("split1", SplitMixGroupId{}), "split1"};
    const auto make = [&](const zorv::ParameterData& control) -> std::unique_ptr<AbstractParameter> {
        const ParameterServiceData service{&identification, &fixture.mAssets.get(), nullptr,
                                           control.parameterId, false};
        // Handles the two kinds this test needs. Anything that is not knob data is taken as a
        // multi-choice control, and std::get throws if it is something else.
        if (const auto* knob = std::get_if<zorv::KnobControlData>(&control.controlData)) {
            return std::make_unique<KnobParameter>(service, *knob, fixture.mManager, fixture.mTranslator,
                                                   true);
        }
        return std::make_unique<MultiParameter>(
            service, std::get<zorv::MultiControlData>(control.controlData), fixture.mTranslator, true);
    };

    SplitMixParametersModel model;
    EXPECT_EQ(model.getLevelA(), nullptr);
    model.addParameter("levelA", make(knobControl("levelA", "First")));
    auto second = make(knobControl("levelA", "Second"));
    // A QPointer becomes null when its object is deleted. It is taken before the move, so it can
    // show that the model destroys a rejected duplicate at once and does not keep it somewhere out
    // of sight.
    QPointer<AbstractParameter> secondLevel = second.get();
    model.addParameter("levelA", std::move(second));
    EXPECT_TRUE(secondLevel.isNull());
    model.addParameter("panA", make(knobControl("panA")));
    model.addParameter("levelB", make(multiControl("levelB")));
    // A null object must not create an entry, otherwise containsParam would say yes for a control
    // that cannot be used.
    model.addParameter("panB", nullptr);

    ASSERT_NE(model.getLevelA(), nullptr);
    EXPECT_EQ(model.getLevelA()->getName(), QStringLiteral("First"));
    EXPECT_NE(model.getPanA(), nullptr);
    // The control is stored under its id, as the check below shows, but the getter promises a knob
    // and so gives null for a multi-choice object. Callers have to allow for null even when the id
    // is there.
    EXPECT_EQ(model.getLevelB(), nullptr) << "not a knob";
    EXPECT_TRUE(model.containsParam("levelB"));
    EXPECT_FALSE(model.containsParam("panB"));
    // The same knob has to be readable as a Qt property, since that is how QML reaches it.
    EXPECT_EQ(model.property("panA").value<KnobParameter*>(), model.getPanA());

    const zorv::KnobDisplayData update{{"-3.0", "-3"}, 0.4f, "dB"};
    model.handleUpdate("levelA", update, true);
    // An update for an id that was never added is dropped without effect.
    model.handleUpdate("missing", zorv::KnobDisplayData{}, false);
    EXPECT_EQ(model.getLevelA()->displayData(), zorv::DisplayDataVariant(update));
}

TEST_F(ParametersModelTest, TheViewsReadTheModelButCreateNoneOfItsTypes)
{
    // The types have to be registered before the engine compiles a document that imports them,
    // otherwise the import and the typed properties below fail.
    registerParametersModelQmlTypes();
    registerIRParametersModelQmlType();
    registerChoiceParameterQmlTypes();
    registerParameterQmlTypes();
    ParametersModel& model = make(kAmp);
    // On the amp hpf goes to the first cabinet and the bypass to its slot, which leaves gain and
    // tone as regular parameters: two of them, with tone at index 1.
    model.setParameters(
        {switchControl("bypass"), knobControl("gain"), knobControl("hpf"), knobControl("tone")});

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("parametersModel"), &model);
    QQmlComponent component(&engine);
    // Each property reads one thing a view needs, and the typed ones also show that the type is
    // known to QML under that name. If one of them does not resolve, the component fails to
    // compile, or its property ends with a value the checks below do not expect.
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.Parameters 1.0
        QtObject {
            property ParametersModel model: parametersModel
            property ParametersLayout layout: parametersModel.layout
            property ParameterLabel label: parametersModel.label
            property SplitMixParametersModel splitMix: null
            property int regularCount: parametersModel.regularParameters.length
            property string secondId: parametersModel.regularParameters[1].parameterId
            property bool bypassed: parametersModel.bypass.toggled
            property bool lowCut: parametersModel.cab1ParametersModel.lowCutFilter !== null
            property string toneName: parametersModel.parameterById("tone").name
            property bool noBypass: parametersModel.parameterById("bypass") === null
            property int pages: parametersModel.parameterPages
            property int bottom: ParameterLabel.BottomPosition
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    // The error text of the component goes into the failure message, because a null object alone
    // does not tell which line of the QML was wrong.
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("regularCount").toInt(), 2);
    EXPECT_EQ(object->property("secondId").toString(), QStringLiteral("tone"));
    EXPECT_FALSE(object->property("bypassed").toBool());
    EXPECT_TRUE(object->property("lowCut").toBool());
    EXPECT_EQ(object->property("pages").toInt(), 1);
    EXPECT_EQ(object->property("toneName").toString(), QStringLiteral("Knob"));
    EXPECT_TRUE(object->property("noBypass").toBool());
    EXPECT_EQ(object->property("bottom").toInt(), 1);
    // The QML object goes first, so that what is checked next is the state of the native objects
    // after their view is gone.
    object.reset();
    // The engine never took the native objects.
    EXPECT_NE(model.layout(), nullptr);
    // An object the engine owned could be deleted by its garbage collector while the model still
    // holds it, so the ownership has to stay on the C++ side.
    EXPECT_EQ(QQmlEngine::objectOwnership(model.bypass()), QQmlEngine::CppOwnership);

    // A type that was not registered at all would give an error here too. The component above
    // rules that out, since it uses the same four names as property types, so the error has to
    // come from the attempt to create one.
    for (const char* type :
         {"ParametersModel", "ParametersLayout", "ParameterLabel", "SplitMixParametersModel"}) {
        QQmlComponent creating(&engine);
        creating.setData(QByteArray("import com.quarne.Parameters 1.0\n") + type + " {}", QUrl());
        EXPECT_TRUE(creating.isError()) << type;
    }
}

} // namespace
