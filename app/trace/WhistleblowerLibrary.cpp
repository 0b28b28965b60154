/*
 * Attaches log-writing slots to the song, setlist, firmware update and user IR signals of the
 * connected device object. The three methods are separate attachment steps called by
 * onDeviceConnectionEstablished, which sets mDevice first. Slot numbers and names go into the line
 * as received, while lists, colours and scene slots are first turned into text by form functions.
 * The slots capture nothing and share no state.
 */
#include "trace/Whistleblower.h"

#include "Connection/CalvexVexa.h"
#include "trace/LibraryForms.h"
#include "trace/PresetForms.h"
#include "trace/TraceLine.h"

#include <string>
#include <vector>

using namespace trace;

// Covers two facades in one step. Their failure signals are not attached here but in
// setupErrorConnections, so attaching them here too would write each failure twice.
void Whistleblower::setupSongsAndSetlistsInterfaceConnections()
{
    zorv::SongsInterface& songs = mDevice->mSongsInterface;
    attach(songs.SongAdded, [](const std::string& name) { writeParameterLine("SongAdded", name); });
    // The form function runs inside the slot, so a standard exception from it is caught by
    // attach(): this line is replaced by an error report, and later events are traced as usual.
    attach(songs.SongChanged, [](const zorv::SongChangedList& changes) {
        writeParameterLine("SongChanged", songChangedListText(changes));
    });
    attach(songs.SongRemoved, [](unsigned int songSlot) { writeParameterLine("SongRemoved", songSlot); });
    attach(songs.SongListReceived,
           [](const zorv::SongList& list) { writeParameterLine("SongListReceived", songListText(list)); });
    attach(songs.SongMoved, [](unsigned int oldSlot, unsigned int newSlot) {
        writeParameterLine("SongMoved", oldSlot, newSlot);
    });
    // Slot numbers are printed without any shift, so slot 0 appears as [0]. The three slots are
    // all unsigned and stand side by side, so the compiler would not notice a swap; keep them in
    // the signal's order.
    attach(songs.SongPresetAssigned,
           [](unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
              zorv::SceneSlot sceneSlot, const std::string& sceneName, const std::string& footswitchLabel,
              const zorv::RgbColor& color, const zorv::RgbColor& colorInactive) {
               writeParameterLine("SongPresetAssigned", songSlot, songPresetSlot, userPresetSlot,
                                  sceneSlotName(sceneSlot), sceneName, footswitchLabel, rgbColorText(color),
                                  rgbColorText(colorInactive));
           });
    attach(songs.SongPresetChanged, [](const zorv::SongPresetChangedList& changes) {
        writeParameterLine("SongPresetChanged", songPresetChangedListText(changes));
    });
    // The song slot comes first, then the old and new positions: moving a preset from 2 to 0 in
    // song 5 gives "[5] [2] [0] ".
    attach(songs.SongPresetMoved, [](unsigned int songSlot, unsigned int oldSlot, unsigned int newSlot) {
        writeParameterLine("SongPresetMoved", songSlot, oldSlot, newSlot);
    });
    attach(songs.SongPresetSwapped, [](unsigned int songSlot, unsigned int slotA, unsigned int slotB) {
        writeParameterLine("SongPresetSwapped", songSlot, slotA, slotB);
    });
    attach(songs.SongPresetListReceived, [](unsigned int songSlot, const zorv::SongPresetList& presets) {
        writeParameterLine("SongPresetListReceived", songSlot, songPresetListText(presets));
    });
    // The line stream rounds the tempo to two decimals: 120 is written as [120.00] and 92.456 as
    // [92.46].
    attach(songs.SongBpmReceived,
           [](unsigned int songSlot, float bpm) { writeParameterLine("SongBpmReceived", songSlot, bpm); });

    zorv::SetlistsInterface& setlists = mDevice->mSetlistsInterface;
    attach(setlists.SetlistAdded, [](const std::string& name) { writeParameterLine("SetlistAdded", name); });
    attach(setlists.SetlistChanged, [](const zorv::SetlistChangedList& changes) {
        writeParameterLine("SetlistChanged", setlistChangedListText(changes));
    });
    attach(setlists.SetlistRemoved, [](unsigned int slot) { writeParameterLine("SetlistRemoved", slot); });
    attach(setlists.SetlistMoved, [](unsigned int oldSlot, unsigned int newSlot) {
        writeParameterLine("SetlistMoved", oldSlot, newSlot);
    });
    attach(setlists.SetlistListReceived, [](const zorv::SetlistList& list) {
        writeParameterLine("SetlistListReceived", setlistListText(list));
    });
    attach(setlists.SetlistSongAdded, [](unsigned int setlistSlot, unsigned int songSlot) {
        writeParameterLine("SetlistSongAdded", setlistSlot, songSlot);
    });
    attach(setlists.SetlistSongChanged, [](const zorv::SetlistSongChangedList& changes) {
        writeParameterLine("SetlistSongChanged", setlistSongChangedListText(changes));
    });
    // This signal delivers a list of removals, unlike SongRemoved and SetlistRemoved, which
    // deliver one slot number, so it needs a form function.
    attach(setlists.SetlistSongRemoved, [](const zorv::SetlistSongRemovedList& removals) {
        writeParameterLine("SetlistSongRemoved", setlistSongRemovedListText(removals));
    });
    attach(setlists.SetlistSongMoved,
           [](unsigned int setlistSlot, unsigned int oldSlot, unsigned int newSlot) {
               writeParameterLine("SetlistSongMoved", setlistSlot, oldSlot, newSlot);
           });
    // Inside this slot, songs is the received list; the parameter hides the facade reference of
    // the same name declared above.
    attach(setlists.SetlistSongListReceived,
           [](unsigned int setlistSlot, const zorv::SetlistSongList& songs) {
               writeParameterLine("SetlistSongListReceived", setlistSlot, setlistSongListText(songs));
           });
}

// Reads mDevice only while attaching. The slot itself holds no device pointer, so it stays
// independent of a later change of device.
void Whistleblower::setupUpdateInterfaceConnections()
{
    attach(mDevice->mUpdateInterface.FirmwareUpdateRequested,
           [] { writePlainLine("FirmwareUpdateRequested"); });
}

// The last attachment step. It takes the user IR failures along with the ordinary events, since
// setupErrorConnections does not list them.
void Whistleblower::setupIRInterfaceConnections()
{
    zorv::UserIRInterface& userIRs = mDevice->mUserIRInterface;
    // Both this slot and the wrapper in attach() take the list by const reference, so tracing adds
    // no copy of the entries before the form function reads them.
    attach(userIRs.UserIRListReceived, [](const std::vector<zorv::UserIRListEntry>& entries) {
        writeParameterLine("UserIRListReceived", userIRListText(entries));
    });
    attach(userIRs.UserIRAdded, [](const std::string& name) { writeParameterLine("UserIRAdded", name); });
    attach(userIRs.UserIRMoved, [](unsigned int oldSlot, unsigned int newSlot) {
        writeParameterLine("UserIRMoved", oldSlot, newSlot);
    });
    attach(userIRs.UserIRRemoved, [](unsigned int slot) { writeParameterLine("UserIRRemoved", slot); });
    // This failure carries the name of the IR, so it would not fit the Signal<void()> lists in
    // setupErrorConnections.
    attach(userIRs.AddUserIRFailed,
           [](const std::string& name) { writeParameterLine("AddUserIRFailed", name); });
    attach(userIRs.UserIRLimitReached, [] { writePlainLine("UserIRLimitReached"); });
    attach(userIRs.MoveUserIRFailed, [] { writePlainLine("MoveUserIRFailed"); });
    attach(userIRs.RemoveUserIRFailed, [] { writePlainLine("RemoveUserIRFailed"); });
}
