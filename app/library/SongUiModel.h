#pragma once

#include "device-bridge/LoadedPresetInfo.h"
#include "library/SongFootswitchAssignmentModel.h"
#include "shell/PresetSceneSlot.h"

#include "Shared/SongTypes.h"

#include <QObject>
#include <QString>

#include <array>

class IScenesManager;
class ISongsManager;
class PresetsProvider;
class SongsModeLayoutProvider;

// The active song: its slot, notes, tempo and six footswitches. It follows the device's events for that
// song, marks the footswitch that holds the loaded preset and scene, sends the views' edits of a footswitch
// and loads the song's presets, also as songs of a setlist. GUI thread only.
class SongUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slot READ getSlot NOTIFY slotChanged)
    Q_PROPERTY(QString notes READ getNotes NOTIFY notesChanged)
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
    Q_PROPERTY(bool songBpmActive READ getSongBpmActive WRITE setSongBpmActive NOTIFY songBpmActiveChanged)
    Q_PROPERTY(float songBpm READ getSongBpm NOTIFY songBpmChanged)
    // Whether the song's tempo is on as the device itself last reported it; songBpmActive shows switching
    // off at once.
    Q_PROPERTY(bool reportedSongBpmActive READ getReportedSongBpmActive NOTIFY reportedSongBpmActiveChanged)

public:
    static constexpr int kFootswitchCount = 6;

    SongUiModel(ISongsManager* songsManager, IScenesManager* scenesManager, PresetsProvider* presetsProvider,
                const SongsModeLayoutProvider& layoutProvider);

    // A song's preset list; whether any footswitch's active flag changed.
    bool update(unsigned slot, const std::array<zorv::SongPresetListEntry, 6>& entries, const QString& notes,
                bool bpmActive, float bpm);
    // With resetAssignments, the footswitches take the new slot (and empty themselves for slot 0).
    void setSlot(unsigned slot, bool resetAssignments);
    bool updateFootswitchActiveStates();
    void loadSetlistSongPresetAssignment(unsigned setlistSlot, unsigned setlistSongSlot, unsigned presetSlot);

    bool isInitialized() const { return mSlot != 0; }
    unsigned getSlot() const { return mSlot; }
    QString getNotes() const { return mNotes; }
    bool getSongBpmActive() const { return mSongBpmActive; }
    bool getReportedSongBpmActive() const { return mReportedSongBpmActive; }
    float getSongBpm() const { return mSongBpm; }
    void setSongBpmActive(bool active);

    Q_INVOKABLE void changeNotes(QString notes);
    Q_INVOKABLE SongFootswitchAssignmentModel* getAssignment(int index);
    Q_INVOKABLE bool loadSongPreset(uint assignmentIndex);
    Q_INVOKABLE void requestSongBpm();
    Q_INVOKABLE bool loadSetlistSongPreset(uint setlistSlot, uint setlistSongSlot, uint assignmentIndex);
    Q_INVOKABLE bool loadFirstAvailableSongPreset();
    Q_INVOKABLE bool loadFirstAvailableSetlistSongPreset(uint setlistSlot, uint setlistSongSlot);
    // In the order the songs footswitch layout shows them; -1 when all are empty.
    Q_INVOKABLE int firstInitializedFootswitchIndex() const;

public slots:
    void onPresetLoaded(LoadedPresetInfo loadedPresetInfo);

signals:
    void slotChanged(uint slot);
    // The device refused `setting` (the name of the operation the views called): a watch waiting for it
    // ends at once.
    void changeRefused(const QString& setting);
    void notesChanged(QString notes);
    void initializedChanged(bool initialized);
    void songBpmActiveChanged(bool songBpmActive);
    void reportedSongBpmActiveChanged(bool songBpmActive);
    void songBpmChanged(float songBpm);
    void assignmentsUpdated();
    void assignmentRequested(uint songSlot, uint songPresetSlot, uint userPresetSlot);

private:
    void connectFootswitch(SongFootswitchAssignmentModel& footswitch);
    void subscribe(IScenesManager* scenesManager);
    int songPresetSlotOf(const SongFootswitchAssignmentModel* footswitch) const;
    bool isLoaded(int index) const;
    void sendAssignment(const SongFootswitchEntry& entry);
    void setNotes(const QString& notes);
    void setBpmActive(bool active);
    // The device's word on the tempo switch: shown, and kept as what the device holds.
    void takeReportedBpmActive(bool active);
    void setBpm(float bpm);

    ISongsManager* mSongsManager;
    const SongsModeLayoutProvider& mLayoutProvider;
    unsigned mSlot = 0;
    QString mNotes;
    bool mSongBpmActive = false;
    bool mReportedSongBpmActive = false;
    // The tempo was on when the views last switched it off, which shows at once.
    bool mBpmActiveBeforeRequest = false;
    float mSongBpm = 120.0f;
    std::array<SongFootswitchAssignmentModel, kFootswitchCount> mAssignments;
    LoadedPresetInfo mLoadedPresetInfo;
    PresetSceneSlot::Slot mCurrentSceneSlot = PresetSceneSlot::BaseScene;
};
