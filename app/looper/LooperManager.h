#pragma once

#include "Interfaces/LooperInterface.h"
#include "Shared/LooperTypes.h"

#include <QObject>
#include <QString>

class ILooperManager;

// The device's phrase looper for the footswitches and the looper view: forwards the looper commands, keeps
// the looper data the device last reported and the volume from it, and tells the user whenever the looper
// moves between a place before and a place after the effects. Commands change nothing here; the state
// follows only the device's reports, and nothing clears it on disconnection. GUI thread only.
class LooperManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ getIsActive NOTIFY looperActiveChanged)
    Q_PROPERTY(float volumePct READ getVolumePct NOTIFY looperVolumeChanged)
    Q_PROPERTY(float volume READ getVolume NOTIFY looperVolumeChanged)
    // The looper's state as the device last reported it (the device's numbers: 0 idle, 1 recording,
    // 2 playing, 3 overdubbing, 4 stopped, 5 one-shot play), and whether it plays at half speed or reverse.
    Q_PROPERTY(int state READ getState NOTIFY looperDataChanged)
    Q_PROPERTY(bool halfSpeed READ getHalfSpeed NOTIFY looperDataChanged)
    Q_PROPERTY(bool reverse READ getReverse NOTIFY looperDataChanged)
    // What the device last reported, for the looper view: the state and the position, by their names.
    Q_PROPERTY(QString stateText READ getStateText NOTIFY looperDataChanged)
    Q_PROPERTY(QString positionText READ getPositionText NOTIFY looperDataChanged)
    Q_PROPERTY(bool isPre READ getIsPre NOTIFY looperDataChanged)

public:
    // Subscribes to the looper data reports for its own lifetime; the manager must outlive it.
    explicit LooperManager(ILooperManager& manager);

    void setPosition(zorv::ZQVLooperPosition position);
    // A control position from 0 to 1.
    Q_INVOKABLE void setVolume(float volume);
    Q_INVOKABLE void incrementVolume();
    Q_INVOKABLE void decrementVolume();
    void setHighPassFc(float hz);
    void setLowPassFc(float hz);
    Q_INVOKABLE void recDub();
    Q_INVOKABLE void playStop();
    Q_INVOKABLE void oneShot();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void halfSpeedToggle();
    Q_INVOKABLE void fwdRwdToggle();

    // Set by the footswitch functions; announced on every call, also when it does not change.
    void setActive(bool active);
    bool getIsActive() const;
    float getVolume() const;
    // The volume as a whole percentage of the control's range (1e-6 to 1).
    float getVolumePct() const;
    // Whether the looper sits before the effects.
    bool getIsPre() const;
    const zorv::LooperInterface::LooperData& getLooperData() const;
    int getState() const;
    bool getHalfSpeed() const;
    bool getReverse() const;
    // "Stopped", "Recording", ...; a state of a later firmware by its number ("State 9").
    QString getStateText() const;
    // "Instrument, before the effects", ...; an unknown position by its number.
    QString getPositionText() const;

signals:
    void looperActiveChanged();
    void looperVolumeChanged(float volume);
    void looperDataChanged();

private:
    void onLooperDataChanged(const zorv::LooperInterface::LooperData& data);

    ILooperManager& mManager;
    zorv::LooperInterface::LooperData mLooperData;
    bool mActive = false;
    float mVolume = 1.0f;
    bool mPre = false;
};
