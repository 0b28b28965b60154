/*
 * Gives each parameterless failure signal listed below a trace line made of its own name. The
 * single method runs once for each connected device object, when mDevice is already set. It pairs
 * signal addresses with names, one facade after another, and a local helper attaches a slot for
 * each pair through attach(). The user IR failures are not in these lists;
 * setupIRInterfaceConnections attaches them.
 */
#include "trace/Whistleblower.h"

#include "Connection/CalvexVexa.h"
#include "trace/TraceLine.h"

#include <initializer_list>
#include <string>
#include <utility>

using namespace trace;

// Every failure signal of the mixer, preset, settings, Wi-Fi, backup, song and setlist facades writes its
// own name. The printed name is the member's name, spelt once: the list below cannot drift from it.
#define ZQ_FAILURE(facade, member) std::pair<zorv::Signal<void()>*, const char*>(&(facade).member, #member)

// To trace another failure, add a ZQ_FAILURE entry to its facade's list. A misspelt member does
// not compile, and neither does a signal that carries parameters, because the list accepts only
// pointers to Signal<void()>. List order settles the order of attachment, not the order of lines
// in the log.
void Whistleblower::setupErrorConnections()
{
    // Captures this only because attach() is a member function. The helper is used within this
    // method and never stored, so the capture cannot outlive the object. The list's pointers are
    // needed only until the call returns, since the signals are connected at once.
    const auto failures = [this](std::initializer_list<std::pair<zorv::Signal<void()>*, const char*>> list) {
        for (const auto& [signal, name] : list) {
            // The slot owns a copy of the name, so it depends on neither the list nor this object
            // when it runs later. The init-capture is also what allows the name in at all: C++17
            // does not let a lambda capture a structured binding directly.
            attach(*signal, [name = std::string(name)] { writePlainLine(name); });
        }
    };

    zorv::MixerInterface& mixer = mDevice->mMixerInterface;
    // The macro's # operator turns the member's identifier into text, so the first entry yields
    // the address of mixer.clearMutesFailed and the string "clearMutesFailed", logged as
    // "clearMutesFailed called". The facade is not printed: setReampModeFailed here and
    // setReampModeActiveFailed from the settings facade are told apart by spelling alone.
    failures({ZQ_FAILURE(mixer, clearMutesFailed), ZQ_FAILURE(mixer, clearSolosFailed),
              ZQ_FAILURE(mixer, resetChannelClippingFailed), ZQ_FAILURE(mixer, setChannelFaderLevelFailed),
              ZQ_FAILURE(mixer, setChannelGlobalEqStateFailed),
              ZQ_FAILURE(mixer, setChannelMonoMixdownFailed), ZQ_FAILURE(mixer, setChannelMuteStateFailed),
              ZQ_FAILURE(mixer, setChannelSoloStateFailed), ZQ_FAILURE(mixer, setChannelSourceStateFailed),
              ZQ_FAILURE(mixer, setGlobalEqBandLevelFailed), ZQ_FAILURE(mixer, setGlobalEqOverallGainFailed),
              ZQ_FAILURE(mixer, setReampModeFailed), ZQ_FAILURE(mixer, setChannelPreEnabledFailed)});

    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    // The printed names keep the members' capitals. ImportPresetFailed starts with a capital where
    // its neighbours here start small, which matters for a case-sensitive search of the log.
    failures({ZQ_FAILURE(preset, addCloudPresetFailed),
              ZQ_FAILURE(preset, addFavoritePresetFailed),
              ZQ_FAILURE(preset, changeParameterFailed),
              ZQ_FAILURE(preset, clearUserPresetFailed),
              ZQ_FAILURE(preset, insertNodeFailed),
              ZQ_FAILURE(preset, loadPresetFailed),
              ZQ_FAILURE(preset, moveFavoritePresetFailed),
              ZQ_FAILURE(preset, moveNodeFailed),
              ZQ_FAILURE(preset, moveUserPresetFailed),
              ZQ_FAILURE(preset, removeCloudPresetFailed),
              ZQ_FAILURE(preset, removeFavoritePresetFailed),
              ZQ_FAILURE(preset, removeNodeFailed),
              ZQ_FAILURE(preset, renameCurrentPresetFailed),
              ZQ_FAILURE(preset, replaceNodeFailed),
              ZQ_FAILURE(preset, saveCurrentPresetFailed),
              ZQ_FAILURE(preset, switchTemplateFailed),
              ZQ_FAILURE(preset, addOnLoadMidiMsgAssignmentFailed),
              ZQ_FAILURE(preset, changeOnLoadMidiMsgAssignmentFailed),
              ZQ_FAILURE(preset, removeOnLoadMidiMsgAssignmentFailed),
              ZQ_FAILURE(preset, ImportPresetFailed)});

    zorv::SettingsInterface& settings = mDevice->mSettingsInterface;
    // A line tells which setting failed but not the value that was asked for, because these
    // signals carry no arguments. Each entry adds a handle of its own to mDeviceConnections, so
    // all of them go when the next device connects or this object is destroyed.
    failures({ZQ_FAILURE(settings, setRetainGlobalEqFailed),
              ZQ_FAILURE(settings, setDisplayBrightnessAutoFailed),
              ZQ_FAILURE(settings, setDisplayBrightnessLevelFailed),
              ZQ_FAILURE(settings, setLooperPositionFailed),
              ZQ_FAILURE(settings, setInstrumentInputPadActiveFailed),
              ZQ_FAILURE(settings, setMicInputGainFailed),
              ZQ_FAILURE(settings, setLineInputGainFailed),
              ZQ_FAILURE(settings, setPlus45PhantomPowerFailed),
              ZQ_FAILURE(settings, setLoop3LevelFailed),
              ZQ_FAILURE(settings, setLoop4LevelFailed),
              ZQ_FAILURE(settings, setOutputs1LevelFailed),
              ZQ_FAILURE(settings, setOutputs1Failed),
              ZQ_FAILURE(settings, setOutputs2LevelFailed),
              ZQ_FAILURE(settings, setOutputs2Failed),
              ZQ_FAILURE(settings, setExpressionGlobalVolumeFailed),
              ZQ_FAILURE(settings, setExpression1PolarityFailed),
              ZQ_FAILURE(settings, setExpression2PolarityFailed),
              ZQ_FAILURE(settings, setExpressionToeSwitchFailed),
              ZQ_FAILURE(settings, setAmpControl1PolarityFailed),
              ZQ_FAILURE(settings, setAmpControl2PolarityFailed),
              ZQ_FAILURE(settings, setReampModeActiveFailed),
              ZQ_FAILURE(settings, setSampleRateFailed),
              ZQ_FAILURE(settings, setMidiOutThruMergeFailed),
              ZQ_FAILURE(settings, setMidiReceiveChannelFailed),
              ZQ_FAILURE(settings, setMidiSendClockFailed),
              ZQ_FAILURE(settings, setMidiReceiveClockFailed),
              ZQ_FAILURE(settings, setMidiSendPresetControlChangeFailed),
              ZQ_FAILURE(settings, setMidiReceivePresetChangeFailed),
              ZQ_FAILURE(settings, setMidiReceiveControlChangeFailed),
              ZQ_FAILURE(settings, setMidiChannelNameFailed),
              ZQ_FAILURE(settings, setPresetFootswitchModeLayoutFailed),
              ZQ_FAILURE(settings, setSongsFootswitchModeLayoutAutoFailed),
              ZQ_FAILURE(settings, setSongsLabelDisplayFailed),
              ZQ_FAILURE(settings, setEffectsFootswitchModeLayoutFailed),
              ZQ_FAILURE(settings, setTapTempoModeFailed),
              ZQ_FAILURE(settings, setTapLedFailed),
              ZQ_FAILURE(settings, setSceneBehaviorFailed),
              ZQ_FAILURE(settings, setCloseTunerOnPresetLoadFailed),
              ZQ_FAILURE(settings, setBluetoothEnabledFailed),
              ZQ_FAILURE(settings, setBluetoothDeviceNameFailed),
              ZQ_FAILURE(settings, bluetoothUnpairAllDevicesFailed),
              ZQ_FAILURE(settings, currentBPMRequestFailed),
              ZQ_FAILURE(settings, setTapTempoBpmFailed),
              ZQ_FAILURE(settings, setFootswitchLedsFailed),
              ZQ_FAILURE(settings, setMidiMappingFailed),
              ZQ_FAILURE(settings, setWifiEnabledFailed)});

    zorv::WifiInterface& wifi = mDevice->mWifiInterface;
    // The general connection failure and the invalid-key failure are separate signals, and each
    // emission writes its own line. Neither has arguments, so the lines hold no network name and
    // no key.
    failures({ZQ_FAILURE(wifi, enableWifiFailed), ZQ_FAILURE(wifi, disableWifiFailed),
              ZQ_FAILURE(wifi, connectToNetworkFailed), ZQ_FAILURE(wifi, connectToNetworkFailedInvalidKey),
              ZQ_FAILURE(wifi, disconnectFromNetworkFailed), ZQ_FAILURE(wifi, forgetNetworkFailed)});

    zorv::BackupInterface& backup = mDevice->mBackupInterface;
    // The started, progress and success events of the same facade are attached in
    // setupBackupRestoreConnections; only the two failures are handled here.
    failures({ZQ_FAILURE(backup, backupFailed), ZQ_FAILURE(backup, restoreFailed)});

    zorv::SongsInterface& songs = mDevice->mSongsInterface;
    failures({ZQ_FAILURE(songs, addSongFailed), ZQ_FAILURE(songs, moveSongFailed),
              ZQ_FAILURE(songs, removeSongFailed), ZQ_FAILURE(songs, renameSongFailed),
              ZQ_FAILURE(songs, swapSongPresetFailed), ZQ_FAILURE(songs, clearSongPresetFailed),
              ZQ_FAILURE(songs, assignSongPresetFailed), ZQ_FAILURE(songs, setSongNotesFailed),
              ZQ_FAILURE(songs, setSongBpmFailed), ZQ_FAILURE(songs, setSongBpmActiveFailed)});

    zorv::SetlistsInterface& setlists = mDevice->mSetlistsInterface;
    // Failures of a setlist and of a song within a setlist differ by one word in the log:
    // removeSetlistFailed against removeSetlistSongFailed, with removeSongFailed from the songs
    // facade as a third. A search for the full name keeps them apart.
    failures({ZQ_FAILURE(setlists, addSetlistFailed), ZQ_FAILURE(setlists, moveSetlistFailed),
              ZQ_FAILURE(setlists, removeSetlistFailed), ZQ_FAILURE(setlists, renameSetlistFailed),
              ZQ_FAILURE(setlists, addSetlistSongFailed), ZQ_FAILURE(setlists, moveSetlistSongFailed),
              ZQ_FAILURE(setlists, removeSetlistSongFailed)});
}

#undef ZQ_FAILURE
