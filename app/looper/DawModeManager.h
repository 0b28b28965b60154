#pragma once

#include <QObject>

class IDawModeManager;

// The DAW-mode transport for the footswitches: forwards the eight transport commands to the device and keeps
// what the device last reported about each button, so that footswitch displays can show it. The states
// change only through the device's reports (or the setters); a command changes none of them, and nothing
// clears them on disconnection. GUI thread only.
class DawModeManager : public QObject
{
    Q_OBJECT

public:
    // Subscribes to the button reports for its own lifetime; the manager must outlive it.
    explicit DawModeManager(IDawModeManager& manager);

    void sendDawModeClick();
    void sendDawModePreRoll();
    void sendDawModePunchIn();
    void sendDawModeLoop();
    void sendDawModeRecord();
    void sendDawModePlay();
    void sendDawModeStop();
    // True when the footswitch goes down, false when it comes up.
    void sendDawModeReturnToZero(bool pressed);

    bool getClickActive() const;
    bool getPreRollActive() const;
    bool getPunchInActive() const;
    bool getLoopActive() const;
    bool getRecordActive() const;
    bool getPlayActive() const;
    bool getStopActive() const;
    bool getReturnToZeroActive() const;

    // Each emits dawModeStateChanged() only when the state changes.
    void setClickActive(bool active);
    void setPreRollActive(bool active);
    void setPunchInActive(bool active);
    void setLoopActive(bool active);
    void setRecordActive(bool active);
    void setPlayActive(bool active);
    void setStopActive(bool active);
    void setReturnToZeroActive(bool active);

signals:
    void dawModeStateChanged();

private:
    void setState(bool& state, bool active);

    IDawModeManager& mManager;
    bool mClickActive = false;
    bool mPreRollActive = false;
    bool mPunchInActive = false;
    bool mLoopActive = false;
    bool mRecordActive = false;
    bool mPlayActive = false;
    bool mStopActive = false;
    bool mReturnToZeroActive = false;
};
