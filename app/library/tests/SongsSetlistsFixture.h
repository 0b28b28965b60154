/*
 * Turns the commands that reach the simulated device, and the rows the models show, into short
 * strings, so that a test compares plain lists of text. A test sends a report with hear(), the
 * base fixture's manager passes it on to the models, and the test then reads their rows or takes
 * the commands they sent in answer. takeCommands() empties the log, so each call covers the time
 * since the one before. The models share one manager, and the setlist model also works on the song
 * model, which fixes the order in which the fixture builds them.
 */
#pragma once

// The song and setlist models over the bridge and the simulated device, with the test speaking as the
// device for every song and setlist report.
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "library/PresetsProvider.h"
#include "library/SetlistsUiManager.h"
#include "library/SongsManager.h"
#include "library/SongsModeLayoutProvider.h"
#include "notifications/testing/HeldNotices.h"

#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace songs_setlists_test {

using Strings = std::vector<std::string>;
using zorv::SetlistMessageHelper;
using zorv::SongMessageHelper;

// Gives each number the same plain decimal form, without padding, so slot 2 reads "2" wherever a
// command names it.
inline std::string u(unsigned value)
{
    return std::to_string(value);
}

// "<command> <arguments>" of a song, setlist or preset load command that reached the device; empty for
// any other. A load reads "load <tab> <setlist> <setlist song> <song> <song preset> <preset>".
inline std::string describe(const QuarneMessageZQV& m)
{
    // A song message returns from inside its switch, so it never reaches the preset and setlist
    // checks below. Example: a request for the presets of song slot 3 becomes "songPresets? 3".
    if (m.has_songmessage()) {
        const auto& s = m.songmessage();
        switch (s.type_case()) {
        case SongMessage::kAddSong:
            return "addSong " + s.addsong().songname();
        case SongMessage::kRemoveSong:
            return "removeSong " + u(s.removesong().songslot());
        case SongMessage::kSongPresetListRequest:
            return "songPresets? " + u(s.songpresetlistrequest().songslot());
        case SongMessage::kSongBpmRequest:
            return "bpm? " + u(s.songbpmrequest().songslot());
        case SongMessage::kAssignSongPreset: {
            // Song slot 2, song preset 1, user preset 5, scene 0, label "Solo" and colours 3 and 4
            // read "assign 2 1 5 scene0 [Solo] 3 4". The brackets keep an empty label visible as
            // "[]". The case has its own braces because a later case label may not jump over the
            // initialisation of this reference.
            const auto& a = s.assignsongpreset();
            return "assign " + u(a.songslot()) + " " + u(a.songpresetslot()) + " " + u(a.userpresetslot()) +
                   " scene" + u(a.presetsceneslot()) + " [" + a.footswitchlabel() + "] " + u(a.footswitchcolor()) +
                   " " + u(a.footswitchcolorinactive());
        }
        case SongMessage::kClearSongPreset:
            return "clear " + u(s.clearsongpreset().songslot()) + " " + u(s.clearsongpreset().songpresetslot());
        case SongMessage::kSwapSongPreset:
            return "swap " + u(s.swapsongpreset().songslot()) + " " + u(s.swapsongpreset().songpresetslota()) + " " +
                   u(s.swapsongpreset().songpresetslotb());
        default:
            return {};
        }
    }
    // Both checks are needed: a preset message that is not a load passes this branch by and ends
    // as empty text.
    if (m.has_presetmessage() && m.presetmessage().has_loadpreset()) {
        const auto& l = m.presetmessage().loadpreset();
        // All six numbers are printed, whether the sender set them or not. An unset one reads as
        // 0, so a load that sets nothing but preset slot 5 becomes "load 0 0 0 0 0 5".
        return "load " + u(l.tabenum()) + " " + u(l.setlistslot()) + " " + u(l.setlistsongslot()) + " " +
               u(l.songslot()) + " " + u(l.songpresetslot()) + " " + u(l.presetslot());
    }
    if (m.has_setlistmessage()) {
        const auto& s = m.setlistmessage();
        switch (s.type_case()) {
        case SetlistMessage::kAddSetlist:
            return "addSetlist " + s.addsetlist().setlistname();
        case SetlistMessage::kMoveSetlist:
            return "moveSetlist " + u(s.movesetlist().oldsetlistslot()) + " " + u(s.movesetlist().newsetlistslot());
        case SetlistMessage::kRemoveSetlist:
            return "removeSetlist " + u(s.removesetlist().setlistslot());
        case SetlistMessage::kSetlistSongListRequest:
            return "setlistSongs? " + u(s.setlistsonglistrequest().setlistslot());
        case SetlistMessage::kAddSetlistSong:
            return "addSetlistSong " + u(s.addsetlistsong().setlistslot()) + " " + u(s.addsetlistsong().songslot());
        case SetlistMessage::kMoveSetlistSong:
            return "moveSetlistSong " + u(s.movesetlistsong().setlistslot()) + " " +
                   u(s.movesetlistsong().oldsetlistsongslot()) + " " + u(s.movesetlistsong().newsetlistsongslot());
        case SetlistMessage::kRemoveSetlistSong:
            return "removeSetlistSong " + u(s.removesetlistsong().setlistslot()) + " " +
                   u(s.removesetlistsong().setlistsongslot());
        default:
            return {};
        }
    }
    return {};
}

// The user presets the song footswitches name.
class UserPresets : public PresetsProvider
{
public:
    // A choice other than My gets an empty list. The slots 5 and 14 leave gaps on purpose of the
    // lookup: "Crunch" is row 0 but slot 5, so code that takes a row for a slot finds the wrong
    // preset.
    QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const override
    {
        QList<PresetListExchangeInfo> rows;
        if (choice == Selection::My) {
            for (const auto& [slot, name] : {std::pair{5, "Crunch"}, std::pair{14, "Clean"}}) {
                PresetListExchangeInfo row;
                row.name = QString::fromUtf8(name);
                row.displayIndex = slot;
                rows.append(row);
            }
        }
        return rows;
    }
    PresetsModel* getMyDownloadsList() override { return nullptr; }
};

// The member is public and read anew on each call, so a test can assign another layout. The
// assignment itself announces nothing; the new value is seen at the next getSongsModeLayout().
class FixedLayout : public SongsModeLayoutProvider
{
public:
    SongsModeLayout::Layout getSongsModeLayout() const override { return layout; }
    SongsModeLayout::Layout layout = SongsModeLayout::SixPresetsOff;
};

// Sets the name and nothing else. The entry carries no slot from here, so the place of a song in
// the reported list matters.
inline zorv::SongListEntry song(const std::string& name)
{
    zorv::SongListEntry entry;
    entry.songName = name;
    return entry;
}

// A setlist refers to a song by its slot, not by its name, so the name shown for it has to come
// from the song list.
inline zorv::SetlistSongListEntry setlistSong(uint32_t songSlot)
{
    zorv::SetlistSongListEntry entry;
    entry.songSlot = songSlot;
    return entry;
}

// The song and setlist models over the bridge and the simulated device; the test speaks as the device for
// every song and setlist report (the simulated device answers none). The test's own subscriptions come
// after the models', so once the test has heard a report the models have handled it.
class SongsSetlistsModelsTest : public BridgeSubscriberTest
{
protected:
    // The models are members with initialisers, so they are built, and have subscribed, before
    // this body runs. That is what puts the test's subscriptions behind theirs.
    SongsSetlistsModelsTest()
    {
        ISongsManager& s = *manager;
        ISetlistsManager& l = *manager;
        // The callbacks have different signatures, so the inner lambda accepts and ignores
        // whatever arguments a report brings. The pointer is kept, not the text, which is why the
        // names passed in are string literals.
        const auto heardIt = [this](const char* what) { return [this, what](auto&&...) { note(what); }; };
        s.callOnSongsListReceived(&context, heardIt("songs"));
        s.callOnSongAdded(&context, heardIt("songAdded"));
        s.callOnSongRemoved(&context, heardIt("songRemoved"));
        s.callOnSongPresetListReceived(&context, heardIt("songPresets"));
        s.callOnSongBpmReceived(&context, heardIt("bpm"));
        s.callOnSongPresetSwapped(&context, heardIt("swapped"));
        l.callOnSetlistsReceived(&context, heardIt("setlists"));
        l.callOnSetlistMoved(&context, heardIt("setlistMoved"));
        l.callOnSetlistRemoved(&context, heardIt("setlistRemoved"));
        l.callOnSetlistSongsReceived(&context, heardIt("setlistSongs"));
        l.callOnSetlistSongAdded(&context, heardIt("setlistSongAdded"));
        l.callOnSetlistSongMoved(&context, heardIt("setlistSongMoved"));
        l.callOnSetlistSongRemoved(&context, heardIt("setlistSongRemoved"));
    }

    // The described commands sent since the last call, read behind a marker that went through the device's
    // one command queue after them.
    Strings takeCommands()
    {
        // The marker is a rename of setlist 4242, a slot the tests do not otherwise use.
        // describe() has no case for a rename, so the marker adds no text of its own to the
        // commands returned.
        return commandLog.take([this] { manager->renameSetlist(SlotNumber(4242), QString()); },
                               [](const QuarneMessageZQV& m) {
                                   return m.has_setlistmessage() && m.setlistmessage().has_renamesetlist() &&
                                          m.setlistmessage().renamesetlist().setlistslot() == 4242;
                               },
                               kTimeoutMs);
    }

    // Songs A to E in slots 1 to 5, listed by name.
    void startWithFiveSongs()
    {
        // The connection comes first, then the list. The last step discards the commands both gave
        // rise to, so the test's first takeCommands() holds just what the test caused. The names
        // are reported out of alphabetical order, so a row and a slot cannot be confused.
        connectSimulated();
        hear(SongMessageHelper::getSongListResponse({song("E"), song("B"), song("D"), song("A"), song("C")}));
        takeCommands();
    }

    // Gives "name:slot" in the order the model holds the songs, for example "B:2", so one
    // comparison checks both the sorting and the slots.
    Strings songRows()
    {
        Strings rows;
        for (const SongDisplayInfo& info : songs.getSongsListModel()->getSongs()) {
            rows.push_back(info.name.toStdString() + ":" + u(info.slot));
        }
        return rows;
    }

    // Asks the model row by row through the call that takes a row number, so the order of the
    // result is the order shown.
    Strings setlistRows()
    {
        Strings rows;
        SetlistListModel* list = setlists.setlistList();
        for (int row = 0; row < list->rowCount(); ++row) {
            rows.push_back(list->getListItemName(row).toStdString());
        }
        return rows;
    }

    // Reads the songs of the setlist model as it stands at the time of the call. Just names are
    // given, so two songs with the same name look alike here.
    Strings setlistSongs()
    {
        Strings rows;
        SetlistSongListModel* model = setlists.getSetlistModel()->songsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.push_back(model->getListItemName(row).toStdString());
        }
        return rows;
    }

    // The order of these members matters. The song model takes the presets and the layout, the
    // setlist model takes the song model, and the testers take the models, so each is built after
    // what it uses and destroyed before it. The manager belongs to the base class and outlives
    // them all.
    UserPresets presets;
    FixedLayout layout;
    SongsManager songs{manager.get(), manager.get(), &presets, layout};
    SetlistsUiManager setlists{manager.get(), &songs};
    // The testers check the rules of Qt's item models on each change. In this mode a broken rule
    // is logged as a warning instead of ending the process.
    QAbstractItemModelTester songsTester{songs.getSongsListModel(),
                                         QAbstractItemModelTester::FailureReportingMode::Warning};
    QAbstractItemModelTester setlistsTester{setlists.setlistList(),
                                            QAbstractItemModelTester::FailureReportingMode::Warning};
    QAbstractItemModelTester setlistSongsTester{setlists.getSetlistModel()->songsModel(),
                                                QAbstractItemModelTester::FailureReportingMode::Warning};
    RequestLog commandLog{tap, [](const QuarneMessageZQV& m) { return describe(m); }};
};

} // namespace songs_setlists_test
