/*
 * Checks which colour a song footswitch's preset light shows, and when it announces a change. The
 * fixture connects one light to five sources: the assignment, the footswitch settings, the loaded
 * preset's settings, the navigator that knows what is loaded, and the selector that holds the
 * preset lists. The first test drives that light through a table of loaded preset, assignment and
 * active state, and reads the colour after each step. The second test connects a new light source
 * by source and watches its signal.
 */
#include "front-panel/SongPresetFootswitchLedData.h"

#include "device-bridge/IPresetSettingsManager.h"
#include "device-bridge/testing/RecordingScenesManager.h"
#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "library/SongFootswitchAssignmentModel.h"
#include "library/tests/PresetListFixtures.h"
#include "library/tests/RecordingPresetsManager.h"
#include "settings/FootswitchUiSettings.h"
#include "settings/PresetSettingsUiModel.h"

#include "Shared/CurrentPresetStructs.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace FootswitchColors;

// The current preset's settings hear nothing from this manager: the test gives them the loaded preset's
// colours through update(), as the chain of a preset load does.
class SilentPresetSettingsManager : public IPresetSettingsManager
{
public:
    // The setters drop their arguments, so a change made through the settings model never comes
    // back as a device report.
    void setPresetLevel(float) override {}
    void setPresetSpillover(bool) override {}
    void setAmpControl1(bool) override {}
    void setAmpControl2(bool) override {}
    void setSceneAmpControl1(bool) override {}
    void setSceneAmpControl2(bool) override {}
    void setInputImpedance(const std::string&) override {}
    void setPresetFootswitchActiveColor(zorv::RgbColor) override {}
    void setPresetFootswitchInactiveColor(zorv::RgbColor) override {}
    // The callback is discarded, and the default Connection returned here and below stands for no
    // connection.
    QMetaObject::Connection callOnPresetLevelChanged(const QObject*, std::function<void(float)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnPresetSpilloverChanged(const QObject*, std::function<void(bool)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnAmpControl1Changed(const QObject*, std::function<void(bool)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnAmpControl2Changed(const QObject*, std::function<void(bool)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnInputImpedanceChanged(const QObject*,
                                                        std::function<void(const std::string&)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnPresetFootswitchColorActiveChanged(const QObject*,
                                                                     std::function<void(zorv::RgbColor)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnPresetFootswitchColorInactiveChanged(const QObject*,
                                                                       std::function<void(zorv::RgbColor)>) override
    {
        return {};
    }
};

// Builds one row of the device's preset list. The row stores its colours as plain 32-bit numbers,
// hence the casts from Rgb.
zorv::PresetDisplayData listed(const std::string& name, Rgb active, Rgb inactive)
{
    return {name, static_cast<uint32_t>(active), static_cast<uint32_t>(inactive)};
}

// A song footswitch's preset light over the preset lists, the loaded preset's settings and the global
// footswitch settings, each fed as the device reports it.
class SongPresetFootswitchLedDataTest : public ::testing::Test
{
protected:
    SongPresetFootswitchLedDataTest()
    {
        // The device's list starts with a placeholder entry. Preset 1's list entry predates an edit of its
        // colours on the device; preset 2 leaves both colours to the global defaults.
        selector.onUserPresetListUpdated({listed("", Off, Off), listed("Lead", GreenFull, CyanDimmed),
                                          listed("Clean", Default, Default), listed("Crunch", RedFull, Dim)});
        // The loaded preset's live colours differ on purpose from its list entry, PurpleFull and
        // Dim against GreenFull and CyanDimmed, so the colour a test reads tells which of the two
        // sources was used.
        zorv::SignalChain chain;
        chain.presetFootswitchColorActive = static_cast<zorv::RgbColor>(PurpleFull);
        chain.presetFootswitchColorInactive = static_cast<zorv::RgbColor>(Dim);
        presetSettings.update(chain);
        // User preset 1 is reported as loaded before the light gets its sources, so the light
        // starts from a complete state.
        navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 1));

        light.setAssignment(&assignment);
        light.setFootswitchSettings(&footswitchSettings);
        light.setPresetSettings(&presetSettings);
        light.setPresetDataProvider(&navigator);
        light.setPresetListProvider(&selector);
    }

    // Makes the assignment name a user preset by slot. A colour left at Default gives the choice
    // to the preset, and after it to the global settings.
    void pointAt(unsigned slot, Rgb active = Default, Rgb inactive = Default)
    {
        SongFootswitchEntry entry;
        // The entry counts as filled even for slot 0, so the "no preset" case tests the slot
        // number and not an empty entry.
        entry.empty = false;
        entry.userPresetSlot = slot;
        entry.footswitchColor = static_cast<zorv::RgbColor>(active);
        entry.footswitchColorInactive = static_cast<zorv::RgbColor>(inactive);
        assignment.reset(entry);
    }

    // Members are built in this order and destroyed in reverse. The managers must come before the
    // selector, navigator and settings that are constructed from them, and the light comes last so
    // that it goes before the sources it was given pointers to.
    RecordingPresetsManager presets;
    RecordingScenesManager scenes;
    PresetListSelector selector{presets, scenes};
    PresetListNavigator navigator{presets};
    SilentPresetSettingsManager presetSettingsManager;
    PresetSettingsUiModel presetSettings{presetSettingsManager};
    // No device has reported: the global defaults are BlueFull while active and Off while inactive.
    FootswitchUiSettings footswitchSettings{nullptr};
    SongFootswitchAssignmentModel assignment;
    SongPresetFootswitchLedData light;
};

// Each colour is looked up in three steps, and the first one that is not Default wins. Dim is no
// colour of its own: it asks for the dimmed form of the colour in use for the opposite state.
TEST_F(SongPresetFootswitchLedDataTest, TakesTheAssignmentsThenThePresetsThenTheGlobalColours)
{
    // loadedTab and loadedSlot say what the device reports as loaded, while slot is the user
    // preset that the assignment names. The two are independent, which is how a row can put a
    // factory preset in front of the same number.
    struct Case
    {
        const char* what;
        zorv::TabType loadedTab;
        unsigned loadedSlot;
        unsigned slot;
        Rgb assignmentActive;
        Rgb assignmentInactive;
        bool active;
        Rgb expected;
    };
    using zorv::TabType;
    // User slots equal positions in the fixture's list, where the placeholder takes 0; so 1 to 3
    // name presets and 4 lies past the end. As an example, take slot 3 with YellowFull and Default
    // while inactive: the assignment leaves the inactive colour open, the preset's entry says Dim,
    // the active colour in use is the assignment's YellowFull, and the result is YellowDimmed.
    const std::vector<Case> cases = {
        {"the loaded user preset: its live colours", TabType::UserPresets, 1, 1, Default, Default, true,
         PurpleFull},
        {"its live inactive Dim dims the live active colour", TabType::UserPresets, 1, 1, Default, Default, false,
         PurpleDimmed},
        {"a factory preset of that number is another preset: the list entry", TabType::FactoryPresets, 1, 1,
         Default, Default, true, GreenFull},
        {"the list entry while inactive, behind a factory preset", TabType::FactoryPresets, 1, 1, Default,
         Default, false, CyanDimmed},
        {"a cloud preset of that number is another preset too", TabType::CloudPresets, 1, 1, Default, Default,
         true, GreenFull},
        {"only a factory or cloud preset is another preset: a favourite counts", TabType::FavoritePresets, 1, 1, Default, Default, true,
         PurpleFull},
        {"another user preset: its list entry", TabType::UserPresets, 1, 3, Default, Default, true, RedFull},
        {"its inactive Dim dims its active colour", TabType::UserPresets, 1, 3, Default, Default, false,
         RedDimmed},
        {"a preset that leaves its colours Default: the global active default", TabType::UserPresets, 1, 2,
         Default, Default, true, BlueFull},
        {"and the global inactive default", TabType::UserPresets, 1, 2, Default, Default, false, Off},
        {"the assignment's own colour comes first", TabType::UserPresets, 1, 3, YellowFull, Default, true,
         YellowFull},
        {"a Dim of the preset dims the assignment's own colour", TabType::UserPresets, 1, 3, YellowFull, Default,
         false, YellowDimmed},
        {"the assignment's own Dim dims the inactive colour in use", TabType::UserPresets, 1, 3, Dim, WhiteFull,
         true, WhiteDimmed},
        {"a Dim against Off stays dark", TabType::UserPresets, 1, 2, Dim, Default, true, Off},
        {"no preset", TabType::UserPresets, 1, 0, GreenFull, GreenFull, true, Off},
        {"a slot beyond the user list", TabType::UserPresets, 1, 4, GreenFull, GreenFull, true, Off},
    };
    for (const Case& c : cases) {
        // Adds the row's description to a failure message, since all rows share one EXPECT line.
        SCOPED_TRACE(c.what);
        // The same light serves all rows, so each row sets the loaded preset, the assignment and
        // the active state anew; nothing may carry over from the row before.
        navigator.onPresetLoaded(loaded(c.loadedTab, c.loadedSlot));
        pointAt(c.slot, c.assignmentActive, c.assignmentInactive);
        light.setActive(c.active);
        EXPECT_EQ(light.color(), c.expected);
    }
}

TEST_F(SongPresetFootswitchLedDataTest, IsDarkUntilEverySourceIsGivenAndAnnouncesEachChange)
{
    // A separate light is needed because the fixture's own already has its five sources.
    SongPresetFootswitchLedData fresh;
    // The spy is attached before the first setter so that it also catches what is announced while
    // the sources are being connected.
    QSignalSpy colours(&fresh, &FootswitchLedData::colorChanged);
    pointAt(3);
    fresh.setAssignment(&assignment);
    fresh.setFootswitchSettings(&footswitchSettings);
    fresh.setPresetSettings(&presetSettings);
    fresh.setPresetDataProvider(&navigator);
    // Four of the five sources are set here, and the light must still report itself unready and
    // dark.
    EXPECT_FALSE(fresh.initialized());
    EXPECT_EQ(fresh.color(), Off);
    fresh.setPresetListProvider(&selector);
    // These are ASSERTs because the next line reads the last recorded signal, which must exist.
    ASSERT_TRUE(fresh.initialized());
    ASSERT_FALSE(colours.isEmpty());
    // The light was never set active, so preset 3 shows its inactive colour: Dim applied to
    // RedFull gives RedDimmed. Looking at the last signal leaves open how many were sent on the
    // way.
    EXPECT_EQ(colours.last().at(0).value<Rgb>(), RedDimmed);

    // A new colour of the assignment is announced at once.
    colours.clear();
    SongFootswitchEntry entry;
    entry.empty = false;
    entry.userPresetSlot = 3;
    entry.footswitchColor = static_cast<zorv::RgbColor>(Default);
    // The slot stays the same and the light is still inactive, so this colour alone moves it from
    // RedDimmed to OrangeFull.
    entry.footswitchColorInactive = static_cast<zorv::RgbColor>(OrangeFull);
    assignment.reset(entry);
    ASSERT_FALSE(colours.isEmpty());
    EXPECT_EQ(colours.last().at(0).value<Rgb>(), OrangeFull);
}

} // namespace
