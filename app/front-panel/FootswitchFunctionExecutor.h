/*
 * Declares the object behind the footswitch gestures together with the state that has to last from
 * one gesture to the next. Invokable methods take the gestures and hand them to private handlers,
 * which choose an operation by function code. Other subsystems are reached through references,
 * while the timers are members, so repeats and delayed loads end with the object. The tuner and
 * the hold reactions on screen are reached by signals alone.
 */
#pragma once

#include "Shared/AssignmentTypes.h"
#include "footswitches/FootswitchMetaTypes.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <unordered_map>

// Only references to these classes are held, so forward declarations are enough here and the
// headers stay in the source files.
class DawModeManager;
class FootswitchCurrentPreset;
class FootswitchSongs;
class FootswitchUiModel;
class IFootswitchDevice;
class IFootswitchPresetLists;
class LooperManager;
class PresetFootswitchAssignments;

// Carries out what the user does with the device's ten footswitches, on the device or on screen: presses,
// holds, releases, turns and the two-footswitch gestures, each by the footswitch's current function code.
// Effect footswitches run the current preset's footswitch assignments (FootswitchAssignmentExecution.cpp).
// GUI thread only.
class FootswitchFunctionExecutor : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Groups the collaborators so that they are passed by name. As references, each must be bound
    // when the struct is created and can't be changed later.
    struct Dependencies
    {
        FootswitchUiModel& uiModel;
        IFootswitchPresetLists& presetLists;
        PresetFootswitchAssignments& assignments;
        FootswitchCurrentPreset& currentPreset;
        FootswitchSongs& songs;
        LooperManager& looper;
        DawModeManager& daw;
        IFootswitchDevice& device;
    };

    // The references must outlive this object. The clock is the steady clock unless a test gives its own.
    explicit FootswitchFunctionExecutor(const Dependencies& dependencies, Clock clock = {},
                                        QObject* parent = nullptr);

    Q_INVOKABLE void footswitchPressed(uint index);
    Q_INVOKABLE void footswitchHeld(uint index);
    Q_INVOKABLE void footswitchReleased(uint index);
    Q_INVOKABLE void footswitchTurned(uint index, int encoderAngle);
    Q_INVOKABLE void dualFootswitchPressed(uint index1, uint index2);
    Q_INVOKABLE void dualFootswitchHeld(uint index1, uint index2);

    // Runs the assignments of one footswitch address (0 to 19), toggling and storing their states.
    void executeUserAssignments(unsigned address);
    // The position picks one function among those at the address; position 0 is the one compared
    // with the device's reports.
    bool getFootswitchFunctionIsActive(unsigned address, unsigned position) const;
    // Performs one function with its current state, without toggling or storing it.
    void executeFootswitchFunction(const zorv::FootswitchFunction& function);

    static constexpr std::chrono::milliseconds kRepeatInterval{250};
    // Counted from the last browsing step, because every step restarts the timer.
    static constexpr std::chrono::milliseconds kSongLoadDelay{250};
    static constexpr std::chrono::milliseconds kLooperHoldDelay{750};
    // With one step per kRepeatInterval, a held volume footswitch changes the volume by 0.08 a
    // second.
    static constexpr float kLooperVolumeStep = 0.02f;

signals:
    // Toggles the tuner, so the code that emits it checks first whether the tuner is open.
    void tunerFunctionTriggered();
    void effectFootswitchHeld(uint index);
    void songPresetFootswitchHeld(uint index);

private:
    using NodeKey = std::pair<std::string, std::string>;
    // The standard library has no hash for pairs. The shift keeps the order significant and stops
    // two equal strings from cancelling out to 0 under the exclusive or.
    struct NodeKeyHash
    {
        size_t operator()(const NodeKey& key) const
        {
            return std::hash<std::string>{}(key.first) ^ (std::hash<std::string>{}(key.second) << 1);
        }
    };

    enum class BankStep
    {
        Up,
        Down,
    };

    bool validIndex(const char* gesture, unsigned index) const;
    void logUnexpectedFootswitchIndexError(const char* gesture, unsigned index) const;
    void pressed(unsigned index);
    void held(unsigned index);
    void released(unsigned index);
    void releaseMode();

    void executeBankOperation(BankStep step);
    void executePresetLoad(unsigned index);
    void executeSongPreset(unsigned index);
    void executeSongLoading(bool next);
    void executeSetlistSongLoading(bool next);
    // True means the press was used up by the mode change.
    bool leaveEffectsModeForSongOrBank();
    void changeLooperVolume(float step);
    void closeTunerIfOpen();

    // The assignments' half.
    void executeUserAssignmentsAtFootswitch(unsigned index);
    void updateLinkGroupFunctionsForFtsw(unsigned address, zorv::LinkGroup group);
    void performOnOff(const zorv::FtswOnOffFunction& function);
    void performLooper(const zorv::FtswLooperFunction& function);
    void ezLooperPress();
    void executeSingleLooperHoldAssignments(unsigned index);
    void releaseEffectFootswitch(unsigned index);
    void resetLooperDoublePress();
    void onLinkGroupSet(zorv::FootswitchAddress address);

    FootswitchUiModel& mUiModel;
    IFootswitchPresetLists& mPresetLists;
    PresetFootswitchAssignments& mAssignments;
    FootswitchCurrentPreset& mCurrentPreset;
    FootswitchSongs& mSongs;
    LooperManager& mLooper;
    DawModeManager& mDaw;
    IFootswitchDevice& mDevice;
    Clock mClock;

    // One flag per footswitch, indexed by the checked footswitch index. A hold that has already
    // done its work sets it, and the next release clears it and does nothing else.
    std::array<bool, 10> mHeld{};
    std::chrono::steady_clock::time_point mLastPresetLoad;
    // Kept apart from mHeld: it is consulted only once the release is found to be a looper exit.
    bool mLooperPositionHeld = false;
    QTimer mBankUpTimer;
    QTimer mBankDownTimer;
    QTimer mVolumeUpTimer;
    QTimer mVolumeDownTimer;
    // The slot reached by browsing, which the song load timer reads when it fires. While
    // mFirstSongBrowse is true, the next step ignores it and starts from the active song.
    int mBrowsedSongSlot = 0;
    bool mFirstSongBrowse = true;
    QTimer mSongLoadTimer;
    // Counts from 1, so the setlist's first song, index 0, is position 1. While
    // mFirstSetlistBrowse is true, the next step starts from the current song instead.
    int mBrowsedSetlistPosition = 0;
    bool mFirstSetlistBrowse = true;
    QTimer mSetlistSongLoadTimer;

    std::unordered_map<NodeKey, int, NodeKeyHash> mNodeCounts;
    std::chrono::steady_clock::time_point mLastExecution;
    zorv::LinkGroup mLastLinkGroup = zorv::LinkGroup::None;
    std::chrono::steady_clock::time_point mLastLooperPress;
    bool mDoublePressArmed = false;
    bool mOverdubEnded = false;
    QTimer mUndoTimer;
    QTimer mClearTimer;
};
