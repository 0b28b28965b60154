#pragma once

#include "footswitches/FootswitchMetaTypes.h"

#include <QObject>
#include <QString>
#include <QTimer>

class DawModeManager;
class FootswitchCurrentPreset;
class FootswitchSongs;
class FootswitchUiModel;
class IFootswitchDevice;
class IFootswitchPresetLists;
class PresetFootswitchAssignments;

// Works out what each of the ten footswitches shows (two texts in a screen format) and how its light
// looks (a colour and a blink period), from its function code and the state of presets, songs, effect
// assignments, looper, tap tempo, tuner and DAW mode, and publishes it through two signals that the views
// and the front panel follow. Also flashes the record/overdub lights while the looper records (the effect
// and looper half lives in FootswitchEffectDisplay.cpp). GUI thread only.
class FootswitchDisplayUpdater : public QObject
{
    Q_OBJECT

public:
    struct DisplayData
    {
        QString displayString1;
        QString displayString2;
        int displayFormat = 0;
        int ledColor = 0;
        // -1 and 0 are passed on as they are.
        int ledTempoMs = -1;
    };

    struct Dependencies
    {
        FootswitchUiModel& uiModel;
        IFootswitchPresetLists& presetLists;
        PresetFootswitchAssignments& assignments;
        FootswitchCurrentPreset& currentPreset;
        FootswitchSongs& songs;
        DawModeManager& daw;
        IFootswitchDevice& device;
    };

    // The references must outlive this object.
    explicit FootswitchDisplayUpdater(const Dependencies& dependencies, QObject* parent = nullptr);

    Q_INVOKABLE void refreshDisplay();
    void updateDisplay(int index);
    // What footswitch `index` shows now, without announcing it.
    DisplayData displayDataOf(int index);

    static constexpr int kRecDubFlashPeriodMs = 1000;
    static constexpr int kRecDubFlashOnMs = 50;

signals:
    void displayUpdated(int updatedIndex, QString displayString1, QString displayString2, int displayFormat);
    void ledUpdated(int updatedIndex, int ledColor, int ledTempoMs);

private:
    void setPresetName(const QString& name);
    void setPresetData(int index, DisplayData& data) const;
    void setEffectData(int index, DisplayData& data);
    void setFunctionDisplayData(const zorv::FootswitchFunction& function, DisplayData& data);
    void setLooperFunctionData(const zorv::FtswLooperFunction& function, DisplayData& data);
    void setSongData(int index, DisplayData& data) const;
    void setTapTunerData(int index, DisplayData& data);
    QString tapText() const;
    int presetRow(int index) const;
    void setRecDubLedFlash(int periodMs);
    void recDubFlashTick();
    void configureRecDubLedFlash(int color);
    bool isFtswAssignmentEzLooper(int index) const;

    FootswitchUiModel& mUiModel;
    IFootswitchPresetLists& mPresetLists;
    PresetFootswitchAssignments& mAssignments;
    FootswitchCurrentPreset& mCurrentPreset;
    FootswitchSongs& mSongs;
    DawModeManager& mDaw;
    QTimer mTapLedTimer;
    QTimer mRecDubFlashTimer;
    QTimer mRecDubOffTimer;
};
