#pragma once

#include "device-bridge/LoadedPresetInfo.h"
#include "footswitches/FootswitchEnums.h"
#include "library/PresetListExchangeInfo.h"
#include "shell/NodeId.h"
#include "shell/Selection.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <string>

// What the footswitch models read of the rest of the application, each behind the narrowest interface, so
// that they are built over the real models by the composition root and over stand-ins in tests.

// The preset lists, the loaded preset and preset loading.
class IFootswitchPresetLists
{
public:
    virtual ~IFootswitchPresetLists() = default;

    // The preset rows of the factory, user, favourite or cloud list; empty for any other choice.
    virtual QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const = 0;
    // The list row of a display index: none when the choice has no list, -1 when the list lacks it.
    virtual std::optional<int> listIndexByDisplayIndex(Selection::Choice choice, int displayIndex) const = 0;
    virtual LoadedPresetInfo loadedPresetInfo() const = 0;
    virtual void loadPreset(Selection::Choice choice, int displayIndex) = 0;
};

// The current preset as the footswitches see it: its units, its footswitch colours and its scene.
class FootswitchCurrentPreset : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // None when the chain has no such node.
    virtual std::optional<QString> nodeShortName(const NodeId& node) const = 0;
    // True for a node the application does not know.
    virtual bool nodeUnknown(const NodeId& node) const = 0;
    // The node's on state; none when the chain has no such node or the node has no on/off switch.
    virtual std::optional<bool> nodeBypassToggled(const NodeId& node) const = 0;
    // None when the node or the parameter is missing.
    virtual std::optional<QString> parameterShortName(const NodeId& node, const std::string& parameter) const = 0;
    virtual FootswitchColors::Rgb footswitchActiveColor() const = 0;
    virtual FootswitchColors::Rgb footswitchInactiveColor() const = 0;
    // 0 to 7, or 8 while no scene is active.
    virtual int currentSceneSlot() const = 0;

signals:
    void presetNameChanged(QString presetName);
    void footswitchColorsChanged();
    void nodeReplaced();
};

// One of the six footswitches of the active song.
struct SongFootswitch
{
    bool empty = true;
    // One-based user preset slot, 0 for none.
    unsigned presetSlot = 0;
    QString presetName;
    QString label;
    FootswitchColors::Rgb activeColor = FootswitchColors::Default;
    FootswitchColors::Rgb inactiveColor = FootswitchColors::Default;
    // Its preset is the loaded one.
    bool active = false;
};

// The songs and setlists as the footswitches play them.
class FootswitchSongs : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The active song's slot, 0 for none.
    virtual unsigned activeSongSlot() const = 0;
    // Position 0 to 5 of the active song; an empty one for any other position or without a song.
    virtual SongFootswitch songFootswitch(int position) const = 0;
    // A setlist is being played.
    virtual bool setlistActive() const = 0;
    // False from a song-load request until the song's preset list or tempo has arrived.
    virtual bool songPresetUpdated() const = 0;
    // The neighbouring song slot, -1 at the end or when absent.
    virtual int songSlotAfter(int slot) const = 0;
    virtual int songSlotBefore(int slot) const = 0;
    virtual void loadSong(unsigned slot) = 0;
    // Makes the song the active one without loading presets.
    virtual void loadSongPartially(unsigned slot) = 0;

    virtual bool hasCurrentSetlist() const = 0;
    // Zero-based.
    virtual int currentSetlistIndex() const = 0;
    virtual int currentSetlistSongIndex() const = 0;
    virtual bool setlistSongIndexValid(int index) const = 0;
    // Selects the setlist's song at the zero-based index without loading it.
    virtual void selectSetlistSongPartially(int index) = 0;
    // Loads the setlist's song at the one-based position.
    virtual void loadSetlistSong(int position) = 0;

signals:
    void songLoaded(uint slot, bool partially);
    void songAssignmentsUpdated();
    void songPresetAssignmentRequested(uint songSlot, uint songPresetSlot, uint userPresetSlot);
};
