#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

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

    // Every command and request of the SDK that reached the device so far, in order, as
    // "<request> <field>=<value> ..." (device-bridge/tests/RequestText.h).
    Q_INVOKABLE QStringList deviceCommands() const;
    // Confirms the last command described exactly so, sending it back as the device does for a setting;
    // false when no such command reached the device.
    Q_INVOKABLE bool confirmCommand(const QString& described);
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

    bool answersSceneLoads() const { return mAnswersSceneLoads; }
    void setAnswersSceneLoads(bool answers);

signals:
    void answersSceneLoadsChanged(bool answers);

private:
    void answerNewSceneLoads();

    SimulatedDeviceTap& mTap;
    // The names last reported, which the scenes loaded later carry.
    QStringList mSceneNames;
    bool mAnswersSceneLoads = false;
    int mAnsweredCommands = 0;
    // The tap records from its own thread; the answers are sent from the GUI thread as they are found.
    QTimer mPoll;
};
