/*
 * Keeps the current preset model in step with the device and publishes it through the preset
 * facade. Commands go out through sendPresetMessage; handlePresetMessage sends each incoming
 * message to its handler, which as a rule updates the model before raising a signal. Compressed
 * preset data passes through one shared buffer and is then read into the model section by section.
 * When the device refuses a parameter change, the handler queues an awaited account, asks for the
 * preset again and, when the answer comes, puts back the changes sent after the request. A newly
 * loaded preset, or data with other nodes, drops that bookkeeping.
 */
#include "Handlers/PresetHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Models/PresetListModel.h"
#include "Shared/MessageHelpers/MessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/compression/Lz4.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <utility>

namespace zorv {

namespace {

using Json = nlohmann::ordered_json;

// A group's text sits at the index equal to its GroupId value, and toString and toGroupId both
// count on that: index 0 is "SplitMix", 1 is "G1" and 8 is "M1". Reordering the table would rename
// groups in both directions.
constexpr const char* kGroupTexts[] = {"SplitMix", "G1", "G2", "G3", "G4", "G5",
                                       "G6",       "G7", "M1", "M2", "M3", "M4"};
constexpr uint32_t kGroupCount = sizeof(kGroupTexts) / sizeof(kGroupTexts[0]);

// The assignment readers take the library's default JSON type; key order does not matter to them.
template <typename Assignments>
Assignments readAssignments(const Json& value)
{
    Assignments assignments;
    // Reads into a fresh object, so when from_json throws, the caller's assignment does not happen
    // and the model keeps its earlier assignments.
    from_json(nlohmann::json(value), assignments);
    return assignments;
}

// A colour the preset does not set is NotSet. Numbers outside the colour range are refused, since the
// views look colours up by number.
RgbColor readColor(const Json& document, const char* key)
{
    const auto found = document.find(key);
    if (found == document.end()) {
        return RgbColor::NotSet;
    }
    // A key present with null, a string or a fraction such as 3.0 is refused, unlike a missing
    // key. The library's check accepts both signed and unsigned integers.
    if (!found->is_number_integer()) {
        ZQ_THROW("\"%s\" is not an integer.", key);
    }
    // Read as a signed 64-bit number so that a negative value is seen as such and refused before
    // the cast. The number of NotSet itself is accepted, as the upper end of the range.
    const auto value = found->get<int64_t>();
    if (value < 0 || value > static_cast<int64_t>(RgbColor::NotSet)) {
        ZQ_THROW("\"%s\" is no footswitch colour: %lld", key, static_cast<long long>(value));
    }
    return static_cast<RgbColor>(value);
}

// Whether two chains hold the same nodes (ids and units) in the same places, whatever their values.
bool holdSameNodes(const SignalChain& left, const SignalChain& right)
{
    // This form of std::equal takes both end iterators and so compares lengths too: {A, B} differs
    // from {A}, and also from {B, A}, since the order counts.
    const auto sameGroups = [](const std::vector<std::vector<NodeData>>& a,
                               const std::vector<std::vector<NodeData>>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const std::vector<NodeData>& x, const std::vector<NodeData>& y) {
                              return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                                                [](const NodeData& m, const NodeData& n) {
                                                    return m.nodeId == n.nodeId && m.quarneId == n.quarneId;
                                                });
                          });
    };
    // Split and mix points are matched by node id alone, without a unit id.
    const auto samePoints = [](const std::vector<SplitMixData>& a, const std::vector<SplitMixData>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const SplitMixData& x, const SplitMixData& y) { return x.nodeId == y.nodeId; });
    };
    return left.type == right.type && sameGroups(left.guitarGroups, right.guitarGroups) &&
           sameGroups(left.micGroups, right.micGroups) && samePoints(left.splits, right.splits) &&
           samePoints(left.mixes, right.mixes);
}

} // namespace

// The decompression buffer is allocated once at full capacity and shared by the two handlers of
// compressed preset JSON, so its content is good only until the next decompress call.
PresetHandler::PresetHandler(ServerComm& serverComm, PresetInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models),
      mDecompressionBuffer(kDecompressionCapacity, '\0')
{
}

std::string PresetHandler::toString(GroupId groupId)
{
    // The cast to unsigned puts a negative id far above kGroupCount, so one check guards the
    // table. An id out of range is logged and answered with "G1".
    const auto index = static_cast<uint32_t>(groupId);
    if (index >= kGroupCount) {
        ZQ_ERROR("Invalid group ID.");
        return kGroupTexts[static_cast<uint32_t>(GroupId::G1)];
    }
    return kGroupTexts[index];
}

// Looks for the exact text, case included, and returns its index as the id, so "M1" gives 8.
// Unknown text is logged and becomes G1, so a G1 result may also stand for text that matched
// nothing.
GroupId PresetHandler::toGroupId(const std::string& text)
{
    for (uint32_t index = 0; index < kGroupCount; ++index) {
        if (text == kGroupTexts[index]) {
            return static_cast<GroupId>(index);
        }
    }
    ZQ_ERROR("Invalid group ID string: %s", text.c_str());
    return GroupId::G1;
}

// Reads the envelope for the log before the move hands it over; a null envelope is passed on
// without a log entry.
bool PresetHandler::sendPresetMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->presetmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

std::string PresetHandler::getMessageDebugString(const google::protobuf::Message& message)
{
    return MessageHelper::getMessageDebugString(message, kMessageLogLimit);
}

void PresetHandler::loadPreset(TabType tab, uint32_t setlistSlot, uint32_t setlistSongSlot, uint32_t songSlot,
                               uint32_t songPresetSlot, uint32_t presetSlot)
{
    sendPresetMessage(PresetMessageHelper::getLoadPreset(tab, setlistSlot, setlistSongSlot, songSlot,
                                                         songPresetSlot, presetSlot));
}

void PresetHandler::loadPresetDetached(TabType tab, uint32_t setlistSlot, uint32_t setlistSongSlot,
                                       uint32_t songSlot, const std::string& presetJson)
{
    // Sized for the worst case that compressBound gives. The empty check below avoids passing the
    // address of a first element that is not there and counts as a failed compression.
    std::string compressed(Lz4::compressBound(presetJson.size()), '\0');
    const size_t written = compressed.empty() ? 0
                                              : Lz4::compress(presetJson.data(), presetJson.size(),
                                                              &compressed[0], compressed.size());
    if (written == 0) {
        ZQ_ERROR("Failed to compress detached preset json.");
        return;
    }
    // Cuts the string to the bytes really written; otherwise the unused zero bytes behind them
    // would be sent as part of the preset.
    compressed.resize(written);
    sendPresetMessage(
        PresetMessageHelper::getLoadPresetDetached(tab, setlistSlot, setlistSongSlot, songSlot, compressed));
}

void PresetHandler::getCurrentPresetInfo()
{
    sendPresetMessage(PresetMessageHelper::getCurrentPresetInfoRequest());
}

void PresetHandler::getCurrentPresetData()
{
    // Asks for the preset as JSON text, which handleCurrentPresetDataJsonResponse passes to the
    // facade without loading it into the model. The refusal path uses getCurrentPresetDataRequest
    // instead, because it needs the model replaced.
    sendPresetMessage(PresetMessageHelper::getCurrentPresetDataJsonRequest());
}

// Answers from the model without asking the device, so subscribers get the profile last stored, or
// the model's initial one if no response has been read yet.
void PresetHandler::getProductProfile()
{
    mFacade.ProductProfileReceived(mModels.currentPresetModel.productProfile);
}

void PresetHandler::getCurrentSignalChain()
{
    // Also answered from the model; false says that no scene load caused this update.
    mFacade.SignalChainUpdated(mModels.currentPresetModel.getCurrentSignalChain(), false);
}

void PresetHandler::handlePresetMessage(const PresetMessage& message)
{
    logReceived(TAG, message);
    switch (message.type_case()) {
    case PresetMessage::kCurrentPresetDataChanged:
        handleCurrentPresetDataChanged(message.currentpresetdatachanged());
        break;
    case PresetMessage::kPresetListResponse:
        handlePresetListResponse(message.presetlistresponse());
        break;
    case PresetMessage::kFavoriteListResponse:
        handleFavoriteListResponse(message.favoritelistresponse());
        break;
    case PresetMessage::kPresetChanged:
        handlePresetChanged(message.presetchanged());
        break;
    case PresetMessage::kUserPresetMoved:
        handleUserPresetMoved(message.userpresetmoved());
        break;
    case PresetMessage::kCloudPresetAdded:
        handleCloudPresetAdded(message.cloudpresetadded());
        break;
    case PresetMessage::kCloudPresetRemoved:
        handleCloudPresetRemoved(message.cloudpresetremoved());
        break;
    case PresetMessage::kFavoriteAdded:
        handleFavoriteAdded(message.favoriteadded());
        break;
    case PresetMessage::kFavoriteChanged:
        handleFavoriteChanged(message.favoritechanged());
        break;
    case PresetMessage::kFavoriteRemoved:
        handleFavoriteRemoved(message.favoriteremoved());
        break;
    case PresetMessage::kFavoriteMoved:
        handleFavoriteMoved(message.favoritemoved());
        break;
    case PresetMessage::kNextEmptyPresetSlotResponse:
        mFacade.NextEmptyPresetSlotReceived(message.nextemptypresetslotresponse().presetslot());
        break;
    case PresetMessage::kExportPresetResponse:
        handleExportPresetResponse(message.exportpresetresponse());
        break;
    case PresetMessage::kImportPresetResponse:
        handleImportPresetResponse(message.importpresetresponse());
        break;
    case PresetMessage::kPresetLoaded:
        handlePresetLoaded(message.presetloaded());
        break;
    case PresetMessage::kCurrentPresetInfoChanged:
        handleCurrentPresetInfoChanged(message.currentpresetinfochanged());
        break;
    case PresetMessage::kPresetError:
        handlePresetErrorMessage(message.preseterror());
        break;
    case PresetMessage::kCurrentPresetDataJsonResponse:
        handleCurrentPresetDataJsonResponse(message.currentpresetdatajsonresponse());
        break;
    case PresetMessage::kParameterChanged:
        handleParameterChanged(message.parameterchanged());
        break;
    case PresetMessage::kProductProfileResponse:
        handleProductProfileResponse(message.productprofileresponse());
        break;
    case PresetMessage::kNodeMoved:
        handleNodeMoved(message.nodemoved());
        break;
    case PresetMessage::kNodeReplaced:
        handleNodeReplaced(message.nodereplaced());
        break;
    case PresetMessage::kNodeInserted:
        handleNodeInserted(message.nodeinserted());
        break;
    case PresetMessage::kNodeRemoved:
        handleNodeRemoved(message.noderemoved());
        break;
    case PresetMessage::kTemplateSwitched:
        handleTemplateSwitched(message.templateswitched());
        break;
    // The braces give the local reference its own scope; without them the later case labels would
    // jump over its initialisation, which C++ does not allow.
    case PresetMessage::kNodeJsonResponse: {
        const NodeJsonResponse& response = message.nodejsonresponse();
        mFacade.NodeJsonResponse(response.nodejsonstring(), response.groupid(), response.nodeid());
        break;
    }
    case PresetMessage::kUndoReplaceNodeResponse: {
        const UndoReplaceNodeResponse& response = message.undoreplacenoderesponse();
        mFacade.UndoReplaceNodeResponse(response.replacednodeid(), response.originalnodeid(),
                                        response.groupid());
        break;
    }
    case PresetMessage::kSceneLoaded:
        handleSceneLoaded(message.sceneloaded());
        break;
    case PresetMessage::kSceneCreated:
        handleSceneCreated(message.scenecreated());
        break;
    case PresetMessage::kSceneDeleted:
        handleSceneDeleted(message.scenedeleted());
        break;
    case PresetMessage::kNodeSceneEditSet:
        handleNodeSceneEditSet(message.nodesceneeditset());
        break;
    case PresetMessage::kSceneNameSet:
        mFacade.sceneNameChanged(static_cast<SceneSlot>(message.scenenameset().sceneslot()),
                                 message.scenenameset().scenename());
        break;
    // Both loops share one handler here, told apart by the loop number 1 or 2, while the enable
    // and bypass messages further down have a handler for each loop.
    case PresetMessage::kFxLoop1SceneEditSet:
        handleFxLoopSceneEditSet(1, message.fxloop1sceneeditset().enable());
        break;
    case PresetMessage::kFxLoop2SceneEditSet:
        handleFxLoopSceneEditSet(2, message.fxloop2sceneeditset().enable());
        break;
    case PresetMessage::kSceneListResponse:
        handleSceneListResponse(message.scenelistresponse());
        break;
    case PresetMessage::kSceneMoved:
        mFacade.sceneMoved(static_cast<SceneSlot>(message.scenemoved().oldsceneslot()),
                           static_cast<SceneSlot>(message.scenemoved().newsceneslot()));
        break;
    case PresetMessage::kFxLoop1EnableChanged:
        handleFxLoop1EnableChanged(message.fxloop1enablechanged());
        break;
    case PresetMessage::kFxLoop2EnableChanged:
        handleFxLoop2EnableChanged(message.fxloop2enablechanged());
        break;
    case PresetMessage::kFxLoop1BypassChanged:
        handleFxLoop1BypassChanged(message.fxloop1bypasschanged());
        break;
    case PresetMessage::kFxLoop2BypassChanged:
        handleFxLoop2BypassChanged(message.fxloop2bypasschanged());
        break;
    case PresetMessage::kAmpControl1Changed:
        handleAmpControl1Changed(message.ampcontrol1changed());
        break;
    case PresetMessage::kAmpControl2Changed:
        handleAmpControl2Changed(message.ampcontrol2changed());
        break;
    case PresetMessage::kPresetLevelChanged:
        handlePresetLevelChanged(message.presetlevelchanged());
        break;
    case PresetMessage::kPresetSpilloverChanged:
        handlePresetSpilloverChanged(message.presetspilloverchanged());
        break;
    case PresetMessage::kOutput1StateChanged:
        handleOutput1StateChanged(message.output1statechanged());
        break;
    case PresetMessage::kOutput2StateChanged:
        handleOutput2StateChanged(message.output2statechanged());
        break;
    case PresetMessage::kHeadphoneOutputStateChanged:
        handleHeadphoneOutputStateChanged(message.headphoneoutputstatechanged());
        break;
    case PresetMessage::kPresetInputImpedanceModeChanged:
        handlePresetImpedanceModeChanged(message.presetinputimpedancemodechanged());
        break;
    case PresetMessage::kPresetFootswitchColorActiveChanged:
        handlePresetFootswitchColorActiveChanged(message.presetfootswitchcoloractivechanged());
        break;
    case PresetMessage::kPresetFootswitchColorInactiveChanged:
        handlePresetFootswitchColorInactiveChanged(message.presetfootswitchcolorinactivechanged());
        break;
    case PresetMessage::kFootswitchEffectsStateChanged:
        handleFootswitchEffectsStateChanged(message.footswitcheffectsstatechanged());
        break;
    case PresetMessage::kBlockPresetUpdated:
        handleBlockPresetUpdated(message.blockpresetupdated());
        break;
    case PresetMessage::kOnLoadDefaultChanged:
        handleOnLoadDefaultChanged(message.onloaddefaultchanged());
        break;
    case PresetMessage::kAllBlockPresetsResponse:
        handleAllBlockPresetsResponse(message.allblockpresetsresponse());
        break;
    case PresetMessage::kSetFootswitchAssignment:
        handleSetFootswitchAssignment(message.setfootswitchassignment());
        break;
    case PresetMessage::kClearFootswitchAssignment:
        handleClearFootswitchAssignment(message.clearfootswitchassignment());
        break;
    case PresetMessage::kFootswitchLinkGroupSet:
        handleFootswitchLinkGroupSet(message.footswitchlinkgroupset());
        break;
    case PresetMessage::kExpPedalAssignmentAdded:
        handleExpPedalAssignmentAdded(message.exppedalassignmentadded());
        break;
    case PresetMessage::kExpPedalAssignmentChanged:
        handleExpPedalAssignmentChanged(message.exppedalassignmentchanged());
        break;
    case PresetMessage::kExpPedalAssignmentRemoved:
        handleExpPedalAssignmentRemoved(message.exppedalassignmentremoved());
        break;
    case PresetMessage::kExpAutoOffTimeSet:
        handleExpAutoOffTimeSet(message.expautoofftimeset());
        break;
    case PresetMessage::kOnLoadMidiMsgAssignmentAdded:
        handleOnLoadMidiMsgAssignmentAdded(message.onloadmidimsgassignmentadded());
        break;
    case PresetMessage::kOnLoadMidiMsgAssignmentChanged:
        handleOnLoadMidiMsgAssignmentChanged(message.onloadmidimsgassignmentchanged());
        break;
    case PresetMessage::kOnLoadMidiMsgAssignmentRemoved:
        handleOnLoadMidiMsgAssignmentRemoved(message.onloadmidimsgassignmentremoved());
        break;
    // Also reached when no member of the message's oneof is set.
    default:
        reportUnexpected(message);
        break;
    }
}

void PresetHandler::reportUnexpected(const PresetMessage& message)
{
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

void PresetHandler::handleCurrentPresetInfoChanged(const CurrentPresetInfoChanged& message)
{
    // The model is filled before the signal is raised, so a slot that reads it finds the same
    // values as in the signal's arguments.
    CurrentPresetModel& model = mModels.currentPresetModel;
    model.displayName = message.displayname();
    model.isDirty = message.isdirty();
    model.isFavorite = message.isfavorite();
    model.infoReceived = true;
    mFacade.CurrentPresetInfoChanged(message.displayname(), message.isdirty(), message.isfavorite());
}

// Unpacks into the shared buffer, overwriting what was there, and returns how many bytes of it to
// read. An empty payload gives 0, which both callers treat as a failure.
size_t PresetHandler::decompress(const std::string& payload)
{
    if (payload.empty()) {
        return 0;
    }
    return Lz4::decompress(payload.data(), payload.size(), &mDecompressionBuffer[0], kDecompressionCapacity);
}

// Loads the device's preset into the model, settles it with the refusals still awaited and
// publishes the result. Data that cannot be unpacked leaves the model as it is and raises no
// signal.
void PresetHandler::handleCurrentPresetDataChanged(const CurrentPresetDataChanged& message)
{
    const size_t size = decompress(message.presetjson());
    if (size == 0) {
        ZQ_ERROR("Failed to decompressed preset json.");
        return;
    }
    CurrentPresetModel& model = mModels.currentPresetModel;
    // What the model showed before, to tell a refusal's answer from a preset of other nodes.
    const SignalChain before = mAwaitedAccounts.empty() ? SignalChain{} : model.getCurrentSignalChain();
    readCurrentPresetData(size);

    // Sent even after a faulty document, so that the views show what the model holds now.
    SignalChain chain = model.getCurrentSignalChain();
    // Both helpers update chain in place, which is why their results are not needed here. While
    // the nodes stay the same, neither clears mChangedSinceAccount: changes sent after the last
    // request are in no account yet.
    if (!mAwaitedAccounts.empty()) {
        // A scene loaded on the device sends the preset's data unasked; only the data that answers the
        // request is the account.
        if (message.sceneloaded()) {
            takeSceneDataWhileAwaited(before, chain);
        } else {
            takeAwaitedAccount(before, chain);
        }
    } else {
        // The device's own account of the whole preset: every change made before it is its word now.
        mChangedSinceAccount.clear();
    }
    // Published after later changes have been put back, so the views do not jump to the older
    // values in the device's answer.
    mFacade.SignalChainUpdated(chain, message.sceneloaded());
    mFacade.FootswitchAssignmentsChanged(model.footswitchAssignments);
    mFacade.ExpPedalAssignmentsUpdated(model.expPedalAssignments);
    mFacade.onLoadMidiMsgAssignmentsUpdated(model.onLoadMidiMsgAssignments);
}

// Reads the document one section after the other. Apart from the graph, which the host loads
// itself, a section's values are read before its model fields are written, so an error leaves the
// later sections old while the earlier ones are already new. With a bad "exp", for instance,
// footswitch assignments and FX loops are new, but pedal assignments, amp controls and output
// states are not.
void PresetHandler::readCurrentPresetData(size_t size)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    try {
        const Json document =
            parseCheckedJson<Json>(mDecompressionBuffer.data(), mDecompressionBuffer.data() + size);

        model.host.load(document.at("audioGraph"), model.tempo);

        model.footswitchAssignments = readAssignments<FootswitchAssignments>(document.at("ftsw"));

        const Json& loops = document.at("fxLoop");
        // Locals first: if a later key is missing or has the wrong type, the exception comes
        // before a single loop field has changed.
        const bool loop1Enabled = loops.at("fxLoop1Enabled").get<bool>();
        const bool loop2Enabled = loops.at("fxLoop2Enabled").get<bool>();
        const bool loop1Bypassed = loops.at("fxLoop1Bypassed").get<bool>();
        const bool loop2Bypassed = loops.at("fxLoop2Bypassed").get<bool>();
        model.fxLoop1Enabled = loop1Enabled;
        model.fxLoop2Enabled = loop2Enabled;
        model.fxLoop1Bypassed = loop1Bypassed;
        model.fxLoop2Bypassed = loop2Bypassed;

        model.expPedalAssignments = readAssignments<ExpPedalAssignments>(document.at("exp"));

        const Json& ampControl = document.at("ampControl");
        const bool ampControl1 = ampControl.at("ampControl1").get<bool>();
        const bool ampControl2 = ampControl.at("ampControl2").get<bool>();
        model.ampControl1 = ampControl1;
        model.ampControl2 = ampControl2;

        // Rows in OutputType order.
        static constexpr const char* kOutputs[] = {"instrumentOutput", "comboOutput", "USB12Input"};
        const Json& mixer = document.at("outputMixerSettings");
        // Collected in full before the copy below, so a bad entry in the last row cannot leave the
        // first rows changed. The columns are headphones, out1 and out2, in that order.
        bool outputStates[3][3];
        for (size_t row = 0; row < 3; ++row) {
            const Json& output = mixer.at(kOutputs[row]);
            outputStates[row][0] = output.at("headphones").get<bool>();
            outputStates[row][1] = output.at("out1").get<bool>();
            outputStates[row][2] = output.at("out2").get<bool>();
        }
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                model.outputStates[row][column] = outputStates[row][column];
            }
        }

        model.inputImpedanceMode = document.at("inputImpedanceMode").get<std::string>();

        model.onLoadMidiMsgAssignments =
            readAssignments<OnLoadMidiMsgAssignments>(document.at("onLoadMidiMsgs"));

        model.presetFootswitchColorActive = readColor(document, "presetFootswitchColorActive");
        model.presetFootswitchColorInactive = readColor(document, "presetFootswitchColorInactive");

        // Reached only when the whole document was read; after an exception the flag keeps the
        // value it had.
        model.dataReceived = true;
    } catch (const std::exception& e) {
        // JSON errors and the SDK's own, but also whatever a unit of the graph may throw: the worker must
        // survive a bad preset.
        ZQ_ERROR("Invalid preset received: %s", e.what());
    }
}

// Parses the document and dumps it again, which gives subscribers compact JSON text with the keys
// in their original order; the model is not touched. If parsing or dumping throws a JSON error,
// the signal still goes out, with an empty text.
void PresetHandler::handleCurrentPresetDataJsonResponse(const CurrentPresetDataJsonResponse& message)
{
    const size_t size = decompress(message.presetjson());
    if (size == 0) {
        ZQ_ERROR("Failed to decompressed impoted preset json.");
        return;
    }
    std::string text;
    try {
        // The end pointer comes from the returned size, since the buffer may still hold bytes of a
        // longer document behind this one.
        text = parseCheckedJson<Json>(mDecompressionBuffer.data(), mDecompressionBuffer.data() + size).dump();
    } catch (const nlohmann::json::exception& e) {
        ZQ_ERROR("Invalid preset received: %s", e.what());
    }
    mFacade.CurrentPresetDataReceived(text);
}

// Decides whether new data can still be the preset that the awaited refusals were about, by
// comparing its nodes with those the model held before loading. With the same nodes the lists stay
// and the result is true. With other nodes both lists are emptied, and false tells the caller to
// leave the data as it is.
bool PresetHandler::keepsAwaitedAccounts(const SignalChain& before, const SignalChain& data)
{
    if (holdSameNodes(before, data)) {
        return true;
    }
    // A preset of its own (loaded on the device's panel, say): no account of the changes made on the one
    // before, and none of them belongs on it. Answers still to come are presets of their own too.
    ZQ_INFO(TAG, "Preset data of other nodes while %zu refusal answers are awaited: taken as a new preset.",
            mAwaitedAccounts.size());
    mAwaitedAccounts.clear();
    mChangedSinceAccount.clear();
    return false;
}

// Handles data sent by a scene load while answers are awaited. The queue is not shortened, since
// the real answer is still to come. It must not be empty, because its front entry is read.
bool PresetHandler::takeSceneDataWhileAwaited(const SignalChain& before, SignalChain& scene)
{
    if (!keepsAwaitedAccounts(before, scene)) {
        return false;
    }
    // The oldest request's changes after it are every change sent after any awaited request.
    reapplyChangesAfterAccountRequest(mAwaitedAccounts.front().changesAfter);
    // The chain passed in was taken before the changes were put back on the model, so it is read
    // again.
    scene = mModels.currentPresetModel.getCurrentSignalChain();
    return true;
}

// Settles the oldest awaited request with this answer, relying on answers coming in the order of
// the requests. The queue must not be empty.
bool PresetHandler::takeAwaitedAccount(const SignalChain& before, SignalChain& answer)
{
    if (!keepsAwaitedAccounts(before, answer)) {
        return false;
    }
    // Moved out before pop_front destroys the entry, because both of its lists are used below.
    const AwaitedAccount account = std::move(mAwaitedAccounts.front());
    mAwaitedAccounts.pop_front();
    reapplyChangesAfterAccountRequest(account.changesAfter);
    // This assignment replaces the whole chain object, so the refusal fields must be filled in
    // after it.
    answer = mModels.currentPresetModel.getCurrentSignalChain();
    answer.answersParameterRefusal = true;
    // Counted after the pop: with three requests awaited, the first answer reports 2 and the last
    // one 0, which tells subscribers whether more answers are to come.
    answer.awaitedAccountsAfter = mAwaitedAccounts.size();
    for (const PendingParameterChange& entry : account.accounted) {
        answer.accountedParameters.push_back({toGroupId(entry.groupId), entry.nodeId, entry.parameterId});
    }
    return true;
}

// Keeps one entry per parameter however often it changes, since an account reports which
// parameters it covers and not their values.
void PresetHandler::noteChangedSinceAccount(const PendingParameterChange& entry)
{
    const auto same = [&entry](const PendingParameterChange& other) {
        return other.groupId == entry.groupId && other.nodeId == entry.nodeId &&
               other.parameterId == entry.parameterId;
    };
    if (std::none_of(mChangedSinceAccount.begin(), mChangedSinceAccount.end(), same)) {
        mChangedSinceAccount.push_back(entry);
    }
}

// Moves the entries to keep to the front and cuts off the rest; without a match the list stays as
// it is. Accounts already queued are not searched and keep their entries.
void PresetHandler::forgetChangedSinceAccount(const std::string& groupId, const std::string& nodeId,
                                              const std::string& parameterId)
{
    mChangedSinceAccount.erase(std::remove_if(mChangedSinceAccount.begin(), mChangedSinceAccount.end(),
                                              [&](const PendingParameterChange& entry) {
                                                  return entry.groupId == groupId && entry.nodeId == nodeId &&
                                                         entry.parameterId == parameterId;
                                              }),
                               mChangedSinceAccount.end());
}

// Records a change in two places: its identity for the account of the next refusal, and the full
// record for each request already awaited, whose answer does not cover it.
void PresetHandler::noteChangeForAccounts(const ParameterChanged& record)
{
    noteChangedSinceAccount({record.groupid(), record.nodeid(), record.parameterid()});
    for (AwaitedAccount& account : mAwaitedAccounts) {
        // A newer record goes to the end instead of taking the old one's place, so the list keeps
        // the order of sending: gain 1, tone 2, gain 3 leaves tone 2, gain 3.
        const auto same = std::find_if(account.changesAfter.begin(), account.changesAfter.end(),
                                       [&record](const ParameterChanged& other) {
                                           return other.groupid() == record.groupid() &&
                                                  other.nodeid() == record.nodeid() &&
                                                  other.parameterid() == record.parameterid();
                                       });
        if (same != account.changesAfter.end()) {
            // Only the last value sent matters, and the list stays as short as the preset's parameters.
            account.changesAfter.erase(same);
        }
        account.changesAfter.push_back(record);
    }
}

// Puts the changes back on the freshly loaded preset in list order. The try sits inside the loop,
// so a change that fails is logged and the following ones are still applied.
void PresetHandler::reapplyChangesAfterAccountRequest(const std::vector<ParameterChanged>& changes)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    for (const ParameterChanged& change : changes) {
        try {
            model.setParameter(change);
        } catch (const std::exception& e) {
            // The answer may hold other nodes (a routing switch came first): the change has no place in it.
            ZQ_ERROR("Failed to set parameter again. groupId: %s, nodeId: %s, parameterId: %s. %s",
                     change.groupid().c_str(), change.nodeid().c_str(), change.parameterid().c_str(), e.what());
        }
    }
}

// Builds the profile in a local object and moves it into the model only when the whole document
// was read. The signal is raised in both cases, so after a JSON error subscribers get the earlier
// profile again.
void PresetHandler::handleProductProfileResponse(const ProductProfileResponse& response)
{
    try {
        const Json document = parseCheckedJson<Json>(response.profilejson());
        ProductProfile profile;
        // Converting to arrays refuses objects in their place, which a range loop would walk as well.
        for (const Json& category : document.at("effectCategories").get<std::vector<Json>>()) {
            EffectCategory entry;
            entry.categoryName = category.at("categoryName").get<std::string>();
            for (const Json& unit : category.at("dspUnits").get<std::vector<Json>>()) {
                entry.dspUnits.push_back(unit.at("QuarneId").get<std::string>());
            }
            profile.effectCategories.push_back(std::move(entry));
        }
        mModels.currentPresetModel.productProfile = std::move(profile);
    } catch (const nlohmann::json::exception& e) {
        // The previous profile stays: a half-read one would hide units from the views.
        ZQ_ERROR("Failed to handle ProductProfileResponse message %s", e.what());
    }
    mFacade.ProductProfileReceived(mModels.currentPresetModel.productProfile);
}

void PresetHandler::handlePresetLoaded(const PresetLoaded& message)
{
    // The preset data that follows is the loaded preset's: no change made on the one before belongs on it.
    // Nor does its data account for any refusal before it.
    mAwaitedAccounts.clear();
    // Both lists are emptied before the signal below, so a change recorded while its slots run
    // counts for the new preset and is kept.
    mChangedSinceAccount.clear();
    mFacade.PresetLoaded(static_cast<TabType>(message.tabenum()), message.setlistslot(),
                         message.setlistsongslot(), message.songslot(), message.songpresetslot(),
                         message.presetslot(), message.sync());
}

// Raises the signal that belongs to the error code; a code without one is ignored altogether. A
// refused parameter change also starts a new account, because the model must be brought back in
// line with the device.
void PresetHandler::handlePresetErrorMessage(const PresetErrorMessage& message)
{
    Signal<void()>* signal = mFacade.presetErrorSignal(message.error());
    if (signal == nullptr) {
        return;
    }
    const bool parameterRefused =
        static_cast<PresetError>(message.error()) == PresetError::ChangeParameterFailed;
    // Done before the signal, so that its slots already find the pending changes gone.
    if (parameterRefused) {
        // The device applied none of them, so none of their echoes may be dropped any more.
        mPendingParameterChanges.clear();
    }
    (*signal)();
    // Suppose A is sent and refused, then B is sent after that request and refused too. The first
    // account lists A, with B among the changes after it; the second lists B, with nothing after
    // it. The first answer gets B put back and reports A with one answer still awaited, and the
    // second reports B with none.
    if (parameterRefused) {
        // The refusal names no parameter, and the model already holds every change sent from here, the
        // refused one among them. Only the device knows which it kept: its answer replaces the model's
        // preset and publishes the chain again.
        // Changes sent before this request are in the answer, which tells their fate; those sent after it
        // go back on top. Each refusal has its own request and answer, whatever their number.
        mAwaitedAccounts.push_back({std::move(mChangedSinceAccount), {}});
        // A moved-from vector is valid but its content is unspecified, so this makes sure that the
        // next account starts empty.
        mChangedSinceAccount.clear();
        // The account is queued before the request goes out, so it is in place when the answer
        // reaches handleCurrentPresetDataChanged.
        sendPresetMessage(PresetMessageHelper::getCurrentPresetDataRequest());
    }
}

} // namespace zorv
