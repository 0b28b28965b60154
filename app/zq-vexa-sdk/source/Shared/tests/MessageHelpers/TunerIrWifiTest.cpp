/*
 * Checks the tuner, user IR and Wi-Fi message factories in three ways: the message each factory
 * builds, the debug text made from it, and the schema underneath. The factory table pairs a call
 * with the protobuf text it must yield and is handed to a shared helper in one go. The debug
 * string tests build a message themselves, print it through MessageHelper, and then read the
 * message again to see that printing left it unchanged. The schema test compares names, field
 * numbers and types with a written-out list, so a change to the message definitions has to be
 * repeated here. No test depends on another or on their order.
 */
#include "GroupChecks.h"
#include "MessageChecks.h"
#include "Shared/MessageHelpers/MessageHelper.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "Shared/MessageHelpers/WifiMessageHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zorv;

namespace {

// A row holds a label, a lambda that makes the call, and the expected text. The lambda puts the
// call off until the helper runs it, so nothing is built while this table is initialised. The
// expected texts leave out fields that hold false, zero or an empty string, which is why the rows
// mostly pass true, non-zero numbers and filled strings: an argument the factory dropped would
// then be missing from the text. Where a factory takes two values of one type they differ, such as
// slots 12 and 13, so swapped arguments show as well.
const std::vector<test::FactoryCase> kFactories = {
    {"getActivateTuner", [] { return TunerMessageHelper::getActivateTuner(true); },
     R"(tunerMessage { activateTuner { isActive: true } })"},
    {"getRequestTunerNoteStatus", [] { return TunerMessageHelper::getRequestTunerNoteStatus(); },
     R"(tunerMessage { requestTunerNoteStatus { placeHolder: true } })"},
    {"getSetTunerIsMuted", [] { return TunerMessageHelper::getSetTunerIsMuted(true); },
     R"(tunerMessage { setTunerIsMuted { isMuted: true } })"},
    {"getSetTunerLineInputEnabled", [] { return TunerMessageHelper::getSetTunerLineInputEnabled(true); },
     R"(tunerMessage { setTunerLineInputEnabled { enabled: true } })"},
    {"getSetTunerMicInputEnabled", [] { return TunerMessageHelper::getSetTunerMicInputEnabled(true); },
     R"(tunerMessage { setTunerMicInputEnabled { enabled: true } })"},
    {"getSetTunerReferenceFrequency", [] { return TunerMessageHelper::getSetTunerReferenceFrequency(15u); },
     R"(tunerMessage { setTunerReferenceFrequency { referenceFrequency: 15 } })"},
    {"getTunerActivated", [] { return TunerMessageHelper::getTunerActivated(true); },
     R"(tunerMessage { tunerActivated { isActive: true } })"},
    {"getTunerNoteStatus", [] { return TunerMessageHelper::getTunerNoteStatus(17, 18.5f); },
     R"(tunerMessage { tunerNoteStatus { midiNoteNumber: 17 midiCents: 18.5 } })"},
    {"getTunerIsMutedChanged", [] { return TunerMessageHelper::getTunerIsMutedChanged(true); },
     R"(tunerMessage { tunerIsMutedChanged { isMuted: true } })"},
    {"getTunerInputsChanged", [] { return TunerMessageHelper::getTunerInputsChanged(true, true); },
     R"(tunerMessage { tunerInputsChanged { lineInputEnabled: true micInputEnabled: true } })"},
    {"getTunerReferenceFrequencySet", [] { return TunerMessageHelper::getTunerReferenceFrequencySet(22u); },
     R"(tunerMessage { tunerReferenceFrequencySet { referenceFrequency: 22 } })"},
    {"getUpdateTunerDisplay", [] { return TunerMessageHelper::getUpdateTunerDisplay(true); },
     R"(tunerMessage { updateTunerDisplay { isActive: true } })"},
    {"getUserIRListRequest", [] { return UserIRMessageHelper::getUserIRListRequest(); },
     R"(userIRMessage { userIRListRequest { dummy: true } })"},
    {"getUserIRAdded", [] { return UserIRMessageHelper::getUserIRAdded("name-11"); },
     R"(userIRMessage { userIRAdded { name: "name-11" } })"},
    {"getMoveUserIR", [] { return UserIRMessageHelper::getMoveUserIR(12u, 13u); },
     R"(userIRMessage { moveUserIR { oldSlot: 12 newSlot: 13 } })"},
    {"getRemoveUserIR", [] { return UserIRMessageHelper::getRemoveUserIR(14u); },
     R"(userIRMessage { removeUserIR { slot: 14 } })"},
    {"getUserIRErrorMessage",
     [] { return UserIRMessageHelper::getUserIRErrorMessage(UserIRError::MoveFailed); },
     R"(userIRMessage { userIRError { error: 3 } })"},
    {"getAddUserIRFailed", [] { return UserIRMessageHelper::getAddUserIRFailed("irName-16"); },
     R"(userIRMessage { addUserIRFailed { irName: "irName-16" } })"},
    {"getWifiConnect",
     [] {
         // All four arguments differ from their defaults, so all four fields have to appear. The
         // two strings are distinct, so an ssid stored as the passphrase would be noticed. The
         // security value travels as a plain number, and WpaWpa2Personal is expected as 3.
         return WifiMessageHelper::getWifiConnect("ssid-11", WifiSecurity::WpaWpa2Personal, true,
                                                  "passphrase-14");
     },
     R"(wifiMessage { wifiConnect { ssid: "ssid-11" security: 3 isHidden: true passphrase: "passphrase-14" } })"},
    {"getWifiDisconnect",
     [] { return WifiMessageHelper::getWifiDisconnect("ssid-15", WifiSecurity::WpaWpa2Personal); },
     R"(wifiMessage { wifiDisconnect { ssid: "ssid-15" security: 3 } })"},
    {"getWifiEnable", [] { return WifiMessageHelper::getWifiEnable(true); },
     R"(wifiMessage { wifiEnable { isEnabled: true } })"},
    {"getWifiForgetNetwork",
     [] { return WifiMessageHelper::getWifiForgetNetwork("ssid-18", WifiSecurity::WpaWpa2Personal); },
     R"(wifiMessage { wifiForgetNetwork { ssid: "ssid-18" security: 3 } })"},
    {"getWifiNetworkForgotten",
     [] { return WifiMessageHelper::getWifiNetworkForgotten("ssid-20", WifiSecurity::WpaWpa2Personal); },
     R"(wifiMessage { wifiNetworkForgotten { ssid: "ssid-20" security: 3 } })"},
    {"getWifiNetworkListRequest", [] { return WifiMessageHelper::getWifiNetworkListRequest(); },
     R"(wifiMessage { wifiNetworkListRequest { dummy: true } })"},
    {"getWifiScanNetworks", [] { return WifiMessageHelper::getWifiScanNetworks(); },
     R"(wifiMessage { wifiScanNetworks { dummy: true } })"},
    {"getWifiStatusRequest", [] { return WifiMessageHelper::getWifiStatusRequest(); },
     R"(wifiMessage { wifiStatusRequest { dummy: true } })"},
    {"getWifiErrorMessage",
     [] { return WifiMessageHelper::getWifiErrorMessage(WifiError::ConnectToNetworkInvalidKey); },
     R"(wifiMessage { wifiError { error: 4 } })"},
    // The two input flags must not trade places.
    {"getTunerInputsChanged, line only",
     [] { return TunerMessageHelper::getTunerInputsChanged(true, false); },
     R"(tunerMessage { tunerInputsChanged { lineInputEnabled: true } })"},
    {"getTunerInputsChanged, mic only", [] { return TunerMessageHelper::getTunerInputsChanged(false, true); },
     R"(tunerMessage { tunerInputsChanged { micInputEnabled: true } })"},
    {"getTunerNoteStatus, negative note keeps its bits",
     [] { return TunerMessageHelper::getTunerNoteStatus(-2, -49.5f); },
     R"(tunerMessage { tunerNoteStatus { midiNoteNumber: 4294967294 midiCents: -49.5 } })"},
    // An open network has no passphrase, and none travels.
    {"getWifiConnect, open network",
     [] { return WifiMessageHelper::getWifiConnect("Guest", WifiSecurity::None, false, ""); },
     R"(wifiMessage { wifiConnect { ssid: "Guest" security: 1 } })"},
    // Factories that take lists, structures or byte payloads.
    {"getAddUserIR",
     [] { return UserIRMessageHelper::getAddUserIR("Greenback", std::string("RIFF\0\1", 6)); },
     R"(userIRMessage { addUserIR { name: "Greenback" irData: "RIFF\000\001" } })"},
    {"getUserIRListResponse",
     [] {
         // The middle entry has an empty name and a false flag, so nothing of it is printed but an
         // empty record. It must still be there: three entries in, three records out. If the
         // factory left it out, V30 would move from third place to second. The dummy flag is
         // expected both here and for the empty list in the next row.
         return UserIRMessageHelper::getUserIRListResponse({{"Greenback", true}, {"", false}, {"V30", true}});
     },
     R"(userIRMessage { userIRListResponse { dummy: true record { name: "Greenback" exists: true } record { } record { name: "V30" exists: true } } })"},
    {"getUserIRListResponse, empty list", [] { return UserIRMessageHelper::getUserIRListResponse({}); },
     R"(userIRMessage { userIRListResponse { dummy: true } })"},
    {"getWifiNetworkListResponse",
     [] {
         // The initialisers are positional: ssid, security, saved, connected, signal figure. The
         // two entries set opposite flags, so Home prints only isSaved and Cafe prints only
         // isConnected, and a factory that swapped the two flags would fail on both records. WEP
         // and Eap8021x add the numbers 2 and 4 to the security values checked in this table.
         return WifiMessageHelper::getWifiNetworkListResponse(
             {{"Home", WifiSecurity::WEP, true, false, 87},
              {"Cafe", WifiSecurity::Eap8021x, false, true, 12}});
     },
     R"(wifiMessage { wifiNetworkListResponse { dummy: true record { ssid: "Home" security: 2 isSaved: true rss: 87 } record { ssid: "Cafe" security: 4 isConnected: true rss: 12 } } })"},
    {"getWifiNetworkListResponse, empty list",
     [] { return WifiMessageHelper::getWifiNetworkListResponse({}); },
     R"(wifiMessage { wifiNetworkListResponse { dummy: true } })"},
    {"getWifiStatusChanged, enabled",
     [] {
         // The order of this structure is not the order of the message fields: the MAC address
         // comes second here but is field 3, and the connected flag comes third here but is field
         // 2. The flag is false, so isConnected must be missing from the text while the five other
         // fields appear.
         return WifiMessageHelper::getWifiStatusChanged(
             {true, "02:00:5e:10:00:01", false, "192.168.1.20", "Home", WifiSecurity::WpaWpa2Personal});
     },
     R"(wifiMessage { wifiStatusChanged { isEnabled: true macAddress: "02:00:5e:10:00:01" ipv4Address: "192.168.1.20" ssid: "Home" security: 3 } })"},
    {"getWifiStatusChanged, connected",
     [] {
         // Counterpart of the row above: only the connected flag is set, so the two rows together
         // tell isEnabled and isConnected apart. Unsupported leaves no security field in the text,
         // which means it travels as 0, unlike None, which is expected as 1 in the open network
         // row.
         return WifiMessageHelper::getWifiStatusChanged({false, "", true, "", "", WifiSecurity::Unsupported});
     },
     R"(wifiMessage { wifiStatusChanged { isConnected: true } })"},
};

// One test runs the whole table, so a new factory is covered by adding a row, and a factory
// without a row is not checked here. The labels are what tells the rows apart, so keep them
// distinct when one factory has several cases.
TEST(TunerIrWifiFactoryTest, EveryFactoryFillsItsLeafFromItsArguments)
{
    test::expectFactoriesBuild(kFactories);
}

// The debug text must leave out the passphrase while the message goes on carrying it. Both halves
// matter: hiding it by clearing the field would give the right text and a message that can no
// longer connect to a protected network.
TEST(WifiDebugStringTest, ConnectShowsNetworkButNeverThePassphrase)
{
    // The empty passphrase is tried as well, because the field name must not turn up in that case
    // either.
    for (const char* passphrase : {"hunter2-secret", ""}) {
        // Both rounds share the same assertions, so the trace tells which passphrase a failure
        // belongs to.
        SCOPED_TRACE(passphrase);
        // The envelope is built anew in each round and stays alive to the end of it, since the
        // loop below works on raw pointers into it.
        const auto envelope =
            WifiMessageHelper::getWifiConnect("HomeNet", WifiSecurity::WpaWpa2Personal, true, passphrase);
        // The text is made once from the envelope and once from the Wi-Fi message inside it,
        // because hiding the field must not depend on the level at which printing starts. The two
        // pointers have different types, and a braced list in a range-for needs one common type,
        // hence the casts to the Message base class.
        for (const google::protobuf::Message* message :
             {static_cast<const google::protobuf::Message*>(envelope.get()),
              static_cast<const google::protobuf::Message*>(&envelope->wifimessage())}) {
            const std::string text = MessageHelper::getMessageDebugString(*message, 150);
            // The network name and security have to stay readable. Without these two checks an
            // empty string would pass the two that follow.
            EXPECT_NE(text.find("ssid: \"HomeNet\""), std::string::npos) << text;
            EXPECT_NE(text.find("security: 3"), std::string::npos) << text;
            // Looks for the field name, so even a masked value under its own label would fail. The
            // next check looks for the value, and only for its first part, so a text that was cut
            // off in the middle of the passphrase is caught too.
            EXPECT_EQ(text.find("passphrase"), std::string::npos) << text;
            EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
        }
        // Read after both texts were made, so it also shows that printing did not alter the
        // message it was given.
        EXPECT_EQ(envelope->wifimessage().wificonnect().passphrase(), passphrase)
            << "the message itself keeps its passphrase";
    }
}

// A large byte field must be replaced by its length in the debug text, with the rest of the
// message printed as usual. The bytes themselves have to stay in the message.
TEST(UserIRDebugStringTest, ImpulseResponseShownByItsLengthOnly)
{
    // 44-byte header and 4096 float samples: the size of a processed impulse-response file.
    const std::string wav(44 + 4096 * 4, 'W');
    const auto envelope = UserIRMessageHelper::getAddUserIR("Greenback", wav);
    const std::string text = MessageHelper::getMessageDebugString(*envelope, 150);
    // 44 + 4096 * 4 = 44 + 16384 = 16428, the length expected in the text. The comparison is
    // exact, so it also fixes that the length stands in angle brackets without quotes and that the
    // name next to it is still printed in full.
    EXPECT_EQ(text, R"(userIRMessage { addUserIR { name: "Greenback" irData: <16428 bytes> } })");
    EXPECT_EQ(envelope->userirmessage().adduserir().irdata(), wav);
}

// Protobuf identifies a field on the wire by its number, not its name. A changed number or an
// incompatible type would break the exchange with a peer built from the former definitions, even
// though both sides still compile. This list turns such a change into a test failure.
TEST(TunerIrWifiSchemaTest, FieldsOfEveryMessage)
{
    // A row gives the message, the field, its number and its type, with "repeated" written as part
    // of the type. Security and error values are declared as uint32 rather than as enums, which is
    // why the factory table expects numbers for them. The midiNoteNumber field is unsigned too, so
    // a note of -2 is stored as 2^32 - 2 = 4294967294, the value expected in the factory table.
    test::expectSchema({
        {"TunerMessage", "activateTuner", 1, "ActivateTuner"},
        {"TunerMessage", "tunerActivated", 2, "TunerActivated"},
        {"TunerMessage", "requestTunerNoteStatus", 3, "TunerNoteStatusRequest"},
        {"TunerMessage", "tunerNoteStatus", 4, "TunerNoteStatus"},
        {"TunerMessage", "setTunerIsMuted", 5, "SetTunerIsMuted"},
        {"TunerMessage", "tunerIsMutedChanged", 6, "TunerIsMutedChanged"},
        {"TunerMessage", "setTunerLineInputEnabled", 7, "SetTunerLineInputEnabled"},
        {"TunerMessage", "setTunerMicInputEnabled", 8, "SetTunerMicInputEnabled"},
        {"TunerMessage", "tunerInputsChanged", 9, "TunerInputsChanged"},
        {"TunerMessage", "setTunerReferenceFrequency", 10, "SetTunerReferenceFrequency"},
        {"TunerMessage", "tunerReferenceFrequencySet", 11, "TunerReferenceFrequencySet"},
        {"TunerMessage", "updateTunerDisplay", 12, "UpdateTunerDisplay"},
        {"ActivateTuner", "isActive", 1, "bool"},
        {"TunerActivated", "isActive", 1, "bool"},
        {"TunerNoteStatusRequest", "placeHolder", 1, "bool"},
        {"TunerNoteStatus", "midiNoteNumber", 1, "uint32"},
        {"TunerNoteStatus", "midiCents", 2, "float"},
        {"SetTunerIsMuted", "isMuted", 1, "bool"},
        {"TunerIsMutedChanged", "isMuted", 1, "bool"},
        {"SetTunerLineInputEnabled", "enabled", 1, "bool"},
        {"SetTunerMicInputEnabled", "enabled", 1, "bool"},
        {"TunerInputsChanged", "lineInputEnabled", 1, "bool"},
        {"TunerInputsChanged", "micInputEnabled", 2, "bool"},
        {"SetTunerReferenceFrequency", "referenceFrequency", 1, "uint32"},
        {"TunerReferenceFrequencySet", "referenceFrequency", 1, "uint32"},
        {"UpdateTunerDisplay", "isActive", 1, "bool"},
        {"UserIRMessage", "userIRError", 1, "UserIRErrorMessage"},
        {"UserIRMessage", "userIRListRequest", 2, "UserIRListRequest"},
        {"UserIRMessage", "userIRListResponse", 3, "UserIRListResponse"},
        {"UserIRMessage", "addUserIR", 4, "AddUserIR"},
        {"UserIRMessage", "userIRAdded", 5, "UserIRAdded"},
        {"UserIRMessage", "moveUserIR", 6, "MoveUserIR"},
        {"UserIRMessage", "removeUserIR", 7, "RemoveUserIR"},
        {"UserIRMessage", "addUserIRFailed", 8, "AddUserIRFailed"},
        {"UserIRErrorMessage", "error", 1, "uint32"},
        {"UserIRListRequest", "dummy", 1, "bool"},
        {"UserIRListResponse", "dummy", 1, "bool"},
        {"UserIRListResponse", "record", 2, "repeated UserIRListRecord"},
        {"UserIRListRecord", "name", 1, "string"},
        {"UserIRListRecord", "exists", 2, "bool"},
        {"AddUserIR", "name", 1, "string"},
        {"AddUserIR", "irData", 2, "bytes"},
        {"UserIRAdded", "name", 1, "string"},
        {"MoveUserIR", "oldSlot", 1, "uint32"},
        {"MoveUserIR", "newSlot", 2, "uint32"},
        {"RemoveUserIR", "slot", 1, "uint32"},
        {"AddUserIRFailed", "irName", 1, "string"},
        {"WifiMessage", "wifiConnect", 1, "WifiConnect"},
        {"WifiMessage", "wifiDisconnect", 2, "WifiDisconnect"},
        {"WifiMessage", "wifiEnable", 3, "WifiEnable"},
        {"WifiMessage", "wifiForgetNetwork", 4, "WifiForgetNetwork"},
        {"WifiMessage", "wifiNetworkForgotten", 5, "WifiNetworkForgotten"},
        {"WifiMessage", "wifiNetworkListRequest", 6, "WifiNetworkListRequest"},
        {"WifiMessage", "wifiNetworkListResponse", 7, "WifiNetworkListResponse"},
        {"WifiMessage", "wifiScanNetworks", 8, "WifiScanNetworks"},
        {"WifiMessage", "wifiStatusChanged", 9, "WifiStatusChanged"},
        {"WifiMessage", "wifiStatusRequest", 10, "WifiStatusRequest"},
        {"WifiMessage", "wifiError", 11, "WifiErrorMessage"},
        {"WifiConnect", "ssid", 1, "string"},
        {"WifiConnect", "security", 2, "uint32"},
        {"WifiConnect", "isHidden", 3, "bool"},
        {"WifiConnect", "passphrase", 4, "string"},
        {"WifiDisconnect", "ssid", 1, "string"},
        {"WifiDisconnect", "security", 2, "uint32"},
        {"WifiEnable", "isEnabled", 1, "bool"},
        {"WifiForgetNetwork", "ssid", 1, "string"},
        {"WifiForgetNetwork", "security", 2, "uint32"},
        {"WifiNetworkForgotten", "ssid", 1, "string"},
        {"WifiNetworkForgotten", "security", 2, "uint32"},
        {"WifiNetworkListRequest", "dummy", 1, "bool"},
        {"WifiNetworkListResponse", "dummy", 1, "bool"},
        {"WifiNetworkListResponse", "record", 2, "repeated WifiNetworkListRecord"},
        {"WifiNetworkListRecord", "ssid", 1, "string"},
        {"WifiNetworkListRecord", "security", 2, "uint32"},
        {"WifiNetworkListRecord", "isSaved", 3, "bool"},
        {"WifiNetworkListRecord", "isConnected", 4, "bool"},
        {"WifiNetworkListRecord", "rss", 5, "uint32"},
        {"WifiScanNetworks", "dummy", 1, "bool"},
        {"WifiStatusChanged", "isEnabled", 1, "bool"},
        {"WifiStatusChanged", "isConnected", 2, "bool"},
        {"WifiStatusChanged", "macAddress", 3, "string"},
        {"WifiStatusChanged", "ipv4Address", 4, "string"},
        {"WifiStatusChanged", "ssid", 5, "string"},
        {"WifiStatusChanged", "security", 6, "uint32"},
        {"WifiStatusRequest", "dummy", 1, "bool"},
        {"WifiErrorMessage", "error", 1, "uint32"},
    });
    // These three are the messages whose fields are themselves messages in the list above. The
    // leaf messages and the list records are not passed to this check.
    for (const char* group : {"TunerMessage", "UserIRMessage", "WifiMessage"}) {
        test::expectOneOfType(group);
    }
}

} // namespace
