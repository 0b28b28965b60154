/*
 * Checks the mixer message group from two sides: what the MixerMessageHelper factories build, and
 * which fields the compiled protobuf schema declares. A table pairs factory calls with the
 * envelope expected from each, and expectFactoriesBuild sends each result through the wire format
 * before comparing. A separate test follows ten equalizer bands from a std::map through
 * serialization and back. The last test compares the descriptors with a table of names, numbers
 * and types, then checks the one-of that holds the leaves. The tests share only constant data and
 * can run in any order. A change to a mixer message usually touches both tables, since the first
 * fixes values and the second fixes layout.
 */
#include "GroupChecks.h"
#include "MessageChecks.h"
#include "Shared/MessageHelpers/MixerMessageHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace zorv;

namespace {

// Builds one meter record for the channelDisplayDataChanged row of kFactories. It fills the six
// fields that the schema table lists for ChannelDisplayData, so a new field there needs a new
// parameter to be exercised. The float and bool arguments come in left/right pairs of the same
// type, which the compiler cannot tell apart: keep the order at the call sites.
ChannelDisplayData meterReading(uint32_t id, uint32_t timestamp, float left, float right, bool clipLeft,
                                bool clipRight)
{
    ChannelDisplayData record;
    record.set_idenum(id);
    record.set_numblocktimestamp(timestamp);
    // The value is stored as passed, with no squaring here: 0.25 goes in and the expected text
    // reads sumSquaresL: 0.25.
    record.set_sumsquaresl(left);
    record.set_sumsquaresr(right);
    // A false flag is the field's default and does not travel on the wire, which is why the
    // expected text names only the flag that is true in each record.
    record.set_clipstatusl(clipLeft);
    record.set_clipstatusr(clipRight);
    return record;
}

// Builds one channel state with eight of the eleven ChannelDisplayState fields set. Solo, mono
// output and cut stay at their defaults, and the expected text omits them, so a factory that
// turned one of them on would show as a difference. The source map gets one true and one false
// entry on purpose: a map entry is sent even when its value is false, so key 3 must arrive as
// present and false, not vanish.
ChannelDisplayState channelState()
{
    ChannelDisplayState record;
    record.set_idenum(3);
    record.set_isstereo(true);
    // A multiple of one half is exact in a binary float, so the parsed text -6.5 and the stored
    // value compare equal without a tolerance. The other levels in the factory table are exact in
    // the same way.
    record.set_faderlevel(-6.5f);
    record.set_muteactive(true);
    record.set_linktomasterlvl(true);
    record.set_globaleqactive(true);
    (*record.mutable_sourceactive())[1] = true;
    (*record.mutable_sourceactive())[3] = false;
    record.set_preenabled(true);
    return record;
}

// Each row holds a label for the failure trace, a call and the expected envelope. The calls sit in
// lambdas, so nothing is built until the test runs; only the table itself is set up before main.
// Enumerators are given in the code but plain numbers in the text, which fixes their wire values:
// Channel5 must arrive as 4, UserEq3 as 2 and _8kHz as 8. Arguments are mostly non-default,
// because a forgotten zero or false would look the same as one that was copied. Field names in the
// text must match the schema's spelling, including the capital in SetMasterLevel.
const std::vector<test::FactoryCase> kFactories = {
    {"getAllChannelsDisplayDataRequest",
     [] { return MixerMessageHelper::getAllChannelsDisplayDataRequest(); },
     R"(mixerMessage { allChannelsDisplayDataRequest { dummy: true } })"},
    {"getAllChannelsDisplayStateRequest",
     [] { return MixerMessageHelper::getAllChannelsDisplayStateRequest(); },
     R"(mixerMessage { allChannelsDisplayStateRequest { dummy: true } })"},
    {"getGlobalEqDisplayInfoRequest", [] { return MixerMessageHelper::getGlobalEqDisplayInfoRequest(); },
     R"(mixerMessage { globalEqDisplayInfoRequest { dummy: true } })"},
    {"getReAmpModeRequest", [] { return MixerMessageHelper::getReAmpModeRequest(); },
     R"(mixerMessage { reAmpModeRequest { dummy: true } })"},
    {"getMasterLevelInfoRequest", [] { return MixerMessageHelper::getMasterLevelInfoRequest(); },
     R"(mixerMessage { masterLevelInfoRequest { dummy: true } })"},
    {"getClearMutes", [] { return MixerMessageHelper::getClearMutes(); },
     R"(mixerMessage { clearMutes { dummy: true } })"},
    {"getClearSolos", [] { return MixerMessageHelper::getClearSolos(); },
     R"(mixerMessage { clearSolos { dummy: true } })"},
    {"getSetGlobalEqBandLevel",
     [] { return MixerMessageHelper::getSetGlobalEqBandLevel(ZQVGlobalEQBands::_8kHz, 12.5f); },
     R"(mixerMessage { setGlobalEqBandLevel { bandEnum: 8 level: 12.5 } })"},
    {"getSetGlobalEqOverallGain", [] { return MixerMessageHelper::getSetGlobalEqOverallGain(13.5f); },
     R"(mixerMessage { setGlobalEqOverallGain { level: 13.5 } })"},
    {"getSetReAmpMode", [] { return MixerMessageHelper::getSetReAmpMode(true); },
     R"(mixerMessage { setReAmpMode { isActive: true } })"},
    {"getSetMasterLevel", [] { return MixerMessageHelper::getSetMasterLevel(15.5f); },
     R"(mixerMessage { SetMasterLevel { masterLevel: 15.5 } })"},
    {"getResetChannelClipping",
     [] { return MixerMessageHelper::getResetChannelClipping(MixerOutputID::Channel5); },
     R"(mixerMessage { resetChannelClipping { idEnum: 4 } })"},
    {"getSetChannelFaderLevel",
     [] { return MixerMessageHelper::getSetChannelFaderLevel(MixerOutputID::Channel5, 18.5f); },
     R"(mixerMessage { setChannelFaderLevel { idEnum: 4 level: 18.5 } })"},
    {"getSetChannelMuteState",
     [] { return MixerMessageHelper::getSetChannelMuteState(MixerOutputID::Channel5, true); },
     R"(mixerMessage { setChannelMuteState { idEnum: 4 mute: true } })"},
    {"getSetChannelSoloState",
     [] { return MixerMessageHelper::getSetChannelSoloState(MixerOutputID::Channel5, true); },
     R"(mixerMessage { setChannelSoloState { idEnum: 4 solo: true } })"},
    {"getSetChannelGlobalEqState",
     [] { return MixerMessageHelper::getSetChannelGlobalEqState(MixerOutputID::Channel5, true); },
     R"(mixerMessage { setChannelGlobalEqState { idEnum: 4 globalEqActive: true } })"},
    {"getSetChannelMonoMixdown",
     [] { return MixerMessageHelper::getSetChannelMonoMixdown(MixerOutputID::Channel5, true); },
     R"(mixerMessage { setChannelMonoMixdown { idEnum: 4 monoOutActive: true } })"},
    {"getSetChannelSourceState",
     [] {
         // Channel and source map to different numbers, 4 and 3, so exchanging them inside the
         // factory would fail the comparison.
         return MixerMessageHelper::getSetChannelSourceState(MixerOutputID::Channel5,
                                                             StereoOutputChannelSource::BT, true);
     },
     R"(mixerMessage { setChannelSourceState { idEnum: 4 sourceEnum: 3 isActive: true } })"},
    {"getSetChannelMasterLvlLinkState",
     [] { return MixerMessageHelper::getSetChannelMasterLvlLinkState(MixerOutputID::Channel5, true); },
     R"(mixerMessage { setChannelMasterLvlLinkState { idEnum: 4 isActive: true } })"},
    {"getSetChannelPreEnabled",
     [] { return MixerMessageHelper::getSetChannelPreEnabled(MixerOutputID::Channel5, true); },
     R"(mixerMessage { setChannelPreEnabled { idEnum: 4 enabled: true } })"},
    {"getSaveUserEq", [] { return MixerMessageHelper::getSaveUserEq(UserEq::UserEq3); },
     R"(mixerMessage { saveUserEq { userEqEnum: 2 } })"},
    {"getSetUserEq", [] { return MixerMessageHelper::getSetUserEq(UserEq::UserEq3); },
     R"(mixerMessage { setUserEq { userEqEnum: 2 } })"},
    {"getSetUserEqName", [] { return MixerMessageHelper::getSetUserEqName(UserEq::UserEq3, "name-37"); },
     R"(mixerMessage { setUserEqName { userEqEnum: 2 name: "name-37" } })"},
    {"getReAmpModeChanged", [] { return MixerMessageHelper::getReAmpModeChanged(true); },
     R"(mixerMessage { reAmpModeChanged { isActive: true } })"},
    {"getMasterLevelInfoChanged", [] { return MixerMessageHelper::getMasterLevelInfoChanged(39.5f); },
     R"(mixerMessage { masterLevelInfoChanged { masterLevel: 39.5 } })"},
    {"getUserEqSaved", [] { return MixerMessageHelper::getUserEqSaved(UserEq::UserEq3); },
     R"(mixerMessage { userEqSaved { userEqEnum: 2 } })"},
    {"getUserEqSet", [] { return MixerMessageHelper::getUserEqSet(UserEq::UserEq3); },
     R"(mixerMessage { userEqSet { userEqEnum: 2 } })"},
    {"getUserEqNamesChanged",
     [] {
         // Four parameters of the same kind are easy to mix up, so each string names its slot and
         // carries its own number; a name stored in the wrong slot shows up in the difference
         // report.
         return MixerMessageHelper::getUserEqNamesChanged("userEq1Name-42", "userEq2Name-43",
                                                          "userEq3Name-44", "userEq4Name-45");
     },
     R"(mixerMessage { userEqNamesChanged { userEq1Name: "userEq1Name-42" userEq2Name: "userEq2Name-43" userEq3Name: "userEq3Name-44" userEq4Name: "userEq4Name-45" } })"},
    {"getMixerErrorMessage",
     [] { return MixerMessageHelper::getMixerErrorMessage(MixerError::SetChannelPreEnabled); },
     R"(mixerMessage { mixerError { error: 17 } })"},
    // Factories that take lists of records or a map.
    {"getChannelDisplayDataChanged",
     [] {
         // The two records have opposite clip flags and different sums, so a left/right mix-up or
         // a record copied twice is visible. Repeated fields are compared in order, so the factory
         // must also keep the order of the list: id 1 first, then id 4.
         return MixerMessageHelper::getChannelDisplayDataChanged(
             {meterReading(1, 900, 0.25f, 0.5f, true, false),
              meterReading(4, 901, 0.75f, 1.25f, false, true)});
     },
     R"(mixerMessage { channelDisplayDataChanged { dummy: true record { idEnum: 1 numBlockTimestamp: 900 sumSquaresL: 0.25 sumSquaresR: 0.5 clipStatusL: true } record { idEnum: 4 numBlockTimestamp: 901 sumSquaresL: 0.75 sumSquaresR: 1.25 clipStatusR: true } } })"},
    {"getChannelDisplayDataChanged, no records",
     [] { return MixerMessageHelper::getChannelDisplayDataChanged({}); },
     R"(mixerMessage { channelDisplayDataChanged { dummy: true } })"},
    {"getChannelDisplayStateChanged",
     [] { return MixerMessageHelper::getChannelDisplayStateChanged({channelState()}, 3); },
     R"(mixerMessage { channelDisplayStateChanged { dummy: true record { idEnum: 3 isStereo: true faderLevel: -6.5 muteActive: true linkToMasterLvl: true globalEqActive: true sourceActive { key: 1 value: true } sourceActive { key: 3 value: false } preEnabled: true } originatorId: 3 } })"},
    {"getChannelDisplayStateChanged, no records",
     [] { return MixerMessageHelper::getChannelDisplayStateChanged({}, 0); },
     R"(mixerMessage { channelDisplayStateChanged { dummy: true } })"},
    {"getChannelDisplayStateChanged, negative originator keeps its bits",
     [] { return MixerMessageHelper::getChannelDisplayStateChanged({}, -1); },
     R"(mixerMessage { channelDisplayStateChanged { dummy: true originatorId: 4294967295 } })"},
    {"getGlobalEqDisplayInfoChanged",
     [] {
         // The two bands are the ends of the range, keys 0 and 9. Key 0 matters because zero is
         // also the default of a uint32, yet its entry must still arrive with the level -3.5.
         return MixerMessageHelper::getGlobalEqDisplayInfoChanged(
             {{ZQVGlobalEQBands::_31Hz, -3.5f}, {ZQVGlobalEQBands::_16kHz, 2.25f}}, 1.5f, 7);
     },
     R"(mixerMessage { globalEqDisplayInfoChanged { bandLevels { key: 0 value: -3.5 } bandLevels { key: 9 value: 2.25 } overallGain: 1.5 originatorId: 7 } })"},
    {"getGlobalEqDisplayInfoChanged, no bands",
     [] { return MixerMessageHelper::getGlobalEqDisplayInfoChanged({}, 1.5f, 7); },
     R"(mixerMessage { globalEqDisplayInfoChanged { overallGain: 1.5 originatorId: 7 } })"},
};

// Runs the whole table in one test; the label in each row tells which factory a failure belongs
// to.
TEST(MixerFactoryTest, EveryFactoryFillsItsLeafFromItsArguments)
{
    // A mismatch is reported and the loop goes on, but a null envelope or expected text that does
    // not parse ends the helper, leaving the later rows unchecked. The originator rows cover
    // conversion to the unsigned field: -1 becomes 4294967295, which is 2^32 - 1, while 0 is the
    // default and so is absent from the text.
    test::expectFactoriesBuild(kFactories);
}

// Complements the two-band row of kFactories by filling ten bands at once, to show that none is
// dropped, merged or filed under another key.
TEST(MixerFactoryTest, GlobalEqReplyCarriesOneEntryPerBand)
{
    std::map<ZQVGlobalEQBands, float> bands;
    for (uint32_t band = 0; band < 10; ++band) {
        // The cast relies on the enumerators covering 0 to 9 without gaps. Levels rise by one per
        // band, from -12 for band 0 to -3 for band 9, so no two are equal and none is zero: a
        // level under the wrong key cannot pass unnoticed.
        bands[static_cast<ZQVGlobalEQBands>(band)] = -12.0f + static_cast<float>(band);
    }
    // Gain and originator are left at zero since the table rows already cover them; only the band
    // map matters here.
    const auto envelope = MixerMessageHelper::getGlobalEqDisplayInfoChanged(bands, 0.0f, 0);

    // Read back from the wire form, as the receiver sees it.
    QuarneMessageZQV parsed;
    const std::string bytes = envelope->SerializeAsString();
    // Stops the test on a parse failure, so the checks below never read a half-filled message.
    ASSERT_TRUE(parsed.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    // If the envelope held another leaf, these getters would return default instances instead of
    // failing, and the size check below would then see an empty map. The reference points into
    // parsed, which must outlive it.
    const auto& levels = parsed.mixermessage().globaleqdisplayinfochanged().bandlevels();
    // Together with the key checks in the loop this rules out extra keys: ten entries in total,
    // and each of 0 to 9 found.
    ASSERT_EQ(levels.size(), 10u);
    for (uint32_t band = 0; band < 10; ++band) {
        // Must come before at(), which aborts the whole process on a missing key in a protobuf
        // map; the assertion turns that into an ordinary test failure.
        ASSERT_EQ(levels.count(band), 1u) << band;
        EXPECT_FLOAT_EQ(levels.at(band), -12.0f + static_cast<float>(band)) << band;
    }
}

// Guards the wire contract. Protobuf identifies fields on the wire by number, so renumbering or
// retyping one breaks peers built from the earlier schema even though the factory tests, which
// encode and decode with the same schema, would still pass.
TEST(MixerSchemaTest, FieldsOfEveryMessage)
{
    // Row order is free, as expectSchema counts rows by message name; that is why originatorId may
    // stand apart from the other ChannelDisplayStateChanged rows. The count must equal the
    // message's field count, so a new field needs exactly one new row and a duplicate row fails.
    // The nested Entry messages at the end are those protoc generates for map fields, with key as
    // field 1 and value as field 2; the map fields themselves also appear as map<...> rows.
    test::expectSchema({
        {"MixerMessage", "allChannelsDisplayDataRequest", 1, "AllChannelsDisplayDataRequest"},
        {"MixerMessage", "allChannelsDisplayStateRequest", 2, "AllChannelsDisplayStateRequest"},
        {"MixerMessage", "globalEqDisplayInfoRequest", 3, "GlobalEqDisplayInfoRequest"},
        {"MixerMessage", "reAmpModeRequest", 4, "ReAmpModeRequest"},
        {"MixerMessage", "masterLevelInfoRequest", 5, "MasterLevelInfoRequest"},
        {"MixerMessage", "channelDisplayDataChanged", 6, "ChannelDisplayDataChanged"},
        {"MixerMessage", "channelDisplayStateChanged", 7, "ChannelDisplayStateChanged"},
        {"MixerMessage", "globalEqDisplayInfoChanged", 8, "GlobalEqDisplayInfoChanged"},
        {"MixerMessage", "reAmpModeChanged", 9, "ReAmpModeChanged"},
        {"MixerMessage", "masterLevelInfoChanged", 10, "MasterLevelInfoChanged"},
        {"MixerMessage", "clearMutes", 11, "ClearMutes"},
        {"MixerMessage", "clearSolos", 12, "ClearSolos"},
        {"MixerMessage", "setGlobalEqBandLevel", 13, "SetGlobalEqBandLevel"},
        {"MixerMessage", "setGlobalEqOverallGain", 14, "SetGlobalEqOverallGain"},
        {"MixerMessage", "setReAmpMode", 15, "SetReAmpMode"},
        {"MixerMessage", "SetMasterLevel", 16, "SetMasterLevel"},
        {"MixerMessage", "resetChannelClipping", 17, "ResetChannelClipping"},
        {"MixerMessage", "setChannelFaderLevel", 18, "SetChannelFaderLevel"},
        {"MixerMessage", "setChannelMuteState", 19, "SetChannelMuteState"},
        {"MixerMessage", "setChannelSoloState", 20, "SetChannelSoloState"},
        {"MixerMessage", "setChannelGlobalEqState", 21, "SetChannelGlobalEqState"},
        {"MixerMessage", "setChannelMonoMixdown", 22, "SetChannelMonoMixdown"},
        {"MixerMessage", "setChannelSourceState", 23, "SetChannelSourceState"},
        {"MixerMessage", "setChannelMasterLvlLinkState", 24, "SetChannelMasterLvlLinkState"},
        {"MixerMessage", "mixerError", 25, "MixerErrorMessage"},
        {"MixerMessage", "saveUserEq", 26, "SaveUserEq"},
        {"MixerMessage", "userEqSaved", 27, "UserEqSaved"},
        {"MixerMessage", "setUserEq", 28, "SetUserEq"},
        {"MixerMessage", "userEqSet", 29, "UserEqSet"},
        {"MixerMessage", "setChannelPreEnabled", 30, "SetChannelPreEnabled"},
        {"MixerMessage", "setUserEqName", 31, "SetUserEqName"},
        {"MixerMessage", "userEqNamesChanged", 32, "UserEqNamesChanged"},
        {"AllChannelsDisplayDataRequest", "dummy", 1, "bool"},
        {"AllChannelsDisplayStateRequest", "dummy", 1, "bool"},
        {"GlobalEqDisplayInfoRequest", "dummy", 1, "bool"},
        {"ReAmpModeRequest", "dummy", 1, "bool"},
        {"MasterLevelInfoRequest", "dummy", 1, "bool"},
        {"ChannelDisplayDataChanged", "dummy", 1, "bool"},
        {"ChannelDisplayDataChanged", "record", 2, "repeated ChannelDisplayData"},
        {"ChannelDisplayData", "idEnum", 1, "uint32"},
        {"ChannelDisplayData", "numBlockTimestamp", 2, "uint32"},
        {"ChannelDisplayData", "sumSquaresL", 3, "float"},
        {"ChannelDisplayData", "sumSquaresR", 4, "float"},
        {"ChannelDisplayData", "clipStatusL", 5, "bool"},
        {"ChannelDisplayData", "clipStatusR", 6, "bool"},
        {"ChannelDisplayStateChanged", "dummy", 1, "bool"},
        {"ChannelDisplayStateChanged", "record", 2, "repeated ChannelDisplayState"},
        {"ChannelDisplayState", "idEnum", 1, "uint32"},
        {"ChannelDisplayState", "isStereo", 2, "bool"},
        {"ChannelDisplayState", "faderLevel", 3, "float"},
        {"ChannelDisplayState", "muteActive", 4, "bool"},
        {"ChannelDisplayState", "soloActive", 5, "bool"},
        {"ChannelDisplayState", "linkToMasterLvl", 6, "bool"},
        {"ChannelDisplayState", "monoOutActive", 7, "bool"},
        {"ChannelDisplayState", "globalEqActive", 8, "bool"},
        {"ChannelDisplayState", "sourceActive", 9, "map<uint32, bool>"},
        {"ChannelDisplayState", "cutActive", 10, "bool"},
        {"ChannelDisplayState", "preEnabled", 11, "bool"},
        {"ChannelDisplayStateChanged", "originatorId", 3, "uint32"},
        {"GlobalEqDisplayInfoChanged", "bandLevels", 1, "map<uint32, float>"},
        {"GlobalEqDisplayInfoChanged", "overallGain", 2, "float"},
        {"GlobalEqDisplayInfoChanged", "originatorId", 3, "uint32"},
        {"ReAmpModeChanged", "isActive", 1, "bool"},
        {"MasterLevelInfoChanged", "masterLevel", 1, "float"},
        {"ClearMutes", "dummy", 1, "bool"},
        {"ClearSolos", "dummy", 1, "bool"},
        {"SetGlobalEqBandLevel", "bandEnum", 1, "uint32"},
        {"SetGlobalEqBandLevel", "level", 2, "float"},
        {"SetGlobalEqOverallGain", "level", 1, "float"},
        {"SetReAmpMode", "isActive", 1, "bool"},
        {"SetMasterLevel", "masterLevel", 1, "float"},
        {"ResetChannelClipping", "idEnum", 1, "uint32"},
        {"SetChannelFaderLevel", "idEnum", 1, "uint32"},
        {"SetChannelFaderLevel", "level", 2, "float"},
        {"SetChannelMuteState", "idEnum", 1, "uint32"},
        {"SetChannelMuteState", "mute", 2, "bool"},
        {"SetChannelSoloState", "idEnum", 1, "uint32"},
        {"SetChannelSoloState", "solo", 2, "bool"},
        {"SetChannelGlobalEqState", "idEnum", 1, "uint32"},
        {"SetChannelGlobalEqState", "globalEqActive", 2, "bool"},
        {"SetChannelMonoMixdown", "idEnum", 1, "uint32"},
        {"SetChannelMonoMixdown", "monoOutActive", 2, "bool"},
        {"SetChannelSourceState", "idEnum", 1, "uint32"},
        {"SetChannelSourceState", "sourceEnum", 2, "uint32"},
        {"SetChannelSourceState", "isActive", 3, "bool"},
        {"SetChannelMasterLvlLinkState", "idEnum", 1, "uint32"},
        {"SetChannelMasterLvlLinkState", "isActive", 2, "bool"},
        {"MixerErrorMessage", "error", 1, "uint32"},
        {"SaveUserEq", "userEqEnum", 1, "uint32"},
        {"UserEqSaved", "userEqEnum", 1, "uint32"},
        {"SetUserEq", "userEqEnum", 1, "uint32"},
        {"UserEqSet", "userEqEnum", 1, "uint32"},
        {"SetChannelPreEnabled", "idEnum", 1, "uint32"},
        {"SetChannelPreEnabled", "enabled", 2, "bool"},
        {"SetUserEqName", "userEqEnum", 1, "uint32"},
        {"SetUserEqName", "name", 2, "string"},
        {"UserEqNamesChanged", "userEq1Name", 1, "string"},
        {"UserEqNamesChanged", "userEq2Name", 2, "string"},
        {"UserEqNamesChanged", "userEq3Name", 3, "string"},
        {"UserEqNamesChanged", "userEq4Name", 4, "string"},
        {"ChannelDisplayState.SourceActiveEntry", "key", 1, "uint32"},
        {"ChannelDisplayState.SourceActiveEntry", "value", 2, "bool"},
        {"GlobalEqDisplayInfoChanged.BandLevelsEntry", "key", 1, "uint32"},
        {"GlobalEqDisplayInfoChanged.BandLevelsEntry", "value", 2, "float"},
    });
    // Still runs if expectSchema returned early, because a fatal assertion leaves only the helper
    // it occurs in. It adds what the table cannot express: the 32 MixerMessage fields belong to a
    // single one-of, so setting one leaf clears the one set before. A field added outside that
    // one-of would pass the table once listed, but fail here.
    test::expectOneOfType("MixerMessage");
}

} // namespace
