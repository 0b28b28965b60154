/*
 * Attaches log-writing slots to the Wi-Fi, tuner, mixer and backup signals of the device object
 * that has just connected. onDeviceConnectionEstablished calls the four methods after it has
 * stored a non-null mDevice and dropped the older handles. A slot turns its arguments into text or
 * numbers and hands them to writeParameterLine, or to writePlainLine when there is nothing to
 * show. attach() keeps the handles and catches standard exceptions. The lambdas capture nothing,
 * so they need neither the logger nor one another.
 */
#include "trace/Whistleblower.h"

#include "Connection/CalvexVexa.h"
#include "trace/DeviceForms.h"
#include "trace/TraceLine.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace trace;

// Wi-Fi: no traced event carries the passphrase; the passphrase travels only to the device.
void Whistleblower::setupWifiInterfaceConnections()
{
    // No null check is needed here: onDeviceConnectionEstablished returns early on a null device,
    // before any attachment step runs.
    zorv::WifiInterface& wifi = mDevice->mWifiInterface;
    attach(wifi.WifiStatusChanged, [](const zorv::WifiStatus& status) {
        writeParameterLine("WifiStatusChanged", wifiStatusText(status));
    });
    attach(wifi.NetworkForgotten, [](const std::string& ssid, zorv::WifiSecurity security) {
        writeParameterLine("NetworkForgotten", ssid, trace::wifiSecurityName(security));
    });
    attach(wifi.NetworkListReceived, [](const zorv::WifiNetworkList& networks) {
        writeParameterLine("NetworkListReceived", wifiNetworkListText(networks));
    });
}

// The note readings and the reference frequency come many times a second and are left out.
void Whistleblower::setupTunerInterfaceConnections()
{
    zorv::TunerInterface& tuner = mDevice->mTunerInterface;
    // The bracketed words belong to the name and tell the reader which flag is which. With the
    // line input on and the microphone off, the line reads "TunerInputsChanged [Line, Mic] called
    // with parameters: [true] [false] ".
    attach(tuner.TunerInputsChanged, [](bool lineInputEnabled, bool micInputEnabled) {
        writeParameterLine("TunerInputsChanged [Line, Mic]", lineInputEnabled, micInputEnabled);
    });
    attach(tuner.TunerIsActiveChanged,
           [](bool active) { writeParameterLine("TunerIsActiveChanged", active); });
    attach(tuner.TunerIsMutedChanged, [](bool muted) { writeParameterLine("TunerIsMutedChanged", muted); });
    // The flag is accepted but not written. The slot must still take it, because attach() passes
    // on every argument that the signal emits.
    attach(tuner.UpdateTunerDisplay, [](bool) { writePlainLine("UpdateTunerDisplay"); });
}

// The meters are left out: they arrive for every channel many times a second.
void Whistleblower::setupMixerInterfaceConnections()
{
    zorv::MixerInterface& mixer = mDevice->mMixerInterface;
    // The values must be written in the signal's own order, as most are flags and a swapped pair
    // would still compile. The casts fix the id's printed form to a number, and a fader level of
    // -6.5 appears as [-6.50].
    attach(mixer.ChannelDisplayStateChanged,
           [](zorv::MixerOutputID id, bool isStereo, float faderLevel, bool linkToMasterLevel,
              bool muteActive, bool soloActive, bool cutActive, bool monoOutActive, bool globalEqActive,
              const zorv::MixerInterface::SourceStates& sources, bool preEnabled) {
               writeParameterLine("ChannelDisplayStateChanged", static_cast<std::int32_t>(id), isStereo,
                                  faderLevel, linkToMasterLevel, muteActive, soloActive, cutActive,
                                  monoOutActive, globalEqActive, channelSourceMapText(sources), preEnabled);
           });
    attach(mixer.ReAmpModeChanged, [](bool active) { writeParameterLine("ReAmpModeChanged", active); });
    attach(mixer.MasterVolumeLevelChanged,
           [](float level) { writeParameterLine("MasterVolumeLevelChanged", level); });
    attach(mixer.GlobalEqDisplayInfoChanged,
           [](const zorv::MixerInterface::BandLevels& bands, float overallGain) {
               writeParameterLine("GlobalEqDisplayInfoChanged", eqBandMapText(bands), overallGain);
           });
    // Takes and prints the same values as GlobalEqDisplayInfoChanged, so the name alone tells the
    // two events apart in the log.
    attach(mixer.GlobalEqReported, [](const zorv::MixerInterface::BandLevels& bands, float overallGain) {
        writeParameterLine("GlobalEqReported", eqBandMapText(bands), overallGain);
    });
    // Prints the enumerator's numeric value, not a name, so renumbering the enumeration changes
    // what the log shows.
    attach(mixer.GlobalUserEqSet, [](zorv::UserEq slot) {
        writeParameterLine("GlobalUserEqSet", static_cast<std::uint32_t>(slot));
    });
    attach(mixer.GlobalUserEqSaved, [](zorv::UserEq slot) {
        writeParameterLine("GlobalUserEqSaved", static_cast<std::uint32_t>(slot));
    });
}

// Bulk payloads are reduced to their size: the backup data and the list of backup files.
void Whistleblower::setupBackupRestoreConnections()
{
    zorv::BackupInterface& backup = mDevice->mBackupInterface;
    attach(backup.BackupStarted, [] { writePlainLine("BackupStarted"); });
    attach(backup.BackupSuccess, [] { writePlainLine("BackupSuccess"); });
    attach(backup.BackupTransmitComplete, [] { writePlainLine("BackupTransmitComplete"); });
    // The number is a count of bytes: a string of 2048 bytes gives [2048], and an empty one still
    // writes a line, with [0].
    attach(backup.BackupTransmitSuccess, [](const std::string& data) {
        writeParameterLine("BackupTransmitSuccess", static_cast<std::uint64_t>(data.size()));
    });
    // Both numbers are written raw, with no percentage worked out. The stream's two-decimal
    // setting leaves integers alone, so 4096 and 3 give "[4096] [3] ".
    attach(backup.BackupTransmitProgress, [](unsigned int size, unsigned int ticks) {
        writeParameterLine("BackupTransmitProgress", size, ticks);
    });
    attach(backup.RestoreStarted, [] { writePlainLine("RestoreStarted"); });
    attach(backup.RestoreSuccess, [] { writePlainLine("RestoreSuccess"); });
    attach(backup.RestoreTransmitComplete, [] { writePlainLine("RestoreTransmitComplete"); });
    attach(backup.RestoreTransmitProgress, [](unsigned int size, unsigned int ticks) {
        writeParameterLine("RestoreTransmitProgress", size, ticks);
    });
    // Here the number counts list entries, not bytes as in BackupTransmitSuccess; three files give
    // [3], whatever their sizes.
    attach(backup.RestoreFilesOnSdCardReceived, [](const std::vector<zorv::BackupFileListEntry>& files) {
        writeParameterLine("RestoreFilesOnSdCardReceived", static_cast<std::uint64_t>(files.size()));
    });
    attach(backup.RestartNeeded, [] { writePlainLine("RestartNeeded"); });
}
