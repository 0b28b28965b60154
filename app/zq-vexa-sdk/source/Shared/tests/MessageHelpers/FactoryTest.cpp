/*
 * Checks the envelope that carries all messages, the connection and test factories that fill it,
 * and the debug text made from it. The kGolden entries are serialized, compared byte for byte and
 * parsed back, while the kRoundTrips entries compare a factory's result with its expected text. A
 * schema test pins the field numbers of the envelope and of the connection group, on which the
 * golden bytes depend. The debug string tests cover the one-line form, the cut at a length limit
 * and the removal of the Wi-Fi passphrase.
 */
#include "MessageChecks.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/MessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace zorv;

namespace {

using Factory = std::function<std::unique_ptr<QuarneMessageZQV>()>;

// One envelope with its exact serialized form. Unlike the golden cases of the shared test helpers,
// this type also has a batch status, which the test sets after the factory has run.
struct GoldenCase
{
    const char* name;
    // Called anew for the test, which owns the envelope it returns and may change it.
    Factory factory;
    // Zero leaves the envelope as the factory built it; another value is written to the
    // batchStatus field before serializing.
    int batchStatus;
    // Upper-case hex pairs separated by single spaces, which must match the output format of
    // zorv::test::hex exactly.
    const char* bytes;
};

// Exact wire bytes of the envelopes that the device and the editor exchange first.
const GoldenCase kGolden[] = {
    {"connection request", [] { return ConnectionMessageHelper::getConnectionRequest(); }, 0,
     "22 04 0A 02 08 01"},
    {"heartbeat", [] { return ConnectionMessageHelper::getConnectionHeartbeat(); }, 0, "22 04 22 02 08 01"},
    {"response, client id 0", [] { return ConnectionMessageHelper::getConnectionResponse(0); }, 0,
     "22 02 12 00"},
    {"response, client id 3", [] { return ConnectionMessageHelper::getConnectionResponse(3); }, 0,
     "22 04 12 02 08 03"},
    {"request closing a batch", [] { return ConnectionMessageHelper::getConnectionRequest(); }, 3,
     "22 04 0A 02 08 01 50 03"},
    {"connection error 2", [] { return ConnectionMessageHelper::getConnectionError(ConnectionErrorType(2)); },
     0, "22 04 1A 02 08 02"},
    {"loopback abc", [] { return TestMessageHelper::getLoopbackTest("abc"); }, 0,
     "0A 07 0A 05 0A 03 61 62 63"},
    {"cpu temperature, no values", [] { return TestMessageHelper::getCpuTemperatureResponse({}); }, 0,
     "0A 04 3A 02 08 01"},
    {"cpu temperature, packed floats", [] { return TestMessageHelper::getCpuTemperatureResponse({1.0f}); }, 0,
     "0A 0A 3A 08 08 01 12 04 00 00 80 3F"},
};

// Taking the connection request as an example, "22 04 0A 02 08 01" reads as field 4 of the
// envelope with 4 bytes, in it field 1 with 2 bytes, and in that field 1 as a varint with the
// value 1. A batch status of 3 adds "50 03", since field 10 as a varint has the tag 10 * 8 + 0 =
// 80 = 0x50. A zero scalar is not written, so client id 0 leaves an empty response, "12 00", which
// still says which message it is.
TEST(MessageFactoryTest, GoldenBytes)
{
    for (const auto& golden : kGolden) {
        SCOPED_TRACE(golden.name);
        auto envelope = golden.factory();
        // A failed ASSERT leaves the whole test function, so a null envelope is never dereferenced
        // below, but the cases after it do not run either.
        ASSERT_TRUE(envelope);
        // This must be checked before the status is set below. A factory that filled in a batch
        // status itself would otherwise go unnoticed in the case that overwrites it.
        EXPECT_EQ(envelope->batchstatus(), 0) << "factories always build single messages";
        if (golden.batchStatus != 0) {
            envelope->set_batchstatus(golden.batchStatus);
        }
        // The result is binary and may contain zero bytes, as the packed float case does (1.0f is
        // 00 00 80 3F, lowest byte first), so below it is passed on with its size and not as a C
        // string.
        const std::string bytes = envelope->SerializeAsString();
        EXPECT_EQ(zorv::test::hex(bytes), golden.bytes);

        // Parsing the bytes again shows that nothing is lost in the omitted defaults. For client
        // id 0, the parsed envelope must still have a connection response, with the id read back
        // as 0.
        QuarneMessageZQV parsed;
        ASSERT_TRUE(parsed.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
        // Equals compares field by field and also looks at which sub-messages are present, so an
        // empty response and a missing one count as different.
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(parsed, *envelope));
    }
}

// Every factory with distinct, non-default arguments, so that a swapped argument or a field set from the
// wrong argument shows.
const std::vector<zorv::test::FactoryCase> kRoundTrips = {
    {"getConnectionRequest", [] { return ConnectionMessageHelper::getConnectionRequest(); },
     R"(connectionMessage { connectionRequest { dummy: true } })"},
    {"getConnectionResponse", [] { return ConnectionMessageHelper::getConnectionResponse(-7); },
     R"(connectionMessage { connectionResponse { clientId: -7 } })"},
    {"getConnectionError", [] { return ConnectionMessageHelper::getConnectionError(ConnectionErrorType(9)); },
     R"(connectionMessage { connectionError { errorEnum: 9 } })"},
    {"getConnectionHeartbeat", [] { return ConnectionMessageHelper::getConnectionHeartbeat(); },
     R"(connectionMessage { connectionHeartbeat { dummy: true } })"},
    {"getMidiCCDataRequest", [] { return TestMessageHelper::getMidiCCDataRequest(); },
     R"(testMessage { midiCCDataRequest { requestCCData: true } })"},
    {"getMidiOutputRequest", [] { return TestMessageHelper::getMidiOutputRequest(); },
     R"(testMessage { midiOutputRequest { requestOutput: true } })"},
    {"getLoopbackTest", [] { return TestMessageHelper::getLoopbackTest("data-1"); },
     R"(testMessage { loopbackTest { data: "data-1" } })"},
    {"getStartUmsFwUpdateTest", [] { return TestMessageHelper::getStartUmsFwUpdateTest(); },
     R"(testMessage { startUmsFwUpdateTest { dummy: true } })"},
    {"getCpuTemperatureRequest", [] { return TestMessageHelper::getCpuTemperatureRequest(); },
     R"(testMessage { cpuTemperatureRequest { dummy: true } })"},
    {"getCpuTemperatureResponse",
     [] {
         // A repeated field appears in the text once per value and in order. Both numbers are
         // exact in binary, so they print without rounding digits.
         return TestMessageHelper::getCpuTemperatureResponse(std::vector<float>{1.5f, -2.25f});
     },
     R"(testMessage { cpuTemperatureResponse { dummy: true temperature: 1.5 temperature: -2.25 } })"},
    {"getSystemInfoRequest", [] { return TestMessageHelper::getSystemInfoRequest(); },
     R"(testMessage { systemInfoRequest { dummy: true } })"},
    {"getSystemInfoResponse",
     [] {
         // The sixth argument is false, and a false bool is left out of the text, so rtcHvacStatus
         // does not appear in the expected message. The numbers 108, 109 and 110 must land in
         // startupSeconds, serverRestarts and clientRestarts in that order, and the digit at the
         // end of a version string tells which argument it came from.
         return TestMessageHelper::getSystemInfoResponse("systemFwVersion-2", "frontPanelFwVersion-3",
                                                         "rearPanelFwVersion-4", "xmosFwVersion-5",
                                                         "ubootVersion-6", false, 108u, 109u, 110u);
     },
     R"(testMessage { systemInfoResponse { systemFwVersion: "systemFwVersion-2" frontPanelFwVersion: "frontPanelFwVersion-3" rearPanelFwVersion: "rearPanelFwVersion-4" xmosFwVersion: "xmosFwVersion-5" ubootVersion: "ubootVersion-6" startupSeconds: 108 serverRestarts: 109 clientRestarts: 110 } })"},
    {"getMidiLoopbackRequest", [] { return TestMessageHelper::getMidiLoopbackRequest(); },
     R"(testMessage { midiLoopbackRequest { dummy: true } })"},
    {"getMidiLoopbackResponse",
     [] { return TestMessageHelper::getMidiLoopbackResponse(zorv::MidiLoopbackStatus::Passed); },
     R"(testMessage { midiLoopbackResponse { statusEnum: 1 } })"},
    {"getMidiOutputSet", [] { return TestMessageHelper::getMidiOutputSet(zorv::MidiOutputOption::MidiThru); },
     R"(testMessage { midiOutputSet { outputOption: 1 } })"},
    {"getMidiOutputRequest", [] { return TestMessageHelper::getMidiOutputRequest(); },
     R"(testMessage { midiOutputRequest { requestOutput: true } })"},
    {"getMidiOutputChanged",
     [] { return TestMessageHelper::getMidiOutputChanged(zorv::MidiOutputOption::MidiThru); },
     R"(testMessage { midiOutputChanged { outputOption: 1 } })"},
    {"getRearPanelInputRequest", [] { return TestMessageHelper::getRearPanelInputRequest(); },
     R"(testMessage { rearPanelInputRequest { dummy: true } })"},
    {"getRearPanelInputResponse",
     [] {
         // The fifteen flags after the two pedal positions alternate between true and false,
         // starting with true. The expected text names the eight true ones and omits the seven
         // false ones, so if the arguments were shifted by one place, the opposite set of fields
         // would appear. A flag added in the middle of the parameter list means redoing this
         // pattern and the text together.
         return TestMessageHelper::getRearPanelInputResponse(11.5f, 12.5f, true, false, true, false, true,
                                                             false, true, false, true, false, true, false,
                                                             true, false, true);
     },
     R"(testMessage { rearPanelInputResponse { expPedal1Position: 11.5 expPedal2Position: 12.5 expPedal1Sense: true headphonesSense: true fxLoop2ReturnSense: true fxLoop4ReturnSense: true toeSwitchState: true auxInSense: true comboXlrInSense: true softwareBootButton: true } })"},
    {"getRearPanelPadSet", [] { return TestMessageHelper::getRearPanelPadSet(true); },
     R"(testMessage { rearPanelPadSet { active: true } })"},
    {"getRearPanelPadRequest", [] { return TestMessageHelper::getRearPanelPadRequest(); },
     R"(testMessage { rearPanelPadRequest { dummy: true } })"},
    {"getRearPanelPadResponse", [] { return TestMessageHelper::getRearPanelPadResponse(true); },
     R"(testMessage { rearPanelPadResponse { padIsActive: true } })"},
    {"getRearPanelInstrumentSelSet", [] { return TestMessageHelper::getRearPanelInstrumentSelSet(true); },
     R"(testMessage { rearPanelInstrumentSelSet { select: true } })"},
    {"getRearPanelInstrumentSelRequest", [] { return TestMessageHelper::getRearPanelInstrumentSelRequest(); },
     R"(testMessage { rearPanelInstrumentSelRequest { dummy: true } })"},
    {"getRearPanelInstrumentSelResponse",
     [] { return TestMessageHelper::getRearPanelInstrumentSelResponse(true); },
     R"(testMessage { rearPanelInstrumentSelResponse { selectResponse: true } })"},
    {"getRearPanelPhantomPowerSet", [] { return TestMessageHelper::getRearPanelPhantomPowerSet(true); },
     R"(testMessage { rearPanelPhantomPowerSet { powerOn: true } })"},
    {"getRearPanelPhantomPowerRequest", [] { return TestMessageHelper::getRearPanelPhantomPowerRequest(); },
     R"(testMessage { rearPanelPhantomPowerRequest { dummy: true } })"},
    {"getRearPanelPhantomPowerResponse",
     [] { return TestMessageHelper::getRearPanelPhantomPowerResponse(true); },
     R"(testMessage { rearPanelPhantomPowerResponse { powerIsOn: true } })"},
    {"getRearPanelFxLoop1Set", [] { return TestMessageHelper::getRearPanelFxLoop1Set(true); },
     R"(testMessage { rearPanelFxLoop1Set { relayState: true } })"},
    {"getRearPanelFxLoop2Set", [] { return TestMessageHelper::getRearPanelFxLoop2Set(true); },
     R"(testMessage { rearPanelFxLoop2Set { relayState: true } })"},
    {"getRearPanelSwBootLedSet", [] { return TestMessageHelper::getRearPanelSwBootLedSet(true); },
     R"(testMessage { rearPanelSwBootLedSet { ledState: true } })"},
    {"getRearPanelFxLoop3Set", [] { return TestMessageHelper::getRearPanelFxLoop3Set(true); },
     R"(testMessage { rearPanelFxLoop3Set { operationLevel: true } })"},
    {"getRearPanelFxLoop4Set", [] { return TestMessageHelper::getRearPanelFxLoop4Set(true); },
     R"(testMessage { rearPanelFxLoop4Set { operationLevel: true } })"},
    {"getRearPanelAmpRingSet", [] { return TestMessageHelper::getRearPanelAmpRingSet(true); },
     R"(testMessage { rearPanelAmpRingSet { controlState: true } })"},
    {"getRearPanelAmpTipSet", [] { return TestMessageHelper::getRearPanelAmpTipSet(true); },
     R"(testMessage { rearPanelAmpTipSet { controlState: true } })"},
    {"getRearPanelMainOutsSet", [] { return TestMessageHelper::getRearPanelMainOutsSet(true); },
     R"(testMessage { rearPanelMainOutsSet { outputLevel: true } })"},
    {"getRearPanel2OutsSet", [] { return TestMessageHelper::getRearPanel2OutsSet(true); },
     R"(testMessage { rearPanel2OutsSet { outputLevel: true } })"},
    {"getRearPanelGlobalMuteSet", [] { return TestMessageHelper::getRearPanelGlobalMuteSet(true); },
     R"(testMessage { rearPanelGlobalMuteSet { unmutedState: true } })"},
    {"getRearPanel22kLoadingSet", [] { return TestMessageHelper::getRearPanel22kLoadingSet(true); },
     R"(testMessage { rearPanel22kLoadingSet { withResistor: true } })"},
    {"getRearPanel330kLoadingSet", [] { return TestMessageHelper::getRearPanel330kLoadingSet(true); },
     R"(testMessage { rearPanel330kLoadingSet { withResistor: true } })"},
    {"getRearPanel330pFLoadingSet", [] { return TestMessageHelper::getRearPanel330pFLoadingSet(true); },
     R"(testMessage { rearPanel330pFLoadingSet { withCapacitor: true } })"},
    {"getRearPanelMicGainSet", [] { return TestMessageHelper::getRearPanelMicGainSet(147u); },
     R"(testMessage { rearPanelMicGainSet { micGain: 147 } })"},
    {"getProgramXmos", [] { return TestMessageHelper::getProgramXmos(true); },
     R"(testMessage { programXmos { startProgramming: true } })"},
    {"getRearPanelVersionRequest", [] { return TestMessageHelper::getRearPanelVersionRequest(); },
     R"(testMessage { rearPanelVersionRequest { dummy: true } })"},
    {"getRearPanelVersionResponse",
     [] { return TestMessageHelper::getRearPanelVersionResponse("swVersion-49", 150u); },
     R"(testMessage { rearPanelVersionResponse { swVersion: "swVersion-49" hwVersion: 150 } })"},
    {"passthroughControlsSet",
     [] { return TestMessageHelper::passthroughControlsSet(51.5f, 52.5f, 53.5f, 54.5f); },
     R"(testMessage { passthroughControlsSet { micLine: 51.5 out1: 52.5 out2: 53.5 phones: 54.5 } })"},
    {"getSetTestAppMode", [] { return TestMessageHelper::getSetTestAppMode(true); },
     R"(testMessage { setTestAppMode { testAppMode: true } })"},
    {"getTestSDCardRequest", [] { return TestMessageHelper::getTestSDCardRequest(); },
     R"(testMessage { testSDCardRequest { dummy: true } })"},
    {"getTestSDCardResponse", [] { return TestMessageHelper::getTestSDCardResponse(true); },
     R"(testMessage { testSDCardResponse { passed: true } })"},
    {"getSetBrightness", [] { return TestMessageHelper::getSetBrightness(57.5f); },
     R"(testMessage { setBrightness { data: 57.5 } })"},
    {"getBrightnessRequest", [] { return TestMessageHelper::getBrightnessRequest(); },
     R"(testMessage { brightnessRequest { dummy: true } })"},
    {"getBrightnessResponse", [] { return TestMessageHelper::getBrightnessResponse(58.5f); },
     R"(testMessage { brightnessResponse { data: 58.5 } })"},
    {"getMidiCCDataRequest", [] { return TestMessageHelper::getMidiCCDataRequest(); },
     R"(testMessage { midiCCDataRequest { requestCCData: true } })"},
    {"getMidiCCDataResponse",
     [] { return TestMessageHelper::getMidiCCDataResponse(159u, 160u, 161u, 162u, 163u, 164u); },
     R"(testMessage { midiCCDataResponse { bankChange: 159 expPedal3Position: 160 expPedal4Position: 161 latestChannel: 162 latestParameter: 163 latestValue: 164 } })"},
};

// The table gives expected texts, not bytes, so this test finds a value stored in the wrong field
// but not a changed field number.
TEST(MessageFactoryTest, EveryFactoryFillsItsLeafFromItsArguments)
{
    zorv::test::expectFactoriesBuild(kRoundTrips);
}

// The envelope's field numbers decide the first byte of a message: testMessage is 1 and starts
// with 0x0A, connectionMessage is 4 and starts with 0x22. Number 10 belongs to batchStatus, a
// plain int32 among the group messages, so the groups after wifiMessage continue at 11. For the
// test group, the table lists the fields of three leaf messages: LoopbackTest,
// CpuTemperatureResponse and SystemInfoResponse.
TEST(MessageSchemaTest, ConnectionGroupAndEnvelope)
{
    zorv::test::expectSchema({
        {"QuarneMessageZQV", "testMessage", 1, "TestMessage"},
        {"QuarneMessageZQV", "presetMessage", 2, "PresetMessage"},
        {"QuarneMessageZQV", "settingsMessage", 3, "SettingsMessage"},
        {"QuarneMessageZQV", "connectionMessage", 4, "ConnectionMessage"},
        {"QuarneMessageZQV", "mixerMessage", 5, "MixerMessage"},
        {"QuarneMessageZQV", "tunerMessage", 6, "TunerMessage"},
        {"QuarneMessageZQV", "looperMessage", 7, "LooperMessage"},
        {"QuarneMessageZQV", "backupMessage", 8, "BackupMessage"},
        {"QuarneMessageZQV", "wifiMessage", 9, "WifiMessage"},
        {"QuarneMessageZQV", "batchStatus", 10, "int32"},
        {"QuarneMessageZQV", "songMessage", 11, "SongMessage"},
        {"QuarneMessageZQV", "setlistMessage", 12, "SetlistMessage"},
        {"QuarneMessageZQV", "userIRMessage", 13, "UserIRMessage"},
        {"QuarneMessageZQV", "midiMessage", 14, "MidiMessage"},
        {"ConnectionMessage", "connectionRequest", 1, "ConnectionRequest"},
        {"ConnectionMessage", "connectionResponse", 2, "ConnectionResponse"},
        {"ConnectionMessage", "connectionError", 3, "ConnectionError"},
        {"ConnectionMessage", "connectionHeartbeat", 4, "ConnectionHeartbeat"},
        {"ConnectionRequest", "dummy", 1, "bool"},
        {"ConnectionResponse", "clientId", 1, "int32"},
        {"ConnectionError", "errorEnum", 1, "int32"},
        {"ConnectionHeartbeat", "dummy", 1, "bool"},
        {"LoopbackTest", "data", 1, "string"},
        {"CpuTemperatureResponse", "dummy", 1, "bool"},
        {"CpuTemperatureResponse", "temperature", 2, "repeated float"},
        {"SystemInfoResponse", "systemFwVersion", 1, "string"},
        {"SystemInfoResponse", "frontPanelFwVersion", 2, "string"},
        {"SystemInfoResponse", "rearPanelFwVersion", 3, "string"},
        {"SystemInfoResponse", "xmosFwVersion", 4, "string"},
        {"SystemInfoResponse", "ubootVersion", 5, "string"},
        {"SystemInfoResponse", "rtcHvacStatus", 6, "bool"},
        {"SystemInfoResponse", "startupSeconds", 7, "uint32"},
        {"SystemInfoResponse", "serverRestarts", 8, "uint32"},
        {"SystemInfoResponse", "clientRestarts", 9, "uint32"},
    });
}

// The text is a single line with single spaces and no space at the end.
TEST(MessageDebugStringTest, ShortTextOfAnEnvelope)
{
    const auto request = ConnectionMessageHelper::getConnectionRequest();
    EXPECT_EQ(MessageHelper::getMessageDebugString(*request, 150),
              "connectionMessage { connectionRequest { dummy: true } }");
    // The helper accepts any message, not just the envelope. The type of the message passed in is
    // not printed, so the text starts with that message's own first field and lacks the outer
    // connectionMessage level.
    EXPECT_EQ(MessageHelper::getMessageDebugString(request->connectionmessage(), 150),
              "connectionRequest { dummy: true }");
}

// The limit covers the whole result, including the dots: a longer text keeps its first 147 bytes
// and gets "..." to make 150. A text of exactly 150 bytes is left as it is, which is why 150 and
// 151 are both tried.
TEST(MessageDebugStringTest, CutToTheLimit)
{
    // "testMessage { loopbackTest { data: \"" is 36 bytes and " } }" closes it with 5 more.
    const size_t frame = std::string(R"(testMessage { loopbackTest { data: "" } })").size();
    const struct
    {
        // Length of the complete, uncut debug text, not of the loopback data inside it.
        size_t textLength;
        // The last three bytes of the result: the closing braces when the text is whole, the dots
        // when it was cut.
        std::string expectedEnd;
    } cases[] = {{150, "} }"}, {151, "..."}, {400, "..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textLength);
        // With a frame of 41 bytes, a text of 150 needs 109 characters of data and one of 151
        // needs 110. The letter x is printed without escaping, so each one adds exactly one byte.
        const auto envelope = TestMessageHelper::getLoopbackTest(std::string(c.textLength - frame, 'x'));
        // A limit far above the longest case gives the uncut text to compare with.
        const std::string whole = MessageHelper::getMessageDebugString(*envelope, 100000);
        // Confirms the frame arithmetic first; if the text format changed, the boundary cases
        // below would no longer sit at 150 and 151.
        ASSERT_EQ(whole.size(), c.textLength);
        const std::string text = MessageHelper::getMessageDebugString(*envelope, 150);
        EXPECT_EQ(text.size(), std::min<size_t>(c.textLength, 150));
        // Reading from size() - 3 relies on the text having at least three bytes, which the size
        // check above covers for these cases.
        EXPECT_EQ(text.substr(text.size() - 3), c.expectedEnd);
        if (c.textLength > 150) {
            // Only the part before the dots is compared, 150 - 3 = 147 bytes, to show that the cut
            // keeps the start of the text unchanged.
            EXPECT_EQ(text.substr(0, 147), whole.substr(0, 147));
        }
    }
}

// The passphrase must stay out of the debug text whichever level of the message is printed, while
// the fields beside it remain readable.
TEST(MessageDebugStringTest, PassphraseNeverShown)
{
    QuarneMessageZQV envelope;
    // The mutable_ accessors create the group and the leaf inside the envelope, which keeps owning
    // them. The pointer stays valid while the envelope lives and its Wi-Fi message is not
    // replaced.
    auto* connect = envelope.mutable_wifimessage()->mutable_wificonnect();
    connect->set_ssid("HomeNet");
    connect->set_security(3);
    connect->set_passphrase("hunter2-secret");

    // The same data is printed from the envelope, from its Wi-Fi group and from the connect
    // message alone, so hiding that worked only below a certain parent would fail. The casts give
    // the three pointers one common type, without which the braced list could not be used in this
    // loop.
    for (const google::protobuf::Message* message :
         {static_cast<const google::protobuf::Message*>(&envelope),
          static_cast<const google::protobuf::Message*>(&envelope.wifimessage()),
          static_cast<const google::protobuf::Message*>(connect)}) {
        // Even with the passphrase included, the text from the envelope would be about 88 bytes.
        // It therefore fits within 150, and its absence cannot be the result of cutting.
        const std::string text = MessageHelper::getMessageDebugString(*message, 150);
        EXPECT_NE(text.find("ssid: \"HomeNet\""), std::string::npos) << text;
        EXPECT_NE(text.find("security: 3"), std::string::npos) << text;
        EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
        // The field name has to be absent as well, so replacing just the value with a placeholder
        // would not pass.
        EXPECT_EQ(text.find("passphrase"), std::string::npos) << text;
    }
    // Hiding must not clear the field in the message that was printed, because that same message
    // may still have to be sent with its passphrase.
    EXPECT_EQ(connect->passphrase(), "hunter2-secret") << "the message itself keeps its passphrase";
}

} // namespace
