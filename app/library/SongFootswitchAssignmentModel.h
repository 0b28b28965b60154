#pragma once

#include "footswitches/FootswitchEnums.h"
#include "shell/PresetSceneSlot.h"

#include "Shared/SongTypes.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class PresetsProvider;

// One of a song's six song presets with the song and the footswitch it belongs to: what the device is
// sent, and what a footswitch gives up in a swap.
using SongFootswitchEntry = zorv::SongPresetChangedListEntry;
Q_DECLARE_METATYPE(zorv::SongPresetChangedListEntry)

// One footswitch of the active song: the user preset and scene it loads, its label and its two colours.
// Edits from the views are only requests (the request signals); the footswitch changes when the device
// reports the result through reset(). Colours cross the views' boundary as FootswitchColors numbers.
// GUI thread only.
class SongFootswitchAssignmentModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(uint presetSlot READ getPresetSlot NOTIFY presetSlotChanged)
    Q_PROPERTY(PresetSceneSlot::Slot sceneSlot READ getSceneSlot NOTIFY sceneSlotChanged)
    Q_PROPERTY(QString presetName READ getPresetName NOTIFY presetNameChanged)
    Q_PROPERTY(QString footswitchLabel READ getFootswitchLabel WRITE setFootswitchLabel NOTIFY
                   footswitchLabelChanged)
    Q_PROPERTY(int activeFootswitchColor READ activeColorNumber NOTIFY activeFootswitchColorChanged)
    Q_PROPERTY(int inactiveFootswitchColor READ inactiveColorNumber NOTIFY inactiveFootswitchColorChanged)

public:
    explicit SongFootswitchAssignmentModel(QObject* parent = nullptr);

    void setPresetsProvider(PresetsProvider* provider);
    void setSongPresetSlot(unsigned slot);
    unsigned getSongPresetSlot() const { return mSongPresetSlot; }
    void setActiveSongSlot(unsigned slot);

    // The device's data for this footswitch.
    void reset(const SongFootswitchEntry& entry);
    void reset(const zorv::SongPresetListEntry& entry);
    void reset(unsigned presetSlot, const QString& footswitchLabel, zorv::SceneSlot sceneSlot,
               const QString& sceneName, zorv::RgbColor active, zorv::RgbColor inactive, bool empty);
    void setFootswitchActive(bool active);
    void resetSceneName();
    void setPresetName(const QString& name);
    SongFootswitchEntry getData() const;

    bool isEmpty() const { return mIsEmpty; }
    bool isActive() const { return mIsActive; }
    unsigned getPresetSlot() const { return mPresetSlot; }
    PresetSceneSlot::Slot getSceneSlot() const { return mSceneSlot; }
    QString getPresetName() const { return mPresetName; }
    QString getFootswitchLabel() const { return mFootswitchLabel; }
    FootswitchColors::Rgb getActiveFootswitchColor() const { return mActiveColor; }
    FootswitchColors::Rgb getInactiveFootswitchColor() const { return mInactiveColor; }

    Q_INVOKABLE void assignPresetToSong(uint presetSlot, PresetSceneSlot::Slot sceneSlot);
    Q_INVOKABLE void setFootswitchColors(int activeColor, int inactiveColor);
    Q_INVOKABLE void clear();
    void setFootswitchLabel(const QString& label);

signals:
    // Requests: another preset or scene; the same preset with a new label or colours; empty the footswitch.
    void assignmentChanged(SongFootswitchEntry entry);
    void dataChanged(SongFootswitchEntry entry);
    void cleared();
    // Emitted by the views: swap with another footswitch of the song, or take over its preset and leave it
    // empty.
    void swappedWith(SongFootswitchAssignmentModel* other);
    void replacedWith(SongFootswitchAssignmentModel* other);

    void isEmptyChanged(bool isEmpty);
    void isActiveChanged(bool isActive);
    void presetSlotChanged(uint presetSlot);
    void presetNameChanged(QString presetName);
    void footswitchLabelChanged(QString footswitchLabel);
    void activeFootswitchColorChanged(int color);
    void inactiveFootswitchColorChanged(int color);
    void sceneSlotChanged(PresetSceneSlot::Slot sceneSlot);

private:
    int activeColorNumber() const { return mActiveColor; }
    int inactiveColorNumber() const { return mInactiveColor; }
    QString userPresetName(unsigned presetSlot) const;

    PresetsProvider* mPresetsProvider = nullptr;
    unsigned mActiveSongSlot = 0;
    unsigned mSongPresetSlot = 0;
    unsigned mPresetSlot = 0;
    PresetSceneSlot::Slot mSceneSlot = PresetSceneSlot::BaseScene;
    QString mPresetName;
    QString mSceneName;
    QString mFootswitchLabel;
    FootswitchColors::Rgb mActiveColor = FootswitchColors::Off;
    FootswitchColors::Rgb mInactiveColor = FootswitchColors::Off;
    bool mIsActive = false;
    bool mIsEmpty = true;
};
