/*
 * Checks how a node model classifies the unit it holds. The tests set unit id, category and panel
 * style directly and read the resulting predicates, mostly through the meta-object system as QML
 * would, against tables of expected values. Others look up categories in a map that stands in for
 * the device's unit list, and turn style names into panel styles, including the warnings logged
 * when either finds no match. The signals are examined too: their names, and that the plain
 * setters leave them silent.
 */
#include "signal-chain/NodeUiModel.h"

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/INodeInfoProvider.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/AssetsProvider.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The device's unit list, held as a plain map.
class MapNodeInfo : public INodeInfoProvider
{
public:
    // Filled by the tests that look up categories; left empty, every lookup throws.
    std::map<NodeCategory, std::vector<std::string>> units;

    const std::map<NodeCategory, std::vector<std::string>>& getAvailableNodeTypes() const override
    {
        return units;
    }
    // Searches the lists in the order of the categories, so a unit listed twice gets the category
    // that comes first in the map.
    NodeCategory categoryForQuarneId(const std::string& quarneId) const override
    {
        for (const auto& [category, ids] : units) {
            for (const auto& id : ids) {
                if (id == quarneId) {
                    return category;
                }
            }
        }
        // The test of an unlisted unit expects exactly this text in the log, so the two have to
        // change together.
        throw std::runtime_error("Could not find category for node: " + quarneId);
    }
    // The names stay empty because the tests here compare ids, categories and styles only.
    zorv::DisplayNames getDisplayNames(const std::string& /*quarneId*/) const override { return {}; }
};

using Style = NodeUiModel::PanelStyle;

// Every predicate property, in one comparable record.
struct Kinds
{
    // The order of the fields is a contract: kindsOf and the rows of the case table fill them by
    // position. A new field needs a place in both, and also in the comparison and the printer.
    bool amp, effect, eqPedal, synthPedal, ir, externalCab, standaloneCab, dualCab, splitMix, fxLoop, hasCab,
        parametricEq, unknown;

    // A field left out here would let a wrong predicate pass unnoticed.
    friend bool operator==(const Kinds& l, const Kinds& r)
    {
        return l.amp == r.amp && l.effect == r.effect && l.eqPedal == r.eqPedal &&
               l.synthPedal == r.synthPedal && l.ir == r.ir && l.externalCab == r.externalCab &&
               l.standaloneCab == r.standaloneCab && l.dualCab == r.dualCab && l.splitMix == r.splitMix &&
               l.fxLoop == r.fxLoop && l.hasCab == r.hasCab && l.parametricEq == r.parametricEq &&
               l.unknown == r.unknown;
    }
    // GoogleTest finds this by argument-dependent lookup and prints the names with the values, so
    // a failed row shows which predicate differs instead of raw bytes.
    friend void PrintTo(const Kinds& k, std::ostream* out)
    {
        *out << "amp " << k.amp << " effect " << k.effect << " eqPedal " << k.eqPedal << " synthPedal "
             << k.synthPedal << " ir " << k.ir << " externalCab " << k.externalCab << " standaloneCab "
             << k.standaloneCab << " dualCab " << k.dualCab << " splitMix " << k.splitMix << " fxLoop "
             << k.fxLoop << " hasCab " << k.hasCab << " parametricEq " << k.parametricEq << " unknown "
             << k.unknown;
    }
};

// Read through the QML properties, so that a property wired to the wrong getter shows up as well.
Kinds kindsOf(const NodeUiModel& model)
{
    // A property that does not exist gives an invalid QVariant, and toBool would turn that into
    // false. Without the check a misspelt name would look like a predicate that says no.
    const auto read = [&model](const char* name) {
        const QVariant value = model.property(name);
        EXPECT_TRUE(value.isValid()) << name;
        return value.toBool();
    };
    // Must follow the field order of Kinds. All values are bools, so two swapped entries would
    // compile without complaint.
    return {
        read("isAmp"),      read("isEffect"),          read("isEqPedal"),           read("isSynthPedal"),
        read("isIR"),       read("isExternalCabinet"), read("isStandaloneCabinet"), read("isDualCabinet"),
        read("isSplitMix"), read("isFXLoop"),          read("hasCabinet"),          read("isParametricEq"),
        read("isUnknown")};
}

class NodeKindsTest : public ::testing::Test
{
protected:
    // Sets all three inputs of the predicates, so a test can reuse one model without anything left
    // over from the unit before. The unit id also serves as the node id.
    void set(const std::string& quarneId, NodeCategory category, Style style)
    {
        model.setNode(Node{NodeId{quarneId, GuitarGroupId{1}}, quarneId});
        model.setCategory(category);
        model.setPanelStyle(style);
    }

    MapNodeInfo nodeInfo;
    ConnectionManager bridge;
    AssetsProvider assets{std::nullopt};
    // Declared last because it is built from the members above: it is created after them and
    // destroyed before them. The bridge is passed twice, once for each of two parameters.
    NodeUiModel model{assets, nodeInfo, bridge, bridge, nullptr};
};

TEST_F(NodeKindsTest, ANewModelHoldsNoUnit)
{
    EXPECT_EQ(model.node(), Node{});
    // The category starts as an amp category even though no unit is held, so it says nothing about
    // a model that has not been filled. The panel style does start as Unknown, with the number 0.
    EXPECT_EQ(model.category(), NodeCategory::ComboAmps);
    EXPECT_EQ(model.getPanelStyle(), NodeUiModel::Unknown);
    EXPECT_EQ(model.property("panelStyle").toInt(), 0);
}

TEST_F(NodeKindsTest, PredicatesFollowUnitCategoryAndPanelStyle)
{
    using C = NodeCategory;
    // One row gives the three inputs and the predicates they must lead to. ACD_Stack among the
    // half stacks is an amp with a cabinet, for example, while ACD_AmpHead among the amp heads is
    // an amp without one.
    struct Case
    {
        const char* quarneId;
        NodeCategory category;
        Style style;
        // A unit counts as an effect in these rows when its category is neither amp, cabinet,
        // impulse response nor split or mix, so an Unknown category also gives an effect. The
        // unknown flag follows the id instead: PLOV_Unknown sets it, while ACD_ExternalCab in
        // category Unknown does not.
        Kinds expected;
    };
    // amp effect eqPedal synthPedal ir externalCab standaloneCab dualCab splitMix fxLoop hasCab paramEq
    // unknown
    const Case kCases[] = {
        {"ACD_Combo", C::ComboAmps, Style::Combo, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"ACD_Stack", C::HalfStacks, Style::Head, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"ACD_Bass", C::BassAmps, Style::Head, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"ACD_AmpHead", C::AmpHeads, Style::Head, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_Box", C::Vexabox, Style::Pedal, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_Chorus", C::Modulation, Style::WidePedal, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_Graphic", C::Eq, Style::PedalEQ, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_WideGraphic", C::Eq, Style::WidePedalEQ, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_AmpGraphic", C::Eq, Style::AmpEQ, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_Synth", C::Synth, Style::SynthPedal, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_Cab", C::Cabinets, Style::Head, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"ACD_ExternalCab", C::Cabinets, Style::Head, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        // The external-cabinet unit is only an external cabinet where the device files it as a cabinet.
        {"ACD_ExternalCab", C::Unknown, Style::Head, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_CabSimZQV", C::Cabinets, Style::Head, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
        // The dual cabinet is recognised by its unit id alone.
        {"ACD_CabSimZQV", C::Delay, Style::Pedal, {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"ACD_UserIRZQV", C::ImpulseResponse, Style::IR, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_Loop", C::FxLoops, Style::Pedal, {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"mix1", C::TwoInOneOut, Style::Mixer, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"split1", C::OneInTwoOut, Style::Splitter, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"PLOV_Unknown", C::Unknown, Style::Head, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"ACD_HighPass", C::Filter, Style::ParametricEq, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"ACD_LowPass", C::Filter, Style::ParametricEq, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"ACD_HighLowPass", C::Filter, Style::ParametricEq, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"ACD_NotchFilter", C::Filter, Style::ParametricEq, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"ACD_FiveBandParamEQ", C::Eq, Style::ParametricEq, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        // Unit ids are compared exactly.
        {"acd_highpass", C::Filter, Style::Pedal, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ACD_CabSimZQV ", C::Cabinets, Style::Head, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"PLOV_unknown", C::Unknown, Style::Head, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        set(c.quarneId, c.category, c.style);
        // The streamed text names the inputs because several rows share a unit id and differ only
        // in category or style.
        EXPECT_EQ(kindsOf(model), c.expected)
            << c.quarneId << " in category " << static_cast<int>(c.category) << ", style " << c.style;
        EXPECT_EQ(model.property("panelStyle").toInt(), static_cast<int>(c.style)) << c.quarneId;
    }
}

TEST_F(NodeKindsTest, UnitPredicatesNameTheirUnitsExactly)
{
    using Predicate = bool (NodeUiModel::*)() const;
    // Names the method twice, as text for the call by name and as a pointer for the direct call,
    // so both ways can be held against the same list of units.
    struct Case
    {
        const char* method;
        Predicate predicate;
        std::vector<std::string> units;
    };
    // Some ids begin with another one: ACD_StepFilter belongs to isStepPedal, ACD_StepFilterDelay
    // to isStepFilterDelayPedal. Matching by prefix would mix the two up.
    const Case kCases[] = {
        {"isSeventyTumbrelPedal", &NodeUiModel::isSeventyTumbrelPedal, {"ACD_ZFQ1176"}},
        {"isStepPedal",
         &NodeUiModel::isStepPedal,
         {"ACD_StepFilter", "ACD_StepTremolo", "ACD_PitchSequencer"}},
        {"isStepFilterDelayPedal", &NodeUiModel::isStepFilterDelayPedal, {"ACD_StepFilterDelay"}},
        {"isHaddow100Pedal", &NodeUiModel::isHaddow100Pedal, {"ACD_Pewtrel"}},
        {"isRackMultiplyDelayPedal",
         &NodeUiModel::isRackMultiplyDelayPedal,
         {"ACD_MultiplyDelay", "ACD_MultiplyDelayMono", "ACD_RackDelayStereo", "ACD_RackDelay"}},
        {"isOlvenarAmp",
         &NodeUiModel::isOlvenarAmp,
         {"ACD_MarkIIWClassAB", "ACD_MarkIIWClassA", "ACD_MarkIIWClassABCabIR", "ACD_MarkIIWClassACabIR"}},
        {"isGlanVospAmp", &NodeUiModel::isGlanVospAmp, {"ACD_VJQ800BQK", "ACD_VJQ800BQKCabIR"}},
        {"isGaddock800Amp", &NodeUiModel::isGaddock800Amp, {"ACD_ZqGaddockV3", "ACD_ZqGaddockV3CabIR"}},
    };
    // Starts with ids that no predicate may accept: the empty one, one in the wrong case, one with
    // an extra character and one without its prefix. The units of all cases are added below, so
    // each predicate is also tried on the units of the others.
    std::vector<std::string> everyUnit{"", "ACD_zfq1176", "ACD_StepFilterDelay2", "StepFilter"};
    for (const auto& c : kCases) {
        everyUnit.insert(everyUnit.end(), c.units.begin(), c.units.end());
    }
    for (const auto& c : kCases) {
        for (const auto& unit : everyUnit) {
            set(unit, NodeCategory::Delay, Style::Pedal);
            // The expectation comes from the case's own list, so a unit of another predicate must
            // give false here.
            const bool expected = std::find(c.units.begin(), c.units.end(), unit) != c.units.end();
            EXPECT_EQ((model.*c.predicate)(), expected) << c.method << "(" << unit << ")";
            // The views call them by name.
            bool invoked = !expected;
            // The result starts as the opposite of what is expected, so a call that leaves it
            // untouched fails the comparison below. invokeMethod itself returns false when no
            // invokable method has this name.
            ASSERT_TRUE(QMetaObject::invokeMethod(&model, c.method, Q_RETURN_ARG(bool, invoked))) << c.method;
            EXPECT_EQ(invoked, expected) << c.method << "(" << unit << ") from the views";
        }
    }
}

TEST_F(NodeKindsTest, EveryPredicatePropertyIsAnnouncedBySignalOfItsName)
{
    const QMetaObject& meta = NodeUiModel::staticMetaObject;
    for (const char* name : {"isAmp", "isEffect", "isEqPedal", "isSynthPedal", "isIR", "isExternalCabinet",
                             "isStandaloneCabinet", "isDualCabinet", "isSplitMix", "isFXLoop", "hasCabinet",
                             "isParametricEq", "isUnknown"}) {
        // For an unknown name indexOfProperty gives -1 and the property obtained with it is
        // invalid, so the ASSERT stops before anything is read from it.
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        ASSERT_TRUE(property.isValid()) << name;
        EXPECT_FALSE(property.isWritable()) << name;
        // Compares the whole signature, for instance "isAmpChanged(bool)", so a signal without the
        // new value as its argument fails too.
        EXPECT_EQ(property.notifySignal().methodSignature(), QByteArray(name) + "Changed(bool)");
    }
    const QMetaProperty style = meta.property(meta.indexOfProperty("panelStyle"));
    ASSERT_TRUE(style.isValid());
    EXPECT_TRUE(style.isEnumType());
    EXPECT_EQ(style.notifySignal().name(), "panelStyleChanged");
}

TEST_F(NodeKindsTest, SettersDoNotAnnounce)
{
    // The fill that sets these announces every property at once afterwards.
    qRegisterMetaType<NodeUiModel::PanelStyle>();
    // The spies record the arguments of every signal, which needs their types to be known to the
    // meta-type system before the spies are created.
    qRegisterMetaType<NodeId>("NodeId");
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject& meta = NodeUiModel::staticMetaObject;
    // Starting at methodOffset leaves out the signals inherited from base classes, such as
    // destroyed of QObject.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        if (method.methodType() == QMetaMethod::Signal) {
            // The leading "2" is the code that the SIGNAL macro puts before a signature, and
            // QSignalSpy expects it when given text. The spies are held by pointer because a
            // QObject can be neither copied nor moved into a vector.
            spies.push_back(
                std::make_unique<QSignalSpy>(&model, ("2" + method.methodSignature()).constData()));
        }
    }
    // Guards against a loop that found nothing, which would let the test pass without checking. A
    // signal added to the model or removed from it changes this number.
    ASSERT_EQ(spies.size(), 30u);
    set("ACD_Combo", NodeCategory::ComboAmps, Style::Combo);
    for (const auto& spy : spies) {
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
    }
}

TEST_F(NodeKindsTest, CategoryComesFromTheDeviceList)
{
    nodeInfo.units = {{NodeCategory::Delay, {"ACD_Echo"}}, {NodeCategory::FxLoops, {"ACD_Loop"}}};
    LogCapture log;
    EXPECT_EQ(model.categoryOf("ACD_Echo"), NodeCategory::Delay);
    EXPECT_EQ(model.categoryOf("ACD_Loop"), NodeCategory::FxLoops);
    // A lookup that succeeds must stay quiet; the warning belongs to the failed lookup in the next
    // test.
    EXPECT_TRUE(log.take().empty());
}

TEST_F(NodeKindsTest, AUnitTheDeviceDoesNotListIsAnUnknownEffectWithAWarning)
{
    nodeInfo.units = {{NodeCategory::Delay, {"ACD_Echo"}}};
    LogCapture log;
    // The list throws for this id, and the model has to turn the exception into a category and a
    // single warning instead of passing it on.
    const NodeCategory category = model.categoryOf("ACD_Missing");
    EXPECT_EQ(category, NodeCategory::Unknown);
    const auto lines = log.take();
    // An ASSERT because the lines below read the first entry, which must exist.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, spdlog::level::warn);
    EXPECT_EQ(lines[0].text, "Could not find category for node: ACD_Missing");
    EXPECT_EQ(lines[0].logger, "Generic");

    set("ACD_Missing", category, Style::Pedal);
    EXPECT_TRUE(model.isEffect());
    EXPECT_FALSE(model.isAmp());
    EXPECT_FALSE(model.hasCabinet());
    EXPECT_FALSE(model.isStandaloneCabinet());
    EXPECT_FALSE(model.isExternalCabinet());
    // Category Unknown does not make the unit an unknown one; that predicate goes by the unit id,
    // as the PLOV_Unknown row of the table shows.
    EXPECT_FALSE(model.isUnknown());
}

TEST(PanelStyleFromString, ReadsTheDocumentsStyleNames)
{
    // The texts are not always the enumerator names: "EQ" means PedalEQ, "WideEQ" means
    // WidePedalEQ, and "ParametricEQ" differs from ParametricEq in its last letter.
    const std::pair<const char*, NodeUiModel::PanelStyle> kCases[] = {
        {"Combo", NodeUiModel::Combo},
        {"Preamp", NodeUiModel::Preamp},
        {"Head", NodeUiModel::Head},
        {"Pedal", NodeUiModel::Pedal},
        {"WidePedal", NodeUiModel::WidePedal},
        {"EQ", NodeUiModel::PedalEQ},
        {"WideEQ", NodeUiModel::WidePedalEQ},
        {"IR", NodeUiModel::IR},
        {"ParametricEQ", NodeUiModel::ParametricEq},
        {"SynthPedal", NodeUiModel::SynthPedal},
    };
    LogCapture log;
    for (const auto& [text, style] : kCases) {
        EXPECT_EQ(NodeUiModel::panelStyleFromString(QString::fromUtf8(text)), style) << text;
    }
    EXPECT_TRUE(log.take().empty()) << log.text();
}

TEST(PanelStyleFromString, AnyOtherTextIsAHeadWithAWarning)
{
    // Enumerator names that the document does not use, near misses and the empty text.
    const char* const kTexts[] = {"",        "Unknown",      "Mixer", "Splitter", "AmpEQ",
                                  "PedalEQ", "ParametricEq", "eq",    "Head ",    "Wide EQ"};
    for (const char* text : kTexts) {
        // A new capture for each text, so that exactly one warning can be counted for each.
        LogCapture log;
        // "Head " with its trailing space also ends as a Head, so for that text it is the warning
        // that shows it was not recognised.
        EXPECT_EQ(NodeUiModel::panelStyleFromString(QString::fromUtf8(text)), NodeUiModel::Head) << text;
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_EQ(lines[0].level, spdlog::level::warn);
        EXPECT_EQ(lines[0].text, std::string("unknown panel style: ") + text);
        EXPECT_EQ(lines[0].logger, "Generic");
    }
}

} // namespace
