/*
 * Checks the parameter models of the first and second cabinet without a device. The fixture builds
 * real parameter objects from hand-made control data, and the tests hand them to a model through
 * addParameter, which takes ownership and files them under their id. From there two paths are
 * followed: a setter on the model ends in the parameter's updateRequested signal, and the device's
 * answer comes in through handleUpdate, which changes the value and raises the model's own
 * signals. A setter alone does not change what the model reports.
 */
#include "signal-chain/CabinetParametersModel.h"
#include "device-bridge/ConnectionManager.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/Cabinet2ParametersModel.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/RecordingSignalChainManager.h"
#include "signal-chain/tests/RequestedDisplayData.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The place in these lists is the index the models work with. There are four positions and eight
// distances, so the highest valid indexes are 3 and 7.
const Strings kPositions = {"cap", "capEdge", "cone", "coneEdge"};
const Strings kDistances = {"0 in", "0.5 in", "1 in", "2 in", "3 in", "4 in", "5 in", "6 in"};

// One cabinet model and the parameter objects it is filled with, over a bridge without a device.
class CabinetModelTest : public ::testing::Test
{
protected:
    // Passing mFolder here works because it is declared before mAssets: members are built in
    // declaration order, whatever the order in this list. The same holds for mBridge, which
    // mTranslator takes.
    CabinetModelTest() : mAssets(emptyDocument(mFolder)), mTranslator(mBridge, nullptr) {}

    // The models never read artwork: a document without units will do.
    static QFileInfo emptyDocument(const QTemporaryDir& folder)
    {
        const QString path = folder.filePath(QStringLiteral("extender.json"));
        QFile file(path);
        const QByteArray document = R"({"modules": {}, "defaultKnobLayouts": {}})";
        // A short write counts as a failure too, since a cut-off document would not parse.
        // ADD_FAILURE does not leave the function, so a path is still returned. The file is closed
        // on return, before the AssetsProvider is built from that path.
        if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size()) {
            ADD_FAILURE() << "cannot write the assets fixture";
        }
        return QFileInfo(path);
    }

    // The result points at members of the fixture, so parameters built from it must not outlive
    // the test. Models are locals of the test bodies and are gone before the fixture is destroyed.
    ParameterServiceData service(const std::string& id)
    {
        return ParameterServiceData{&mIdentification, &mAssets, nullptr, id, false};
    }

    // The current text is taken from names by index, so text and index agree: kDistances with 5
    // gives "4 in". An index at or past the end gives "?" as text; a negative one is not caught
    // and must not be passed.
    std::unique_ptr<MultiParameter> multi(const std::string& id, const Strings& names, int index)
    {
        std::vector<zorv::DisplayNames> items;
        for (const std::string& name : names) {
            items.push_back({name, ""});
        }
        const std::string text = index < int(names.size()) ? names[std::size_t(index)] : "?";
        return std::make_unique<MultiParameter>(
            service(id), zorv::MultiControlData{items, {{text, ""}, index}, {id, id}}, mTranslator, false);
    }

    // The tests use knobs only to see which object a getter returns, so the current value is left
    // at its default.
    std::unique_ptr<KnobParameter> knob(const std::string& id)
    {
        return std::make_unique<KnobParameter>(service(id), zorv::KnobControlData{{0, 10, 1}, {}, {id, id}},
                                               mManager, mTranslator, false);
    }

    std::unique_ptr<CabinetParameter> cabinet(const std::string& id)
    {
        return std::make_unique<CabinetParameter>(
            service(id), zorv::CabControlData{{"Cab4x12"}, {{"4x12", "4x12"}, "Cab4x12"}, {"Cab", "CAB"}});
    }

    // Text and flag are both derived from the one argument, so they cannot contradict each other.
    // The id is fixed, as the second cabinet's model looks for its switch under that id.
    std::unique_ptr<SwitchParameter> enableSwitch(bool on)
    {
        return std::make_unique<SwitchParameter>(
            service(Cabinet2ParametersModel::kCabEnabledParamId),
            zorv::TwoPositionSwitchControlData{
                {{"Off", ""}, {"On", ""}}, {{on ? "On" : "Off", ""}, on}, {"Cab 2", "CAB2"}},
            false);
    }

    // Keep this order. The folder comes before the assets read from it, and the bridge before the
    // translator that takes it. Destruction is in reverse, so the folder is deleted from disk
    // last.
    QTemporaryDir mFolder;
    ConnectionManager mBridge;
    AssetsProvider mAssets;
    IdentificationData mIdentification{NodeId("ACD_CabSimZQV", GuitarGroupId{1}), "ACD_CabSimZQV"};
    RecordingSignalChainManager mManager;
    Translator mTranslator;
};

// One id for each role a cabinet parameter can have, so that the same checks run for both models.
struct Column
{
    std::string micPosition;
    std::string micDistance;
    std::string microphone;
    std::string micAxis;
    std::string cabinet;
    std::string lowCut;
    std::string highCut;
    std::string pan;
};

TEST_F(CabinetModelTest, EachCabinetFindsItsParametersUnderItsOwnColumnOfIds)
{
    CabinetParametersModel first;
    Cabinet2ParametersModel second;
    // The second column cannot be derived from the first by adding a suffix. Most ids gain "cab2",
    // but "cabsimid" becomes "cab2simid" and "pancab1" becomes "pancab2", so both columns are
    // spelled out in full.
    const std::vector<std::pair<CabinetParametersModel*, Column>> cases = {
        {&first, {"micposition", "micdistance", "mic", "micaxis", "cabsimid", "hpf", "lpf", "pancab1"}},
        {&second,
         {"micpositioncab2", "micdistancecab2", "miccab2", "micaxiscab2", "cab2simid", "hpfcab2", "lpfcab2",
          "pancab2"}}};
    for (const auto& [model, ids] : cases) {
        SCOPED_TRACE(ids.cabinet);
        // Empty, every getter answers null and the index getters 0.
        EXPECT_EQ(model->cabinet(), nullptr);
        EXPECT_EQ(model->currentMicPositionIndex(), 0);
        // The list has two entries even when the model is empty. Each is then a variant holding a
        // null KnobParameter pointer, so a view can count on the size but has to check the
        // entries.
        const std::vector<QVariant> empty = model->frequencyParameters();
        ASSERT_EQ(empty.size(), 2u);
        EXPECT_EQ(empty[0].value<KnobParameter*>(), nullptr);
        EXPECT_EQ(empty[1].value<KnobParameter*>(), nullptr);

        // Index 2 is "cone" and index 5 is "4 in". These non-zero choices tell a real lookup from
        // the 0 an empty model returns, and they produce the "CONE: 4''" checked at the end of the
        // loop.
        model->addParameter(ids.micPosition, multi(ids.micPosition, kPositions, 2));
        model->addParameter(ids.micDistance, multi(ids.micDistance, kDistances, 5));
        model->addParameter(ids.microphone, multi(ids.microphone, {"57", "421"}, 0));
        model->addParameter(ids.micAxis, multi(ids.micAxis, {"on", "off"}, 0));
        model->addParameter(ids.cabinet, cabinet(ids.cabinet));
        model->addParameter(ids.lowCut, knob(ids.lowCut));
        model->addParameter(ids.highCut, knob(ids.highCut));
        model->addParameter(ids.pan, knob(ids.pan));
        EXPECT_EQ(model->micPosition(), model->getParameter(ids.micPosition));
        EXPECT_EQ(model->micDistance(), model->getParameter(ids.micDistance));
        EXPECT_EQ(model->microphone(), model->getParameter(ids.microphone));
        EXPECT_EQ(model->micAxis(), model->getParameter(ids.micAxis));
        EXPECT_EQ(model->cabinet(), model->getParameter(ids.cabinet));
        EXPECT_EQ(model->lowCutFilter(), model->getParameter(ids.lowCut));
        EXPECT_EQ(model->highCutFilter(), model->getParameter(ids.highCut));
        EXPECT_EQ(model->pan(), model->getParameter(ids.pan));
        // The comparisons above would also hold if both sides were null. This makes sure that the
        // ids really lead to an object.
        for (const std::string* id : {&ids.micPosition, &ids.cabinet, &ids.pan}) {
            EXPECT_NE(model->getParameter(*id), nullptr) << *id;
        }
        EXPECT_EQ(model->currentMicPositionIndex(), 2);
        EXPECT_EQ(model->currentMicDistanceIndex(), 5);
        const std::vector<QVariant> frequencies = model->frequencyParameters();
        ASSERT_EQ(frequencies.size(), 2u);
        // The order is fixed: low cut first, high cut second.
        EXPECT_EQ(frequencies[0].value<KnobParameter*>(), model->lowCutFilter());
        EXPECT_EQ(frequencies[1].value<KnobParameter*>(), model->highCutFilter());
        EXPECT_EQ(model->property("micPositionDisplayString").toString(), QStringLiteral("CONE: 4''"));
    }
    // The other cabinet's ids are not this one's.
    first.addParameter("micpositioncab2", multi("micpositioncab2", kPositions, 0));
    // The added parameter has index 0 and the model's own has index 2. Reading 2 shows that the
    // foreign id did not take the place of "micposition".
    EXPECT_EQ(first.micPosition()->getSelectedIndex(), 2);
    // The blend knob belongs to the second cabinet only.
    second.addParameter(Cabinet2ParametersModel::kBlendParamId, knob(Cabinet2ParametersModel::kBlendParamId));
    EXPECT_NE(second.blend(), nullptr);
    // Pins the literal ids. The other tests use the constants and would not notice if their text
    // changed.
    EXPECT_EQ(Cabinet2ParametersModel::kBlendParamId, "dualcabblend");
    EXPECT_EQ(Cabinet2ParametersModel::kCabEnabledParamId, "cabsim2enabled");
}

TEST_F(CabinetModelTest, AParameterOfAnotherClassOrASecondUnderOneIdIsNotTaken)
{
    CabinetParametersModel model;
    // The id belongs to the microphone, which is a MultiParameter, but a knob is stored under it.
    // The model keeps the object, so containsParam is true, while the typed getter answers null
    // instead of casting to the wrong class.
    model.addParameter("mic", knob("mic"));
    EXPECT_TRUE(model.containsParam("mic"));
    EXPECT_EQ(model.microphone(), nullptr);

    auto first = knob("hpf");
    // A QPointer turns null when its object is destroyed, so it can be checked after ownership has
    // moved. Both are taken before the std::move calls, which leave the unique_ptrs empty.
    const QPointer<KnobParameter> kept = first.get();
    auto second = knob("hpf");
    const QPointer<KnobParameter> dropped = second.get();
    model.addParameter("hpf", std::move(first));
    model.addParameter("hpf", std::move(second));
    EXPECT_EQ(model.lowCutFilter(), kept.data());
    // The first parameter under an id wins. The refused one has already been handed over, so it is
    // destroyed and not leaked.
    EXPECT_TRUE(dropped.isNull());

    model.clear();
    // clear() destroys the parameters it owns. A pointer obtained from a getter is therefore
    // invalid afterwards.
    EXPECT_TRUE(kept.isNull());
    EXPECT_FALSE(model.containsParam("mic"));
    EXPECT_EQ(model.getParameter("hpf"), nullptr);
}

TEST_F(CabinetModelTest, TheMicrophonePlacementReadsAsPositionAndDistance)
{
    struct Case
    {
        int position;
        int distance;
        QString text;
    };
    // The position is split at its inner capital and put in upper case, and " in" becomes two
    // quote marks: "capEdge" with "0.5 in" reads "CAP EDGE: 0.5''". The cases together use all
    // four positions.
    const std::vector<Case> cases = {{1, 1, QStringLiteral("CAP EDGE: 0.5''")},
                                     {2, 7, QStringLiteral("CONE: 6''")},
                                     {0, 0, QStringLiteral("CAP: 0''")},
                                     {3, 3, QStringLiteral("CONE EDGE: 2''")}};
    for (const Case& c : cases) {
        CabinetParametersModel model;
        model.addParameter("micposition", multi("micposition", kPositions, c.position));
        model.addParameter("micdistance", multi("micdistance", kDistances, c.distance));
        EXPECT_EQ(model.micPositionDisplayString(), c.text);
    }

    // Texts that are not the unit's own, or a missing half, give nothing.
    const std::vector<std::pair<Strings, Strings>> unknown = {{{"Cap"}, kDistances}, {kPositions, {"7 in"}}};
    // Each pair has one known and one unknown half. "Cap" differs from "cap" only in case, so
    // matching is exact, and "7 in" is not among the eight distances. One bad half empties the
    // whole text.
    for (const auto& [positions, distances] : unknown) {
        CabinetParametersModel model;
        model.addParameter("micposition", multi("micposition", positions, 0));
        model.addParameter("micdistance", multi("micdistance", distances, 0));
        EXPECT_EQ(model.micPositionDisplayString(), QString());
    }
    CabinetParametersModel half;
    half.addParameter("micposition", multi("micposition", kPositions, 0));
    EXPECT_EQ(half.micPositionDisplayString(), QString());
}

TEST_F(CabinetModelTest, PlacementIndexesAreClampedBeforeTheyAreAskedFor)
{
    CabinetParametersModel model;
    // Without the parameters nothing happens.
    model.setMicPositionByIndex(1);
    model.setMicDistanceByIndex(1);

    model.addParameter("micposition", multi("micposition", kPositions, 2));
    model.addParameter("micdistance", multi("micdistance", kDistances, 2));
    // The spies listen to the parameters and not to the model, because a placement request leaves
    // through the parameter's own signal.
    QSignalSpy positions(model.micPosition(), &AbstractParameter::updateRequested);
    QSignalSpy distances(model.micDistance(), &AbstractParameter::updateRequested);
    // With four positions and eight distances, -3 is raised to 0 and 12 is lowered to 7. An
    // out-of-range index is still sent as a request, only with the nearest valid value.
    model.setMicPositionByIndex(-3);
    model.setMicDistanceByIndex(12);
    ASSERT_EQ(positions.count(), 1);
    ASSERT_EQ(distances.count(), 1);
    // The request carries the index with empty texts, so a receiver must go by the index.
    EXPECT_EQ(requested(positions), zorv::DisplayDataVariant(zorv::MultiDisplayData{{"", ""}, 0}));
    EXPECT_EQ(requested(distances), zorv::DisplayDataVariant(zorv::MultiDisplayData{{"", ""}, 7}));
}

TEST_F(CabinetModelTest, UpdatesReachTheirParameterAndAnnounceAPlacementChange)
{
    CabinetParametersModel model;
    model.addParameter("micposition", multi("micposition", kPositions, 0));
    model.addParameter("micdistance", multi("micdistance", kDistances, 0));
    model.addParameter("mic", multi("mic", {"57", "421"}, 0));
    QSignalSpy placement(&model, &CabinetParametersModel::updateMicPositionDisplayString);

    // Either half of the placement triggers the announcement, and the text is rebuilt from both.
    // The start is "CAP: 0''"; the distance update alone gives "CAP: 3''", and the position update
    // then "CONE: 3''".
    model.handleUpdate("micdistance", zorv::MultiDisplayData{{"3 in", ""}, 4}, false);
    EXPECT_EQ(placement.count(), 1);
    EXPECT_EQ(model.micPositionDisplayString(), QStringLiteral("CAP: 3''"));
    model.handleUpdate("micposition", zorv::MultiDisplayData{{"cone", ""}, 2}, false);
    EXPECT_EQ(placement.count(), 2);
    EXPECT_EQ(model.micPositionDisplayString(), QStringLiteral("CONE: 3''"));

    model.handleUpdate("mic", zorv::MultiDisplayData{{"421", ""}, 1}, false);
    EXPECT_EQ(model.microphone()->getValue(), QStringLiteral("421"));
    // An update for an id the model does not hold is ignored. The count of 2 below covers the
    // microphone update as well, which is no part of the placement text.
    model.handleUpdate("micpositioncab2", zorv::MultiDisplayData{{"cap", ""}, 0}, false);
    EXPECT_EQ(placement.count(), 2);
}

TEST_F(CabinetModelTest, TheFirstCabinetIsAlwaysOn)
{
    CabinetParametersModel model;
    QSignalSpy enabled(&model, &CabinetParametersModel::enabledChanged);
    // Tried through the C++ setter and through the property the views use. Neither changes the
    // state, and the single signal counted below comes from clear().
    model.setEnabled(false);
    model.setProperty("enabled", false);
    EXPECT_TRUE(model.enabled());
    model.clear();
    ASSERT_EQ(enabled.count(), 1);
    // clear() announces false although enabled() goes on answering true. A listener that keeps the
    // signal's value and one that reads the property therefore see different things after a clear.
    EXPECT_FALSE(enabled.at(0).at(0).toBool());
    EXPECT_TRUE(model.property("enabled").toBool());
}

TEST_F(CabinetModelTest, TheSecondCabinetFollowsItsEnableSwitch)
{
    Cabinet2ParametersModel model;
    QSignalSpy enabled(&model, &CabinetParametersModel::enabledChanged);
    // Without the switch it is off and cannot be turned on.
    EXPECT_FALSE(model.enabled());
    // There is no switch parameter to send a request through, so the call has no effect and raises
    // no signal.
    model.setEnabled(true);
    EXPECT_EQ(enabled.count(), 0);

    // Adding the switch makes its state the model's state, and this is announced at once.
    // Listeners thus learn the starting value without a device update.
    model.addParameter(Cabinet2ParametersModel::kCabEnabledParamId, enableSwitch(true));
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled.at(0).at(0).toBool());
    EXPECT_TRUE(model.enabled());
    SwitchParameter* enable = model.getCabEnabledParameter();
    ASSERT_NE(enable, nullptr);

    // Turning it off is a request; the model follows the device's answer.
    QSignalSpy requests(enable, &AbstractParameter::updateRequested);
    model.setProperty("enabled", false);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requested(requests),
              zorv::DisplayDataVariant(zorv::TwoPositionSwitchDisplayData{{"", ""}, false}));
    // The request alone changes nothing: the model still reports on and the signal count stays at
    // 1. Only the handleUpdate below moves it.
    EXPECT_TRUE(model.enabled());
    EXPECT_EQ(enabled.count(), 1);
    model.handleUpdate(Cabinet2ParametersModel::kCabEnabledParamId,
                       zorv::TwoPositionSwitchDisplayData{{"Off", ""}, false}, true);
    EXPECT_FALSE(model.enabled());
    ASSERT_EQ(enabled.count(), 2);
    EXPECT_FALSE(enabled.at(1).at(0).toBool());

    // A second switch under the same id is dropped and adds no second announcement.
    model.addParameter(Cabinet2ParametersModel::kCabEnabledParamId, enableSwitch(true));
    // Comparing with the pointer saved earlier proves that the first switch was kept. The refused
    // one was on while the model is off, so an announcement from it would have been visible.
    EXPECT_EQ(model.getCabEnabledParameter(), enable);
    EXPECT_EQ(enabled.count(), 2);
    model.handleUpdate(Cabinet2ParametersModel::kCabEnabledParamId,
                       zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    ASSERT_EQ(enabled.count(), 3);
    EXPECT_TRUE(enabled.at(2).at(0).toBool());

    // Removing the switch counts as turning off. It was on just before, so listeners get a fourth
    // signal and do not keep a stale value.
    model.clear();
    ASSERT_EQ(enabled.count(), 4);
    EXPECT_FALSE(enabled.at(3).at(0).toBool());
    EXPECT_FALSE(model.enabled());
}

TEST_F(CabinetModelTest, ASecondCabinetSwitchedOffFromTheStartIsAnnouncedOff)
{
    Cabinet2ParametersModel model;
    QSignalSpy enabled(&model, &CabinetParametersModel::enabledChanged);
    // The starting state is announced even when it is off and so equals what the model reported
    // without a switch. Suppressing the signal as "no change" would break this.
    model.addParameter(Cabinet2ParametersModel::kCabEnabledParamId, enableSwitch(false));
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_FALSE(enabled.at(0).at(0).toBool());

    // The node model turns it on for the amps that carry a second cabinet.
    QSignalSpy requests(model.getCabEnabledParameter(), &AbstractParameter::updateRequested);
    model.setEnabled(true);
    ASSERT_EQ(requests.count(), 1);
    // The opposite direction to the test before: the request carries true, and enabled() follows
    // once the device's answer arrives.
    EXPECT_EQ(requested(requests),
              zorv::DisplayDataVariant(zorv::TwoPositionSwitchDisplayData{{"", ""}, true}));
    model.handleUpdate(Cabinet2ParametersModel::kCabEnabledParamId,
                       zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, true);
    EXPECT_TRUE(model.enabled());
    ASSERT_EQ(enabled.count(), 2);
    EXPECT_TRUE(enabled.at(1).at(0).toBool());
}

} // namespace
