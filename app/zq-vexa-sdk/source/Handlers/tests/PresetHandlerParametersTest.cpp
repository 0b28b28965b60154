#include "DemoDevice/DemoDevicePreset.h"
#include "Handlers/PresetHandler.h"
#include "Handlers/tests/PresetHandlerRig.h"
#include "Interfaces/PresetInterface.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zorv::test {
namespace {

using Strings = std::vector<std::string>;

const std::string kAmp = "ACD_KV30Brilliant";

// What a view would show: the display texts and the alternative, with a knob's travel.
std::string describe(const DisplayDataVariant& data)
{
    return std::visit(
        [&data](const auto& shown) {
            std::string text = zorv::format("%zu:%s/%s", data.index(), shown.displayValue.name32.c_str(),
                                            shown.displayValue.name8.c_str());
            using Shown = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<Shown, KnobDisplayData> || std::is_same_v<Shown, MeterDisplayData>) {
                text += zorv::format("@%g", static_cast<double>(shown.position));
            }
            return text;
        },
        data);
}

KnobDisplayData knobAt(float position)
{
    KnobDisplayData knob;
    knob.position = position;
    return knob;
}

MeterDisplayData meter(const std::string& text, float position)
{
    MeterDisplayData shown;
    shown.displayValue = {text, text};
    shown.position = position;
    return shown;
}

void recordSignals(PresetInterface& facade, EventLog& events)
{
    facade.ParameterChanged.connect([&events](const std::string& group, const std::string& node,
                                              const std::string& parameter, const DisplayDataVariant& data,
                                              bool isLocal) {
        events.add(zorv::format("ParameterChanged(%s,%s,%s,%s,%d)", group.c_str(), node.c_str(),
                                parameter.c_str(), describe(data).c_str(), isLocal ? 1 : 0));
    });
    facade.ParameterChangeConfirmed.connect([&events](const std::string& group, const std::string& node,
                                                      const std::string& parameter, bool settled) {
        events.add(zorv::format("ParameterChangeConfirmed(%s,%s,%s%s)", group.c_str(), node.c_str(),
                                parameter.c_str(), settled ? "" : ",later one awaited"));
    });
    facade.DisplayParametersChanged.connect([&events](const std::vector<DisplayParameterData>& parameters) {
        std::string text = "DisplayParametersChanged(";
        for (const DisplayParameterData& entry : parameters) {
            text += zorv::format("[%u,%s,%s,%s]", static_cast<unsigned>(entry.groupId), entry.nodeId.c_str(),
                                 entry.id.c_str(), describe(entry.displayData).c_str());
        }
        events.add(text + ")");
    });
    facade.ProductProfileReceived.connect([&events](const ProductProfile& profile) {
        std::string text = "ProductProfileReceived(";
        for (const EffectCategory& category : profile.effectCategories) {
            text += category.categoryName + ":";
            for (const std::string& unit : category.dspUnits) {
                text += unit + ";";
            }
        }
        events.add(text + ")");
    });
    facade.SignalChainUpdated.connect([&events](const SignalChain& chain, bool sceneLoaded) {
        const size_t units = chain.guitarGroups.empty() ? 0 : chain.guitarGroups[0].size();
        events.add(zorv::format("SignalChainUpdated(G1 units %zu,%d)", units, sceneLoaded ? 1 : 0));
    });
    facade.changeParameterFailed.connect([&events] { events.add("changeParameterFailed"); });
}

// The preset handler rig, recording the facade's parameter, display, profile and chain signals.
class PresetParameters : public PresetHandlerRig
{
protected:
    void SetUp() override
    {
        PresetHandlerRig::SetUp();
        recordSignals(facade, events);
    }

    Strings report(int originatorId, const std::string& group, const std::string& node,
                   const std::string& parameter, float value)
    {
        return raisedBy([&] {
            receive(PresetMessageHelper::getParameterChanged(originatorId, group, node, parameter, value));
        });
    }

    // Sent ChangeParameter messages as "group,node,parameter=value".
    Strings sentChanges()
    {
        Strings lines;
        for (const auto& message : sent()) {
            const ChangeParameter& change = message->presetmessage().changeparameter();
            std::string value;
            switch (change.value_case()) {
            case ChangeParameter::kIntVal:
                value = zorv::format("int %d", change.intval());
                break;
            case ChangeParameter::kFloatVal:
                value = zorv::format("float %g", static_cast<double>(change.floatval()));
                break;
            case ChangeParameter::kStringVal:
                value = "string " + change.stringval();
                break;
            case ChangeParameter::kBoolVal:
                value = zorv::format("bool %d", change.boolval() ? 1 : 0);
                break;
            case ChangeParameter::VALUE_NOT_SET:
                value = "none";
                break;
            }
            lines.push_back(change.groupid() + "," + change.nodeid() + "," + change.parameterid() + "=" +
                            value);
        }
        return lines;
    }

    float ampVolume() { return ampKnob("volume"); }
    float ampKnob(const std::string& parameterId)
    {
        IDspUnit* group = currentPresetModel.host.getNodeDspUnit("G1");
        auto* unit = dynamic_cast<DspUnitHost&>(*group).getNodeDspUnit(kAmp);
        return dynamic_cast<Parameter<float>&>(*unit->getParameter(parameterId)).get();
    }
};

TEST_F(PresetParameters, ALocalChangeIsShownAtOnceSentOnceAndItsEchoDropped)
{
    EXPECT_EQ(raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.5f)); }),
              Strings{"ParameterChanged(G1,ACD_KV30Brilliant,volume,0:5.0/@0.5,1)"});
    EXPECT_EQ(sentChanges(), Strings{"G1,ACD_KV30Brilliant,volume=float 0.5"});
    EXPECT_EQ(handler.localParameterChangeCount(), 1u);
    EXPECT_FLOAT_EQ(ampVolume(), 0.5f);

    // The echo is not shown again; it says the device took the change.
    EXPECT_EQ(report(1, "G1", kAmp, "volume", 0.5f),
              Strings{"ParameterChangeConfirmed(G1,ACD_KV30Brilliant,volume)"});
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);
    // Nothing holds back a further report of this client: it is shown like any other.
    EXPECT_EQ(report(1, "G1", kAmp, "volume", 0.25f),
              Strings{"ParameterChanged(G1,ACD_KV30Brilliant,volume,0:2.5/@0.25,0)"});
    EXPECT_FLOAT_EQ(ampVolume(), 0.25f);
}

TEST_F(PresetParameters, EchoesAreMatchedOneByOneAndOnlyByTheirOwnParameter)
{
    raisedBy([&] {
        handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f));
        handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.3f));
    });
    EXPECT_EQ(sentChanges().size(), 2u);
    EXPECT_EQ(handler.localParameterChangeCount(), 2u);

    // Same parameter in another group, and another parameter of the node: no echo of ours.
    EXPECT_EQ(report(1, "G2", kAmp, "volume", 0.9f).size(), 1u);
    EXPECT_EQ(report(1, "G1", kAmp, "treble", 0.9f).size(), 1u);
    EXPECT_EQ(handler.localParameterChangeCount(), 2u);

    EXPECT_EQ(report(1, "G1", kAmp, "volume", 0.2f),
              Strings{"ParameterChangeConfirmed(G1,ACD_KV30Brilliant,volume,later one awaited)"});
    EXPECT_EQ(report(1, "G1", kAmp, "volume", 0.3f),
              Strings{"ParameterChangeConfirmed(G1,ACD_KV30Brilliant,volume)"});
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);
}

TEST_F(PresetParameters, AnotherClientsReportIsShownAndGivesUpEveryPendingEcho)
{
    raisedBy([&] {
        handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f));
        handler.changeParameter(GroupId::G1, kAmp, "bass", knobAt(0.2f));
    });
    EXPECT_EQ(report(7, "G1", kAmp, "treble", 1.0f),
              Strings{"ParameterChanged(G1,ACD_KV30Brilliant,treble,0:10.0/@1,0)"});
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);
    // Our own echo that follows is shown then, since the device may have applied the other change last.
    EXPECT_EQ(report(1, "G1", kAmp, "volume", 0.2f).size(), 1u);
}

TEST_F(PresetParameters, NonUiParametersChangeNothingWhoeverSendsThem)
{
    raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f)); });
    for (const std::string& parameter : PresetHandler::nonUiParameters) {
        SCOPED_TRACE(parameter);
        EXPECT_TRUE(raisedBy([&] {
                        receive(PresetMessageHelper::getParameterChanged(9, "G1", kAmp, parameter, true));
                    }).empty());
    }
    EXPECT_EQ(handler.localParameterChangeCount(), 1u);
}

TEST_F(PresetParameters, ReportsTheModelOrTranslatorCannotPlaceAreStillShownAsUnknown)
{
    struct Case
    {
        std::unique_ptr<QuarneMessageZQV> message;
        std::string expected;
        std::string logged;
    };
    std::vector<Case> cases;
    auto withoutValue = PresetMessageHelper::getParameterChanged(2, "G1", kAmp, "volume", 0.5f);
    withoutValue->mutable_presetmessage()->mutable_parameterchanged()->clear_value();
    cases.push_back({std::move(withoutValue), "ParameterChanged(G1,ACD_KV30Brilliant,volume,0:?/?@0,0)", ""});
    cases.push_back({PresetMessageHelper::getParameterChanged(2, "G3", "nowhere", "volume", 0.5f),
                     "ParameterChanged(G3,nowhere,volume,0:?/?@0,0)",
                     "Error setting parameter. GroupID: G3, NodeID: nowhere, ParameterID: volume"});
    cases.push_back({PresetMessageHelper::getParameterChanged(2, "G1", kAmp, "volume", 3),
                     "ParameterChanged(G1,ACD_KV30Brilliant,volume,0:?/?@0,0)", "Parameter did not match"});
    cases.push_back({PresetMessageHelper::getParameterChanged(2, "G1", kAmp, "noSuchKnob", 0.5f),
                     "ParameterChanged(G1,ACD_KV30Brilliant,noSuchKnob,0:?/?@0,0)", "noSuchKnob"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(raisedBy([&] { receive(std::move(c.message)); }), Strings{c.expected});
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
    EXPECT_FLOAT_EQ(ampVolume(), 0.5f);
}

TEST_F(PresetParameters, ALocalChangeThatCannotBePlacedSendsNothing)
{
    EXPECT_TRUE(
        raisedBy([&] { handler.changeParameter(GroupId::G2, kAmp, "volume", knobAt(0.5f)); }).empty());
    EXPECT_TRUE(log.contains("Failed to get node. groupId: G2, nodeId: ACD_KV30Brilliant, quarneId: , "
                             "parameterId: volume"));
    // A display kind the knob does not take.
    EXPECT_TRUE(
        raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "nothing", knobAt(0.5f)); }).empty());
    EXPECT_TRUE(log.contains("Failed to translate display value to wire value. groupId: G1, nodeId: "
                             "ACD_KV30Brilliant, quarneId: ACD_KV30Brilliant, parameterId: nothing. "));
    EXPECT_TRUE(sentChanges().empty());
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);
}

TEST_F(PresetParameters, SplitAndMixPointsAreFoundInTheGraphItself)
{
    EXPECT_EQ(
        raisedBy([&] { handler.changeParameter(GroupId::SplitMix, "mix2", "panA", knobAt(0.25f)); }).size(),
        1u);
    const Strings changes = sentChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].rfind("SplitMix,mix2,panA=float ", 0), 0u) << changes[0];
    EXPECT_EQ(report(1, "SplitMix", "mix2", "panA", 0.25f),
              Strings{"ParameterChangeConfirmed(SplitMix,mix2,panA)"});
}

TEST_F(PresetParameters, WireChangesAreSentAsTheyAreAndGiveUpThePendingEcho)
{
    raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f)); });
    sentChanges();
    EXPECT_TRUE(raisedBy([&] {
                    handler.changeParameterWire("G1", kAmp, "volume", 0.75f);
                    handler.changeParameterWire("G1", kAmp, "bypass", true);
                    handler.changeParameterWire("G1", kAmp, "gatePreset", std::string("mid"));
                    handler.changeParameterWire("G4", "x", "y", 12);
                }).empty());
    EXPECT_EQ(sentChanges(),
              (Strings{"G1,ACD_KV30Brilliant,volume=float 0.75", "G1,ACD_KV30Brilliant,bypass=bool 1",
                       "G1,ACD_KV30Brilliant,gatePreset=string mid", "G4,x,y=int 12"}));
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);
    // Both echoes are shown: the local one was given up, the wire one never was local.
    EXPECT_EQ(report(1, "G1", kAmp, "volume", 0.2f).size(), 1u);
    EXPECT_EQ(report(1, "G1", kAmp, "volume", 0.75f).size(), 1u);
}

TEST_F(PresetParameters, PresetErrorThreeGivesUpEveryPendingEcho)
{
    raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f)); });
    EXPECT_EQ(raisedBy([&] {
                  receive(PresetMessageHelper::getPresetErrorMessage(PresetError::ChangeParameterFailed));
              }),
              Strings{"changeParameterFailed"});
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);
}

// The refusal names no parameter, and the model took the change when it was sent: only the device's own
// account of the preset, asked for at once, takes the refused value out of the model again.
TEST_F(PresetParameters, ARefusalAsksForThePresetWhoseAnswerPutsTheDevicesValuesBackInTheModel)
{
    // The volume's travel in the chain published again from the model.
    float published = -1.0f;
    facade.SignalChainUpdated.connect([&published](const SignalChain& chain, bool) {
        for (const ParameterData& parameter : chain.guitarGroups.at(0).at(0).parameters) {
            if (parameter.parameterId == "volume") {
                published = std::get<KnobControlData>(parameter.controlData).displayData.position;
            }
        }
    });
    const auto republished = [&] {
        published = -1.0f;
        raisedBy([&] { handler.getCurrentSignalChain(); });
        return published;
    };
    const float held = ampVolume();
    const float heldTravel = republished();
    ASSERT_NE(held, 0.2f);
    raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f)); });
    sent();
    ASSERT_FLOAT_EQ(ampVolume(), 0.2f);

    EXPECT_EQ(raisedBy([&] {
                  receive(PresetMessageHelper::getPresetErrorMessage(PresetError::ChangeParameterFailed));
              }),
              Strings{"changeParameterFailed"});
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests.front()->presetmessage().has_currentpresetdatarequest());
    // Until the device answers, the model is left as it is.
    EXPECT_FLOAT_EQ(ampVolume(), 0.2f);

    const Strings answered = raisedBy([&] {
        receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
    });
    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answered.front(), "SignalChainUpdated(G1 units 1,0)");
    EXPECT_FLOAT_EQ(ampVolume(), held);
    // The chain published again from the model holds the device's value, not the refused one.
    EXPECT_FLOAT_EQ(republished(), heldTravel);

    // Another preset error asks for nothing.
    receive(PresetMessageHelper::getPresetErrorMessage(PresetError::SaveCurrentPresetFailed));
    EXPECT_TRUE(sent().empty());
}

// The device answers the request with the preset as it was when the request came, and applies what was sent
// after it only then; its reports of those changes are dropped as echoes. So a change sent while the answer
// is on its way stays in the model over the answer; a change sent before the request is the device's to say.
TEST_F(PresetParameters, AChangeSentWhileTheRefusalsAnswerIsOnItsWayStaysOverTheAnswer)
{
    const float heldBass = ampKnob("bass");
    const float heldVolume = ampVolume();
    ASSERT_NE(heldBass, 0.8f);
    ASSERT_NE(heldVolume, 0.2f);
    raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f)); });
    receive(PresetMessageHelper::getPresetErrorMessage(PresetError::ChangeParameterFailed));
    ASSERT_EQ(sent().size(), 2u);

    raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "bass", knobAt(0.8f)); });
    EXPECT_EQ(sentChanges(), Strings{"G1,ACD_KV30Brilliant,bass=float 0.8"});

    float publishedBass = -1.0f;
    facade.SignalChainUpdated.connect([&publishedBass](const SignalChain& chain, bool) {
        for (const ParameterData& parameter : chain.guitarGroups.at(0).at(0).parameters) {
            if (parameter.parameterId == "bass") {
                publishedBass = std::get<KnobControlData>(parameter.controlData).displayData.position;
            }
        }
    });
    receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
    EXPECT_FLOAT_EQ(ampVolume(), heldVolume);
    EXPECT_FLOAT_EQ(ampKnob("bass"), 0.8f);
    EXPECT_FLOAT_EQ(publishedBass, 0.8f);
    // The device's report of the bass, made here, is dropped as the echo it is.
    for (const std::string& raised : report(1, "G1", kAmp, "bass", 0.8f)) {
        EXPECT_EQ(raised.rfind("ParameterChanged", 0), std::string::npos) << raised;
    }
    EXPECT_FLOAT_EQ(ampKnob("bass"), 0.8f);

    // Once answered, a later preset's data is the device's alone: nothing sent before it goes on top.
    raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "bass", knobAt(0.6f)); });
    receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
    EXPECT_FLOAT_EQ(ampKnob("bass"), heldBass);
}

// What a published chain says of the refusals it answers: "answer accounted=[...] after=N" (the fate of the
// parameters changed here it tells, and the answers still awaited after it), or "chain" for any other, with
// the amp's volume and bass as published.
std::string describeAccount(const SignalChain& chain)
{
    std::string text = "chain";
    if (chain.answersParameterRefusal) {
        text = "answer accounted=[";
        for (const ParameterAddress& address : chain.accountedParameters) {
            text += PresetHandler::toString(address.group) + "," + address.nodeId + "," +
                    address.parameterId + ";";
        }
        text += zorv::format("] after=%zu", chain.awaitedAccountsAfter);
    }
    if (!chain.guitarGroups.empty() && !chain.guitarGroups[0].empty()) {
        for (const ParameterData& parameter : chain.guitarGroups[0][0].parameters) {
            if (parameter.parameterId == "volume" || parameter.parameterId == "bass") {
                text +=
                    zorv::format(" %s=%g", parameter.parameterId.c_str(),
                                 static_cast<double>(
                                     std::get<KnobControlData>(parameter.controlData).displayData.position));
            }
        }
    }
    return text;
}

// Every refusal has its request and its answer, whatever their number and however they interleave: each
// answer, in order, is published as the account of its refusal, with the parameters changed here whose fate
// it tells (those sent before its request and told by no answer before), and every change sent after its
// request put back over it. A refusal later than a change does not lose it.
TEST_F(PresetParameters, EveryRefusalIsAnsweredInOrderWithTheChangesSentAfterItsRequestOnTop)
{
    std::vector<std::string> published;
    facade.SignalChainUpdated.connect(
        [&published](const SignalChain& chain, bool) { published.push_back(describeAccount(chain)); });
    const auto refuse = [&] {
        receive(PresetMessageHelper::getPresetErrorMessage(PresetError::ChangeParameterFailed));
    };
    const auto answerWithTheDemoPreset = [&] {
        published.clear();
        receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
        return published.empty() ? std::string() : published.back();
    };
    const auto change = [&](const std::string& parameter, float value) {
        raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, parameter, knobAt(value)); });
    };
    // The demo preset holds 0.5 everywhere.

    // A drag of six, each refused: six answers, the first telling the volume's fate.
    for (int step = 1; step <= 6; ++step) {
        change("volume", 0.5f + 0.05f * float(step));
    }
    for (int step = 0; step < 6; ++step) {
        refuse();
    }
    EXPECT_EQ(handler.awaitedAccountCount(), 6u);
    EXPECT_EQ(answerWithTheDemoPreset(),
              "answer accounted=[G1,ACD_KV30Brilliant,volume;] after=5 volume=0.5 bass=0.5");
    for (std::size_t left = 4; left + 1 > 0; --left) {
        EXPECT_EQ(answerWithTheDemoPreset(),
                  zorv::format("answer accounted=[] after=%zu volume=0.5 bass=0.5", left));
    }
    EXPECT_EQ(answerWithTheDemoPreset(), "chain volume=0.5 bass=0.5") << "nothing awaited any more";

    // Two refusals, then a turn of the bass the device takes after both requests: both answers hold the
    // preset from before it, and both put it back on top.
    change("volume", 0.2f);
    refuse();
    change("treble", 0.3f);
    refuse();
    change("bass", 0.8f);
    EXPECT_EQ(answerWithTheDemoPreset(),
              "answer accounted=[G1,ACD_KV30Brilliant,volume;] after=1 volume=0.5 bass=0.8");
    EXPECT_EQ(answerWithTheDemoPreset(),
              "answer accounted=[G1,ACD_KV30Brilliant,treble;] after=0 volume=0.5 bass=0.8");
    EXPECT_FLOAT_EQ(ampKnob("bass"), 0.8f);
    // The device's report of the bass (another client turned it) is its word: the next refusal does not
    // account for it.
    report(2, "G1", kAmp, "bass", 0.8f);
    change("volume", 0.3f);
    refuse();
    EXPECT_EQ(answerWithTheDemoPreset(),
              "answer accounted=[G1,ACD_KV30Brilliant,volume;] after=0 volume=0.5 bass=0.5");

    // Many changes while answers are awaited keep one entry per parameter: the last value sent.
    refuse();
    for (int step = 0; step < 1000; ++step) {
        change("bass", step % 2 != 0 ? 0.7f : 0.6f);
    }
    EXPECT_EQ(answerWithTheDemoPreset(), "answer accounted=[] after=0 volume=0.5 bass=0.7");
}

// The demo preset with the amp's volume, treble and bass at the values given.
std::string demoPresetWith(float volume, float treble, float bass)
{
    std::string preset = PresetKV30BrilliantV2_0;
    const std::string knobs = R"json("volume":0.5,"treble":0.5,"bass":0.5)json";
    const std::size_t at = preset.find(knobs);
    if (at != std::string::npos) {
        preset.replace(at, knobs.size(),
                       zorv::format(R"json("volume":%g,"treble":%g,"bass":%g)json", static_cast<double>(volume),
                                    static_cast<double>(treble), static_cast<double>(bass)));
    }
    return preset;
}

// A wait for the device's answers ends with a preset load or preset data of other nodes: the data that
// comes next is a preset of its own, with nothing put back over it.
TEST_F(PresetParameters, TheWaitForAnswersEndsOnAPresetLoadOrWithOtherNodes)
{
    std::string emptyGroup = PresetKV30BrilliantV2_0;
    const std::string amp = R"json({"nodeId":"ACD_KV30Brilliant","nodeType":"dspUnit",)json"
                            R"json("QuarneId":"ACD_KV30Brilliant","dspUnitParameters":{"bypass":false,)json"
                            R"json("bypassType":"Post","volume":0.5,"treble":0.5,"bass":0.5,"cut":0.5}})json";
    const std::size_t at = emptyGroup.find(amp);
    ASSERT_NE(at, std::string::npos);
    emptyGroup.replace(at, amp.size(), "{}");

    std::vector<std::string> published;
    facade.SignalChainUpdated.connect(
        [&published](const SignalChain& chain, bool) { published.push_back(describeAccount(chain)); });
    const std::vector<std::pair<std::string, std::function<void()>>> endings = {
        {"a preset loaded",
         [&] { receive(PresetMessageHelper::getPresetLoaded(TabType::UserPresets, 0, 0, 0, 0, 1, false)); }},
        {"other nodes",
         [&] { receive(PresetMessageHelper::getCurrentPresetDataChanged(compressed(emptyGroup), false)); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
        raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.2f)); });
        receive(PresetMessageHelper::getPresetErrorMessage(PresetError::ChangeParameterFailed));
        receive(PresetMessageHelper::getPresetErrorMessage(PresetError::ChangeParameterFailed));
        raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, "bass", knobAt(0.8f)); });
        published.clear();
        end();
        EXPECT_EQ(handler.awaitedAccountCount(), 0u);
        for (const std::string& chain : published) {
            EXPECT_EQ(chain.rfind("answer", 0), std::string::npos) << chain;
        }
        published.clear();
        receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
        EXPECT_EQ(published, Strings{"chain volume=0.5 bass=0.5"}) << "a preset of its own, nothing put back";
    }
}

// Each answer is its own request's, however late it comes (the application's wait running out forgets
// nothing here), and nothing else is an answer: the preset data of a scene loaded on the device comes
// unasked, before or after the answer, and is taken for what it is, with the changes the device gets after
// it on top. An echo of the last change of a parameter sent tells its fate: no answer accounts for it. The
// device's data is written with the amp's volume, treble and bass; a published chain as describeAccount
// gives it, "scene " before the data of a scene.
TEST_F(PresetParameters, EachAnswerIsItsOwnRequestsAndNoOtherDataIsAnAnswer)
{
    std::vector<std::string> published;
    facade.SignalChainUpdated.connect([&published](const SignalChain& chain, bool sceneLoaded) {
        published.push_back((sceneLoaded ? "scene " : "") + describeAccount(chain));
    });
    using Step = std::function<void()>;
    const auto change = [&](const std::string& parameter, float value) -> Step {
        return [this, parameter, value] {
            raisedBy([&] { handler.changeParameter(GroupId::G1, kAmp, parameter, knobAt(value)); });
        };
    };
    const auto echo = [&](const std::string& parameter, float value) -> Step {
        return [this, parameter, value] {
            for (const std::string& raised : report(1, "G1", kAmp, parameter, value)) {
                EXPECT_EQ(raised.rfind("ParameterChanged(", 0), std::string::npos) << "dropped: " << raised;
            }
        };
    };
    const Step refuse = [this] {
        receive(PresetMessageHelper::getPresetErrorMessage(PresetError::ChangeParameterFailed));
    };
    const auto data = [&](bool scene, float volume, float treble, float bass) -> Step {
        return [this, scene, volume, treble, bass] {
            receive(PresetMessageHelper::getCurrentPresetDataChanged(
                compressed(demoPresetWith(volume, treble, bass)), scene));
        };
    };
    const auto answer = [&](float volume, float treble, float bass) { return data(false, volume, treble, bass); };
    const auto scene = [&](float volume, float treble, float bass) { return data(true, volume, treble, bass); };
    const Step load = [this] {
        receive(PresetMessageHelper::getPresetLoaded(TabType::UserPresets, 0, 0, 0, 0, 1, false));
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        Strings published;
        // The amp's volume, treble and bass in the model at the end.
        std::string held;
    };
    const std::vector<Case> cases = {
        {"a late answer is its own request's, not a later refusal's",
         // The device refuses the volume and then the bass, and takes the treble sent after both requests.
         {change("volume", 0.2f), refuse, change("bass", 0.8f), refuse, change("treble", 0.3f),
          answer(0.5f, 0.5f, 0.5f), answer(0.5f, 0.5f, 0.5f), echo("treble", 0.3f)},
         {"answer accounted=[G1,ACD_KV30Brilliant,volume;] after=1 volume=0.5 bass=0.8",
          "answer accounted=[G1,ACD_KV30Brilliant,bass;] after=0 volume=0.5 bass=0.5"},
         "0.5 0.3 0.5"},
        {"an answer comes once: the same data again is a chain",
         {change("volume", 0.2f), refuse, answer(0.5f, 0.5f, 0.5f), answer(0.5f, 0.5f, 0.5f)},
         {"answer accounted=[G1,ACD_KV30Brilliant,volume;] after=0 volume=0.5 bass=0.5",
          "chain volume=0.5 bass=0.5"},
         "0.5 0.5 0.5"},
        {"a scene's data before the answer",
         {change("volume", 0.2f), refuse, change("bass", 0.8f), scene(0.4f, 0.5f, 0.5f), answer(0.4f, 0.5f, 0.5f),
          echo("bass", 0.8f)},
         {"scene chain volume=0.4 bass=0.8",
          "answer accounted=[G1,ACD_KV30Brilliant,volume;] after=0 volume=0.4 bass=0.8"},
         "0.4 0.5 0.8"},
        {"a scene's data after the answer",
         {change("volume", 0.2f), refuse, answer(0.5f, 0.5f, 0.5f), scene(0.5f, 0.5f, 0.3f)},
         {"answer accounted=[G1,ACD_KV30Brilliant,volume;] after=0 volume=0.5 bass=0.5",
          "scene chain volume=0.5 bass=0.3"},
         "0.5 0.5 0.3"},
        {"a scene's data between two answers",
         {change("volume", 0.2f), refuse, change("bass", 0.8f), refuse, answer(0.5f, 0.5f, 0.5f),
          scene(0.5f, 0.5f, 0.5f), answer(0.5f, 0.5f, 0.5f)},
         {"answer accounted=[G1,ACD_KV30Brilliant,volume;] after=1 volume=0.5 bass=0.8",
          "scene chain volume=0.5 bass=0.5",
          "answer accounted=[G1,ACD_KV30Brilliant,bass;] after=0 volume=0.5 bass=0.5"},
         "0.5 0.5 0.5"},
        {"an answer that never comes before a preset load",
         {change("volume", 0.2f), refuse, load, answer(0.5f, 0.5f, 0.5f)},
         {"chain volume=0.5 bass=0.5"},
         "0.5 0.5 0.5"},
        {"an echo ends the account of the change it confirms",
         {change("volume", 0.2f), echo("volume", 0.2f), change("bass", 0.8f), refuse, answer(0.2f, 0.5f, 0.5f)},
         {"answer accounted=[G1,ACD_KV30Brilliant,bass;] after=0 volume=0.2 bass=0.5"},
         "0.2 0.5 0.5"},
        {"a later change of it still on its way keeps it for the answer",
         {change("volume", 0.6f), change("volume", 0.7f), echo("volume", 0.6f), refuse, answer(0.6f, 0.5f, 0.5f)},
         {"answer accounted=[G1,ACD_KV30Brilliant,volume;] after=0 volume=0.6 bass=0.5"},
         "0.6 0.5 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the device's own preset, with nothing awaited.
        load();
        receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
        sent();
        published.clear();
        for (const Step& step : c.steps) {
            step();
        }
        EXPECT_EQ(published, c.published);
        EXPECT_EQ(zorv::format("%g %g %g", static_cast<double>(ampVolume()), static_cast<double>(ampKnob("treble")),
                               static_cast<double>(ampKnob("bass"))),
                  c.held);
        EXPECT_EQ(handler.awaitedAccountCount(), 0u);
    }
}

TEST_F(PresetParameters, DisplayParametersAreListedInOrderAndMetersKeepTheFirstCurrent)
{
    EXPECT_EQ(raisedBy([&] { handler.clearDisplayParameters(); }), Strings{"DisplayParametersChanged()"});
    EXPECT_EQ(raisedBy([&] {
                  handler.activateDisplayParameter(GroupId::G1, kAmp, "volume", meter("a", 0.1f));
                  handler.activateDisplayParameter(GroupId::G1, kAmp, "volume", meter("b", 0.2f));
              }),
              (Strings{"DisplayParametersChanged([1,ACD_KV30Brilliant,volume,7:a/a@0.1])",
                       "DisplayParametersChanged([1,ACD_KV30Brilliant,volume,7:a/a@0.1]"
                       "[1,ACD_KV30Brilliant,volume,7:b/b@0.2])"}));

    // Another group with the same node and parameter ids is another parameter.
    handler.setActiveDisplayParameterValue(GroupId::G2, kAmp, "volume", meter("x", 0.9f));
    handler.setActiveDisplayParameterValue(GroupId::G1, kAmp, "volume", meter("c", 0.3f));
    handler.setActiveDisplayParameterValue(GroupId::G1, kAmp, "treble", meter("y", 0.9f));
    const auto active = handler.getActiveDisplayParameters();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(describe(active[0].displayData), "7:c/c@0.3");
    EXPECT_EQ(describe(active[1].displayData), "7:b/b@0.2");
    EXPECT_EQ(facade.getActiveDisplayParameters().size(), 2u);

    EXPECT_EQ(raisedBy([&] { handler.clearDisplayParameters(); }), Strings{"DisplayParametersChanged()"});
    EXPECT_TRUE(facade.getActiveDisplayParameters().empty());
}

TEST_F(PresetParameters, DisplayParameterRequestsAreTranslatedAndChangeNothing)
{
    EXPECT_TRUE(raisedBy([&] {
                    handler.requestDisplayParameter(GroupId::G1, kAmp, "volume", knobAt(0.5f));
                    handler.requestDisplayParameter(GroupId::SplitMix, "split1", "enableXover",
                                                    TwoPositionSwitchDisplayData{{"On", ""}, true});
                    handler.requestDisplayParameter(GroupId::G5, kAmp, "volume", knobAt(0.5f));
                }).empty());
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    const RequestDisplayParameter& knob = messages[0]->presetmessage().requestdisplayparameter();
    EXPECT_EQ(knob.groupid() + "," + knob.nodeid() + "," + knob.parameterid(), "G1,ACD_KV30Brilliant,volume");
    EXPECT_FLOAT_EQ(knob.floatval(), 0.5f);
    const RequestDisplayParameter& toggle = messages[1]->presetmessage().requestdisplayparameter();
    EXPECT_EQ(toggle.groupid(), "SplitMix");
    EXPECT_TRUE(toggle.has_boolval());
    EXPECT_TRUE(log.contains("Failed to get node. groupId: G5"));
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);
}

TEST_F(PresetParameters, ProductProfileIsKeptUntilAValidOneArrivesAndReEmittedOnRequest)
{
    EXPECT_EQ(raisedBy([&] { handler.getProductProfile(); }), Strings{"ProductProfileReceived()"});
    const std::string profile = R"({"effectCategories":[{"categoryName":"Amps","dspUnits":[{"QuarneId":"A"},)"
                                R"({"QuarneId":"B"}]},{"categoryName":"Delays","dspUnits":[]}],"other":1})";
    const std::string kept = "ProductProfileReceived(Amps:A;B;Delays:)";
    EXPECT_EQ(raisedBy([&] { receive(PresetMessageHelper::getProductProfileResponse(profile)); }),
              Strings{kept});
    for (const std::string bad : {R"({"effectCategories":[{"categoryName":"X","dspUnits":[{"Id":"A"}]}]})",
                                  R"({"effectCategories":{"categoryName":"X","dspUnits":[]}})", "{"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(raisedBy([&] { receive(PresetMessageHelper::getProductProfileResponse(bad)); }),
                  Strings{kept});
    }
    EXPECT_EQ(log.count("Failed to handle ProductProfileResponse message "), 3u);
    EXPECT_EQ(raisedBy([&] { handler.getProductProfile(); }), Strings{kept});
    EXPECT_TRUE(sent().empty());
}

TEST_F(PresetParameters, TheChainIsReEmittedWithoutASceneAndWithoutAMessage)
{
    EXPECT_EQ(raisedBy([&] { handler.getCurrentSignalChain(); }),
              Strings{"SignalChainUpdated(G1 units 1,0)"});
    EXPECT_TRUE(sent().empty());
}

} // namespace
} // namespace zorv::test
