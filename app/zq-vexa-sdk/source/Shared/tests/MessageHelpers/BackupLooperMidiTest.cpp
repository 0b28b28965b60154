/*
 * Checks that the backup, looper and MIDI factories build the protobuf messages the wire format
 * expects. Two tables drive the factory tests: kFactories pairs a call with the message text it
 * should give, and kGolden pairs a call with its exact bytes; shared helpers in the test namespace
 * run the entries. The schema tests then pin field names, numbers and types, because text uses
 * names only and a renumbered field would not show there. One further test covers how a backup
 * chunk's payload appears in debug text.
 */
#include "GroupChecks.h"
#include "MessageChecks.h"
#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "Shared/MessageHelpers/LooperMessageHelper.h"
#include "Shared/MessageHelpers/MessageHelper.h"
#include "Shared/MessageHelpers/MidiMessageHelper.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zorv;

namespace {

// An entry holds a label, a lambda that calls the factory and the expected message in protobuf
// text format. The arguments within a call differ from each other, so a mix-up shows:
// getSendMidiCC(12, 13, 14) must give channel 12, cc 13 and value 14. The C++ enums of the looper
// and MIDI calls appear as plain numbers, for example MicLinePre as 2 and Auto as 2. A new factory
// needs an entry here and its fields in the schema test below.
const std::vector<test::FactoryCase> kFactories = {
    {"getBackupRequest", [] { return BackupMessageHelper::getBackupRequest(); },
     R"(backupMessage { backupRequest { dummy: true } })"},
    {"getBackupRestoreState",
     [] {
         // The state field is a real protobuf enum, so the expected text gives the value by name.
         // The looper and MIDI enums travel as uint32 and therefore show as numbers in their
         // entries.
         return BackupMessageHelper::getBackupRestoreState(BackupRestoreState::RESTORE_IN_PROGRESS, 12u, 13u);
     },
     R"(backupMessage { backupRestoreState { state: RESTORE_IN_PROGRESS progressSize: 12 progressTicks: 13 } })"},
    {"getSdBackupRequest", [] { return BackupMessageHelper::getSdBackupRequest("filename-14"); },
     R"(backupMessage { sdBackupRequest { filename: "filename-14" } })"},
    {"getSdRestoreRequest", [] { return BackupMessageHelper::getSdRestoreRequest("filename-15"); },
     R"(backupMessage { sdRestoreRequest { filename: "filename-15" } })"},
    {"getSdBackupFileListRequest", [] { return BackupMessageHelper::getSdBackupFileListRequest(); },
     R"(backupMessage { sdBackupFileListRequest { dummy: true } })"},
    {"getRequestFirmwareUpdate", [] { return BackupMessageHelper::getRequestFirmwareUpdate(); },
     R"(backupMessage { requestFirmwareUpdate { request: true } })"},
    {"getFirmwareUpdateRequested", [] { return BackupMessageHelper::getFirmwareUpdateRequested(); },
     R"(backupMessage { firmwareUpdateRequested { requested: true } })"},
    {"getFirmwareUpdateRequestedResponse",
     [] { return BackupMessageHelper::getFirmwareUpdateRequestedResponse(); },
     R"(backupMessage { firmwareUpdateRequestedResponse { readyForUpdate: true } })"},
    {"getLooperDataRequest", [] { return LooperMessageHelper::getLooperDataRequest(); },
     R"(looperMessage { looperDataRequest { dummy: true } })"},
    {"getSetLooperPosition",
     [] { return LooperMessageHelper::getSetLooperPosition(ZQVLooperPosition::MicLinePre); },
     R"(looperMessage { setLooperPosition { positionEnum: 2 } })"},
    {"getSetLooperVolumedB", [] { return LooperMessageHelper::getSetLooperVolumedB(12.5f); },
     R"(looperMessage { setLooperVolumedB { dB: 12.5 } })"},
    {"getIncrementLooperVolume", [] { return LooperMessageHelper::getIncrementLooperVolume(); },
     R"(looperMessage { incrementLooperVolume { dummy: true } })"},
    {"getDecrementLooperVolume", [] { return LooperMessageHelper::getDecrementLooperVolume(); },
     R"(looperMessage { decrementLooperVolume { dummy: true } })"},
    {"getSetLooperHighPassFc", [] { return LooperMessageHelper::getSetLooperHighPassFc(13.5f); },
     R"(looperMessage { setLooperHighPassFc { Hz: 13.5 } })"},
    {"getSetLooperLowPassFc", [] { return LooperMessageHelper::getSetLooperLowPassFc(14.5f); },
     R"(looperMessage { setLooperLowPassFc { Hz: 14.5 } })"},
    {"getLooperRecDub", [] { return LooperMessageHelper::getLooperRecDub(); },
     R"(looperMessage { looperRecDub { dummy: true } })"},
    {"getLooperPlayStop", [] { return LooperMessageHelper::getLooperPlayStop(); },
     R"(looperMessage { looperPlayStop { dummy: true } })"},
    {"getLooperOneShot", [] { return LooperMessageHelper::getLooperOneShot(); },
     R"(looperMessage { looperOneShot { dummy: true } })"},
    {"getLooperUndo", [] { return LooperMessageHelper::getLooperUndo(); },
     R"(looperMessage { looperUndo { dummy: true } })"},
    {"getLooperHalfSpeedToggle", [] { return LooperMessageHelper::getLooperHalfSpeedToggle(); },
     R"(looperMessage { looperHalfSpeedToggle { dummy: true } })"},
    {"getLooperFwdRwdToggle", [] { return LooperMessageHelper::getLooperFwdRwdToggle(); },
     R"(looperMessage { looperFwdRwdToggle { dummy: true } })"},
    {"getLooperDataChanged",
     [] {
         // The casts give the speed and direction arguments numbers that differ from the position
         // (3) and the state (5), so the four neighbouring uint32 fields must come out as 3, 5, 7
         // and 8, and a swap between two of them fails. In the expected text, LooperDataChanged
         // and LpfFc start with a capital letter because the schema spells them that way, and text
         // format field names are case sensitive.
         return LooperMessageHelper::getLooperDataChanged(
             15.5f, 16.5f, 17.5f, ZQVLooperPosition::MicLinePost, LooperState::S_ONE_SHOT,
             static_cast<LooperSpeedMode>(7), static_cast<LooperDirectionMode>(8));
     },
     R"(looperMessage { LooperDataChanged { voldB: 15.5 hpfFc: 16.5 LpfFc: 17.5 positionEnum: 3 stateEnum: 5 speedEnum: 7 directionEnum: 8 } })"},
    {"getLooperPositionChanged",
     [] { return LooperMessageHelper::getLooperPositionChanged(ZQVLooperPosition::MicLinePost); },
     R"(looperMessage { looperPositionChanged { position: 3 } })"},
    {"getLooperErrorMessage",
     [] { return LooperMessageHelper::getLooperErrorMessage(LooperError::Command11); },
     R"(looperMessage { looperError { error: 11 } })"},
    {"getMidiMessageResponse",
     [] { return MidiMessageHelper::getMidiMessageResponse(MidiMessageStatus::Sent); },
     R"(midiMessage { midiMessageResponse { status: 1 } })"},
    {"getSendMidiCC", [] { return MidiMessageHelper::getSendMidiCC(12u, 13u, 14u); },
     R"(midiMessage { sendMidiCC { channel: 12 cc: 13 value: 14 } })"},
    {"getSendMidiPC", [] { return MidiMessageHelper::getSendMidiPC(15u, 16u); },
     R"(midiMessage { sendMidiPC { channel: 15 value: 16 } })"},
    {"getSetBypassMidiExp3Effects",
     [] { return MidiMessageHelper::getSetBypassMidiExp3Effects(ExpAutoOnState::Auto); },
     R"(midiMessage { setBypassMidiExp3Effects { autoOnState: 2 } })"},
    {"getSetBypassMidiExp4Effects",
     [] { return MidiMessageHelper::getSetBypassMidiExp4Effects(ExpAutoOnState::Auto); },
     R"(midiMessage { setBypassMidiExp4Effects { autoOnState: 2 } })"},
    {"getSendMidiNoteOn", [] { return MidiMessageHelper::getSendMidiNoteOn(19u, 20u, 21u); },
     R"(midiMessage { sendMidiNoteOn { channel: 19 note: 20 velocity: 21 } })"},
    {"getMidiNoteOnReceived", [] { return MidiMessageHelper::getMidiNoteOnReceived(22u, 23u, 24u); },
     R"(midiMessage { midiNoteOnReceived { channel: 22 note: 23 velocity: 24 } })"},
    // Factories that take lists or byte payloads, or leave their flag false.
    {"getBackupRestoreData",
     [] {
         // The explicit length 3 is needed because the payload starts with a zero byte; built from
         // the literal alone, the string would end there and be empty. The zero and the 0xFF byte
         // also show that the payload is carried as raw bytes, not as text: the expected form
         // writes them as the octal escapes \000 and \377. The negative uuid and crc exercise the
         // signed int32 fields.
         return BackupMessageHelper::getBackupRestoreData(-7, -1234567, 30000u, 3u, 2u,
                                                          std::string("\x00\x01\xFF", 3));
     },
     R"(backupMessage { backupRestoreData { uuid: -7 crc: -1234567 numBytes: 30000 numChunks: 3 chunkNum: 2 chunkData: "\000\001\377" } })"},
    {"getSdBackupFileListResponse",
     [] {
         // Two names give two record entries in the same order as the list. The response also sets
         // dummy to true, so with an empty list, as in the next entry, the message still has
         // content and is not sent with length 0.
         return BackupMessageHelper::getSdBackupFileListResponse({{"monday.bak"}, {"tuesday.bak"}});
     },
     R"(backupMessage { sdBackupFileListResponse { dummy: true record { filename: "monday.bak" } record { filename: "tuesday.bak" } } })"},
    {"getSdBackupFileListResponse, no files",
     [] { return BackupMessageHelper::getSdBackupFileListResponse({}); },
     R"(backupMessage { sdBackupFileListResponse { dummy: true } })"},
    {"getSetUnbypassMidiExp3Effects", [] { return MidiMessageHelper::getSetUnbypassMidiExp3Effects(); },
     R"(midiMessage { setUnbypassMidiExp3Effects { } })"},
    {"getSetUnbypassMidiExp4Effects", [] { return MidiMessageHelper::getSetUnbypassMidiExp4Effects(); },
     R"(midiMessage { setUnbypassMidiExp4Effects { } })"},
};

// The whole table goes through one helper, so a new factory is covered by adding an entry, not by
// writing another test.
TEST(BackupLooperMidiFactoryTest, EveryFactoryFillsItsLeafFromItsArguments)
{
    test::expectFactoriesBuild(kFactories);
}

// The unbypass requests are the only leaves sent empty: the member is present with length 0.
const std::vector<test::GoldenCase> kGolden = {
    {"unbypass expression 3", [] { return MidiMessageHelper::getSetUnbypassMidiExp3Effects(); },
     "72 02 22 00"},
    {"unbypass expression 4", [] { return MidiMessageHelper::getSetUnbypassMidiExp4Effects(); },
     "72 02 2A 00"},
};

// A length-delimited field starts with the byte number * 8 + 2. midiMessage is field 14 of the
// envelope, so 14 * 8 + 2 = 114 = 0x72, followed by the length 2 of its content. Inside, field 4
// gives 0x22 and field 5 gives 0x2A, and the final 00 is the length of the empty request. Those
// last two bytes must be present, since they are all that tells the receiver which request was
// sent.
TEST(BackupLooperMidiWireTest, GoldenBytes)
{
    test::expectGoldenBytes(kGolden);
}

// A payload of up to 32 bytes is printed in full and a longer one is replaced by its length. The
// cases sit on both sides of that boundary, with 10000 bytes as a full-sized chunk.
TEST(BackupDebugStringTest, ChunkPayloadShownByItsLengthOnly)
{
    const struct
    {
        size_t payloadBytes;
        // True when the debug text must contain the payload itself, false when it must contain
        // only the "<N bytes>" form.
        bool shownWhole;
    } cases[] = {{32, true}, {33, false}, {10000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payloadBytes);
        // numBytes stays at 10000 in every case while the payload size varies, so the 33-byte case
        // proves that the length in the text is taken from the payload and not from this field.
        const auto chunk =
            BackupMessageHelper::getBackupRestoreData(0, 5, 10000u, 1u, 1u, std::string(c.payloadBytes, 'Z'));
        // The limit of 150 leaves room for the 32-byte payload and the fields before it. With
        // 10000 bytes, a plain cut at the limit would still show a run of Z characters and no
        // length, so the checks below also tell replacement from cutting.
        const std::string text = MessageHelper::getMessageDebugString(*chunk, 150);
        const std::string lengthOnly = "chunkData: <" + std::to_string(c.payloadBytes) + " bytes>";
        // The two checks are opposites, so exactly one form may appear. For 32 bytes the text must
        // hold the run of Z and not "<32 bytes>"; for 33 bytes it is the other way round.
        EXPECT_EQ(text.find(lengthOnly) != std::string::npos, !c.shownWhole) << text;
        EXPECT_EQ(text.find(std::string(c.payloadBytes, 'Z')) != std::string::npos, c.shownWhole) << text;
        // Shortening applies to the text alone: after the debug string is made, the message must
        // still carry its full payload.
        EXPECT_EQ(chunk->backupmessage().backuprestoredata().chunkdata().size(), c.payloadBytes);
    }
}

// Each row gives the message, the field, its number and its type. Names matter to the text format,
// but the binary format carries only number and wire type, so changing a number makes one side
// read another field or skip it as unknown. The enum-like fields positionEnum, stateEnum,
// speedEnum, directionEnum, status, error and autoOnState are uint32 in the schema; of the fields
// listed here, only BackupRestoreState.state has a protobuf enum type.
TEST(BackupLooperMidiSchemaTest, FieldsOfEveryMessage)
{
    test::expectSchema({
        {"BackupMessage", "backupRequest", 1, "BackupRequest"},
        {"BackupMessage", "backupRestoreData", 2, "BackupRestoreData"},
        {"BackupMessage", "backupRestoreState", 3, "BackupRestoreState"},
        {"BackupMessage", "sdBackupRequest", 4, "SdBackupRequest"},
        {"BackupMessage", "sdRestoreRequest", 5, "SdRestoreRequest"},
        {"BackupMessage", "sdBackupFileListRequest", 6, "EmptyRequestMessage"},
        {"BackupMessage", "sdBackupFileListResponse", 7, "SdBackupFileListResponse"},
        {"BackupMessage", "requestFirmwareUpdate", 8, "RequestFirmwareUpdate"},
        {"BackupMessage", "firmwareUpdateRequested", 9, "FirmwareUpdateRequested"},
        {"BackupMessage", "firmwareUpdateRequestedResponse", 10, "FirmwareUpdateRequestedResponse"},
        {"BackupRequest", "dummy", 1, "bool"},
        {"BackupRestoreData", "uuid", 1, "int32"},
        {"BackupRestoreData", "crc", 2, "int32"},
        {"BackupRestoreData", "numBytes", 3, "uint32"},
        {"BackupRestoreData", "numChunks", 4, "uint32"},
        {"BackupRestoreData", "chunkNum", 5, "uint32"},
        {"BackupRestoreData", "chunkData", 6, "bytes"},
        {"BackupRestoreState", "state", 1, "BackupRestoreState.State"},
        {"BackupRestoreState", "progressSize", 2, "uint32"},
        {"BackupRestoreState", "progressTicks", 3, "uint32"},
        {"SdBackupRequest", "filename", 1, "string"},
        {"SdRestoreRequest", "filename", 1, "string"},
        {"SdBackupFileListResponse", "dummy", 1, "bool"},
        {"SdBackupFileListResponse", "record", 2, "repeated SdBackupFileListRecord"},
        {"SdBackupFileListRecord", "filename", 1, "string"},
        {"RequestFirmwareUpdate", "request", 1, "bool"},
        {"FirmwareUpdateRequested", "requested", 1, "bool"},
        {"FirmwareUpdateRequestedResponse", "readyForUpdate", 1, "bool"},
        {"LooperMessage", "looperDataRequest", 1, "LooperDataRequest"},
        {"LooperMessage", "LooperDataChanged", 2, "LooperDataChanged"},
        {"LooperMessage", "setLooperPosition", 3, "SetLooperPosition"},
        {"LooperMessage", "setLooperVolumedB", 4, "SetLooperVolumedB"},
        {"LooperMessage", "incrementLooperVolume", 5, "IncrementLooperVolume"},
        {"LooperMessage", "decrementLooperVolume", 6, "DecrementLooperVolume"},
        {"LooperMessage", "setLooperHighPassFc", 7, "SetLooperHighPassFc"},
        {"LooperMessage", "setLooperLowPassFc", 8, "SetLooperLowPassFc"},
        {"LooperMessage", "looperRecDub", 9, "LooperRecDub"},
        {"LooperMessage", "looperPlayStop", 10, "LooperPlayStop"},
        {"LooperMessage", "looperOneShot", 11, "LooperOneShot"},
        {"LooperMessage", "looperUndo", 12, "LooperUndo"},
        {"LooperMessage", "looperHalfSpeedToggle", 13, "LooperHalfSpeedToggle"},
        {"LooperMessage", "looperFwdRwdToggle", 14, "LooperFwdRwdToggle"},
        {"LooperMessage", "looperError", 15, "LooperErrorMessage"},
        {"LooperMessage", "looperPositionChanged", 16, "LooperPositionChanged"},
        {"LooperDataRequest", "dummy", 1, "bool"},
        {"LooperDataChanged", "voldB", 1, "float"},
        {"LooperDataChanged", "hpfFc", 2, "float"},
        {"LooperDataChanged", "LpfFc", 3, "float"},
        {"LooperDataChanged", "positionEnum", 4, "uint32"},
        {"LooperDataChanged", "stateEnum", 5, "uint32"},
        {"LooperDataChanged", "speedEnum", 6, "uint32"},
        {"LooperDataChanged", "directionEnum", 7, "uint32"},
        {"SetLooperPosition", "positionEnum", 1, "uint32"},
        {"SetLooperVolumedB", "dB", 1, "float"},
        {"IncrementLooperVolume", "dummy", 1, "bool"},
        {"DecrementLooperVolume", "dummy", 1, "bool"},
        {"SetLooperHighPassFc", "Hz", 1, "float"},
        {"SetLooperLowPassFc", "Hz", 1, "float"},
        {"LooperRecDub", "dummy", 1, "bool"},
        {"LooperPlayStop", "dummy", 1, "bool"},
        {"LooperOneShot", "dummy", 1, "bool"},
        {"LooperUndo", "dummy", 1, "bool"},
        {"LooperHalfSpeedToggle", "dummy", 1, "bool"},
        {"LooperFwdRwdToggle", "dummy", 1, "bool"},
        {"LooperErrorMessage", "error", 1, "uint32"},
        {"LooperPositionChanged", "position", 1, "uint32"},
        {"MidiMessage", "midiMessageResponse", 1, "MidiMessageResponse"},
        {"MidiMessage", "sendMidiCC", 2, "SendMidiCC"},
        {"MidiMessage", "sendMidiPC", 3, "SendMidiPC"},
        {"MidiMessage", "setUnbypassMidiExp3Effects", 4, "SetUnbypassMidiExp3Effects"},
        {"MidiMessage", "setUnbypassMidiExp4Effects", 5, "SetUnbypassMidiExp4Effects"},
        {"MidiMessage", "setBypassMidiExp3Effects", 6, "SetBypassMidiExp3Effects"},
        {"MidiMessage", "setBypassMidiExp4Effects", 7, "SetBypassMidiExp4Effects"},
        {"MidiMessage", "sendMidiNoteOn", 8, "SendMidiNoteOn"},
        {"MidiMessage", "midiNoteOnReceived", 9, "MidiNoteOnReceived"},
        {"MidiMessageResponse", "status", 1, "uint32"},
        {"SendMidiCC", "channel", 1, "uint32"},
        {"SendMidiCC", "cc", 2, "uint32"},
        {"SendMidiCC", "value", 3, "uint32"},
        {"SendMidiPC", "channel", 1, "uint32"},
        {"SendMidiPC", "value", 2, "uint32"},
        {"SetUnbypassMidiExp3Effects", "placeholder", 1, "bool"},
        {"SetUnbypassMidiExp4Effects", "placeholder", 1, "bool"},
        {"SetBypassMidiExp3Effects", "autoOnState", 1, "uint32"},
        {"SetBypassMidiExp4Effects", "autoOnState", 1, "uint32"},
        {"SendMidiNoteOn", "channel", 1, "uint32"},
        {"SendMidiNoteOn", "note", 2, "uint32"},
        {"SendMidiNoteOn", "velocity", 3, "uint32"},
        {"MidiNoteOnReceived", "channel", 1, "uint32"},
        {"MidiNoteOnReceived", "note", 2, "uint32"},
        {"MidiNoteOnReceived", "velocity", 3, "uint32"},
    });
    // These three are the group messages whose fields each select one kind of message; the leaf
    // messages in the table are not part of this check.
    for (const char* group : {"BackupMessage", "LooperMessage", "MidiMessage"}) {
        test::expectOneOfType(group);
    }
}

// The state is sent as its number, so the order of the values is part of the protocol.
TEST(BackupLooperMidiSchemaTest, BackupRestoreStateValues)
{
    // The index in this array is the value's wire number: IDLE is 0, RESTORE_IN_PROGRESS is 6 and
    // SD_RESTORE_STARTED is 12. A new state belongs at the end, and the count 13 used twice below
    // must grow with it.
    const char* names[] = {"IDLE",
                           "BACKUP_STARTED",
                           "BACKUP_IN_PROGRESS",
                           "BACKUP_FAILED",
                           "BACKUP_COMPLETE",
                           "RESTORE_STARTED",
                           "RESTORE_IN_PROGRESS",
                           "RESTORE_COMPLETE",
                           "RESTORE_FAILED",
                           "RESTORE_SUCCESS",
                           "BACKUP_SUCCESS",
                           "SD_BACKUP_STARTED",
                           "SD_RESTORE_STARTED"};
    // The generated pool knows the message types linked into the program. The enum is nested in
    // its message, so it is found by the full name "BackupRestoreState.State"; an unknown name
    // gives null.
    const auto* state =
        google::protobuf::DescriptorPool::generated_pool()->FindEnumTypeByName("BackupRestoreState.State");
    ASSERT_NE(state, nullptr);
    // The count catches an added value, which the loop alone would miss because it looks only at
    // the numbers 0 to 12.
    EXPECT_EQ(state->value_count(), 13);
    for (int number = 0; number < 13; ++number) {
        // The lookup is by number, not by position in the enum's declaration, so a gap in the
        // numbering gives null here and stops the test before the name is read.
        const auto* value = state->FindValueByNumber(number);
        ASSERT_NE(value, nullptr) << number;
        EXPECT_EQ(value->name(), names[number]);
    }
}

} // namespace
