#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <vector>

class SimulatedDeviceTap;

// The "scriptedPeer" root-context property of a view test run against the scripted peer: the simulated
// device answers what it knows, and the test speaks as the device for the rest (scenes). It reads the
// SDK's scene commands that reached the device and, when asked to, answers each scene load as the device
// would.
class ScriptedPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool answersSceneLoads READ answersSceneLoads WRITE setAnswersSceneLoads NOTIFY
                   answersSceneLoadsChanged)
    // While on, answers each preset export not answered yet with the document
    // {"name":"Preset <slot>","slot":<slot>}, and each preset import by storing its document in the next user
    // slot from 11 up, as the device does.
    Q_PROPERTY(bool answersPresetTransfers READ answersPresetTransfers WRITE setAnswersPresetTransfers NOTIFY
                   answersPresetTransfersChanged)

public:
    // The tap must outlive this object.
    explicit ScriptedPeer(SimulatedDeviceTap& tap);

    // Reports the current preset's scene list, as the device does after loading a preset.
    Q_INVOKABLE void sendSceneList(const QStringList& names);
    // Reports that the scene in `slot` (8 for the base scene) is now loaded, named as in the last list.
    Q_INVOKABLE void sendSceneLoaded(int slot);
    // The scene commands that reached the device so far, in order, as "<command> <arguments>"
    // ("load 1", "name 0 Verse", "delete 2", ...).
    Q_INVOKABLE QStringList sceneCommands() const;

    // The song library, the setlists and one setlist's songs (by song slot), as the device reports them
    // after a connection or on request.
    Q_INVOKABLE void sendSongList(const QStringList& names);
    Q_INVOKABLE void sendSetlistList(const QStringList& names);
    Q_INVOKABLE void sendSetlistSongs(int setlistSlot, const QList<int>& songSlots);
    // The device's report of a song removed.
    Q_INVOKABLE void sendSongRemoved(int songSlot);
    // A song's six footswitches, each the user preset it loads (0: empty), at the preset itself.
    Q_INVOKABLE void sendSongPresets(int songSlot, const QList<int>& userPresetSlots);
    // The device's reports of a footswitch assigned (scene 8: the preset itself; any other is named
    // "Scene <slot + 1>") and of two swapped
    // (footswitches counted from 1).
    Q_INVOKABLE void sendSongPresetAssigned(int songSlot, int songPresetSlot, int userPresetSlot, int sceneSlot,
                                            const QString& label);
    Q_INVOKABLE void sendSongPresetSwapped(int songSlot, int songPresetSlotA, int songPresetSlotB);
    // The device's reports of a song added to a setlist (at its end) and of one moved (positions counted
    // from 1).
    Q_INVOKABLE void sendSetlistSongAdded(int setlistSlot, int songSlot);
    Q_INVOKABLE void sendSetlistSongMoved(int setlistSlot, int oldPosition, int newPosition);
    // The device's reports of a setlist removed, and of the song at `position` taken out of a setlist.
    Q_INVOKABLE void sendSetlistRemoved(int setlistSlot);
    Q_INVOKABLE void sendSetlistSongRemoved(int setlistSlot, int position);
    // The user impulse responses, as the device reports them on request, and its reports of one added,
    // moved (slots from 1) or removed.
    Q_INVOKABLE void sendUserIRList(const QStringList& names);
    Q_INVOKABLE void sendUserIRAdded(const QString& name);
    Q_INVOKABLE void sendUserIRMoved(int oldSlot, int newSlot);
    Q_INVOKABLE void sendUserIRRemoved(int slot);
    // The song, setlist and user impulse-response commands that reached the device so far, in order, as
    // "<group> <command> <arguments>" ("song add Closer", "setlist moveSong 1 2 1", "ir add Room 1024", ...;
    // an assignment gives song, footswitch, preset, scene, active and inactive colour, then the label; an
    // added impulse response gives its name and the size of the converted audio).
    Q_INVOKABLE QStringList libraryCommands() const;

    // The documents of the preset imports that reached the device so far, in order, as the device reads them.
    Q_INVOKABLE QStringList importedPresetDocuments() const;

    // The footswitch layouts of the presets mode, as the device reports its settings (the layout numbers of
    // the device: 0 six presets, 1 three presets and three effects, ...).
    Q_INVOKABLE void sendPresetFootswitchLayout(int layout);
    // The footswitch and expression-pedal assignment commands that reached the device so far, in order:
    // "set <footswitch> <index>", "clear <footswitch> <index>", "add-exp <input>", "remove-exp <input> <index>",
    // "change-exp <input> <index>".
    Q_INVOKABLE QStringList assignmentCommands() const;
    // The function documents those commands carried (set, add-exp and change-exp), in order, as sent.
    Q_INVOKABLE QStringList assignmentFunctionDocuments() const;

    // Every command and request of the SDK that reached the device so far, in order, as
    // "<request> <field>=<value> ..." (device-bridge/tests/RequestText.h).
    Q_INVOKABLE QStringList deviceCommands() const;
    // Confirms the last command described exactly so, sending it back as the device does for a setting;
    // false when no such command reached the device.
    Q_INVOKABLE bool confirmCommand(const QString& described);
    // The level of the last band level command for `band` (0-9) exactly as sent, which the command's text
    // rounds; NaN when none reached the device. A test that answers as the device does reports it back.
    Q_INVOKABLE qreal lastGlobalEqBandLevel(int band) const;
    // Any report of the device, written as the text form of its message ("settingsMessage { ... }"); false
    // (with a warning) when the text is no such message.
    Q_INVOKABLE bool sendDeviceText(const QString& text);
    // Settings changed on the hardware, reported as the device does.
    Q_INVOKABLE void sendBluetoothDeviceName(const QString& name);
    Q_INVOKABLE void sendWifiStatus(bool enabled, bool connected, const QString& ssid);
    // Networks the device found, each secured with a WPA/WPA2 passphrase, with the given signal strengths.
    Q_INVOKABLE void sendWifiNetworks(const QStringList& ssids, const QList<int>& strengths);
    // The output mixer's channels 0 to n - 1 with the given fader levels (0-1), as the device reports them.
    Q_INVOKABLE void sendMixerChannels(const QList<qreal>& faderLevels);
    // The SD card's state, the progress of an SD-card backup ("started", "success", "failed") and the
    // backup files on the card.
    Q_INVOKABLE void sendSdCardMounted(bool mounted);
    Q_INVOKABLE void sendSdBackupState(const QString& state);
    Q_INVOKABLE void sendSdBackupFiles(const QStringList& names);

    // The device's refusal of a command of its "mixer", "settings", "song" or "setlist" group, given by the
    // group's error code (the SDK's MixerError, SettingsError, SongError, SetlistError); false (with a
    // warning) for any other group.
    Q_INVOKABLE bool sendRefusal(const QString& group, int code);

    bool answersSceneLoads() const { return mAnswersSceneLoads; }
    void setAnswersSceneLoads(bool answers);
    bool answersPresetTransfers() const { return mAnswersPresetTransfers; }
    void setAnswersPresetTransfers(bool answers);

signals:
    void answersSceneLoadsChanged(bool answers);
    void answersPresetTransfersChanged(bool answers);

private:
    void answer();
    void answerNewSceneLoads();
    void answerNewPresetTransfers();
    // The export requests (by slot) that reached the device so far.
    std::vector<unsigned> exportRequests() const;

    SimulatedDeviceTap& mTap;
    // The names last reported, which the scenes loaded later carry.
    QStringList mSceneNames;
    bool mAnswersSceneLoads = false;
    int mAnsweredCommands = 0;
    bool mAnswersPresetTransfers = false;
    std::size_t mAnsweredExports = 0;
    int mAnsweredImports = 0;
    unsigned mNextImportSlot = 11;
    // The tap records from its own thread; the answers are sent from the GUI thread as they are found.
    QTimer mPoll;

public:
    // While on, the device's answers wait until it is off again, so that a test sees a request pending; what
    // the test sends as the device still arrives.
    Q_INVOKABLE void holdDeviceAnswers(bool hold);
    // In an executable whose start is held: lets the device answer the start's connection attempt.
    Q_INVOKABLE void releaseStart();

public:
    // The device's preset error of `code`, its failure answer to a preset command (2: add a favourite, 3: a
    // parameter change, 5: an insert, 6: a load, 8: a node move, 12: a remove, 14: a replace, 15: a save, ...).
    // The editor asks for the current preset after a refused parameter change; that request is left to the
    // test, which answers it as the device would, with the preset the device holds (NodePeer::sendPreset).
    Q_INVOKABLE void sendPresetError(int code);
    // The next parameter change reaches no device, which neither takes nor echoes it: a test that refuses it
    // (sendPresetError(3)) speaks for a device that did not take it first.
    Q_INVOKABLE void leaveNextParameterChangeToTheTest();
    // While on, no parameter change reaches the device (as leaveNextParameterChangeToTheTest, for a drag of
    // many); one that reached the recorded commands while it was on stays unheard.
    Q_INVOKABLE void leaveParameterChangesToTheTest(bool leave);
    // Ends every hold a test took: the device's answers pass again, and no request still to come is left to
    // the test (a parameter change or a preset request it meant to answer itself). For cleanup().
    Q_INVOKABLE void releaseHolds();
};
