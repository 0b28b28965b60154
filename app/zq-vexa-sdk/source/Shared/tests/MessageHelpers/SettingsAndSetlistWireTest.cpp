#include "MessageChecks.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <string>

using namespace zorv;
namespace GS = zorv::GlobalSettings;

namespace {

// Exact envelopes of the settings (envelope field 3, tag 1A) and setlist (field 12, tag 62) groups, worked
// out by hand from the encoding rules. They pin what a schema or factory slip would change on the wire:
// members above 15 with two-byte tags, member 90 declared out of order, zig-zag gains, a snapshot setting at
// its default still present, a request flag that keeps its leaf from being empty.
const std::vector<zorv::test::GoldenCase> kWire = {
    {"current BPM request (member 66)", [] { return SettingsMessageHelper::getCurrentBPMRequest(); },
     "1A 05 92 04 02 08 01"},
    {"user preferences request (member 45)",
     [] { return SettingsMessageHelper::getUserPreferencesRequest(); }, "1A 05 EA 02 02 08 01"},
    {"inactive preset colour purple (member 90)",
     [] {
         return SettingsMessageHelper::getDefaultPresetFootswitchColorInactive(
             GS::DefaultFootswitchColorActive::Purple);
     },
     "1A 05 D2 05 02 08 09"},
    {"mic gain -3 from originator 2", [] { return SettingsMessageHelper::getMicInputGain(-3, 2); },
     "1A 06 7A 04 08 05 10 02"},
    {"tap tempo 120 BPM from originator 1", [] { return SettingsMessageHelper::getTapTempoBpm(120.0f, 1); },
     "1A 09 62 07 0D 00 00 F0 42 10 01"},
    {"Omni channel with an empty name",
     [] { return SettingsMessageHelper::getSetMidiChannelName(GS::MidiReceiveChannel::Omni, ""); },
     "1A 03 A2 05 00"},
    {"Wi-Fi snapshot, disabled", [] { return SettingsMessageHelper::getWifiSettingsResponse(false); },
     "1A 05 E2 03 02 0A 00"},
    {"setlist list request", [] { return SetlistMessageHelper::getSetlistListRequest(); },
     "62 04 12 02 08 01"},
    {"setlist list, one setlist whose slot is not sent",
     [] {
         return SetlistMessageHelper::getSetlistListResponse({{5, "A"}});
     },
     "62 09 1A 07 08 01 12 03 0A 01 41"},
    {"empty song list of setlist 2", [] { return SetlistMessageHelper::getSetlistSongListResponse(2, {}); },
     "62 04 6A 02 08 02"},
    {"setlist error 7",
     [] { return SetlistMessageHelper::getSetlistErrorMessage(SetlistError::RemoveSetlistSong); },
     "62 04 0A 02 08 07"},
};

TEST(SettingsAndSetlistWireTest, GoldenBytes)
{
    zorv::test::expectGoldenBytes(kWire);
}

// A snapshot received without some settings reads them as their defaults.
TEST(SettingsAndSetlistWireTest, AbsentSnapshotSettingsReadAsDefaults)
{
    // Output snapshot carrying only outputs2 = 1: member 52 (tag A2 03), field 4 holding { value: 1 }.
    const std::string bytes("\x1A\x07\xA2\x03\x04\x22\x02\x08\x01", 9);
    QuarneMessageZQV envelope;
    ASSERT_TRUE(envelope.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    ASSERT_TRUE(envelope.settingsmessage().has_outputsettingsresponse());
    const auto& snapshot = envelope.settingsmessage().outputsettingsresponse();
    EXPECT_EQ(snapshot.outputs2().value(), 1u);
    EXPECT_FALSE(snapshot.has_outputs1());
    EXPECT_EQ(snapshot.outputs1().value(), 0u);
    EXPECT_EQ(snapshot.outputs1level().value(), 0u);
    EXPECT_EQ(snapshot.outputs2level().value(), 0u);
}

} // namespace
