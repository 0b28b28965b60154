/*
 * Translates the device's layout reports into the views' numbering and signals only real changes.
 */
#include "library/SongsModeLayoutFollower.h"

#include "device-bridge/IFootswitchSettingsManager.h"

SongsModeLayoutFollower::SongsModeLayoutFollower(IFootswitchSettingsManager* manager, QObject* parent)
    : QObject(parent)
{
    manager->callOnSongsModeLayoutChanged(this, [this](zorv::GlobalSettings::SongsFootswitchModeLayoutAuto layout) {
        // The device counts its seven layouts from 0; the views' numbers keep 0 for Unknown.
        const auto number = static_cast<int>(layout) + 1;
        // The range check precedes the cast, so a number outside the views' layouts becomes
        // Unknown: a raw 0 gives 1, a raw 7 gives 8 and falls outside.
        const auto viewLayout = number >= SongsModeLayout::SixPresetsOff &&
                                        number <= SongsModeLayout::ThreePresetsThreeEffectsUpperLeft
                                    ? static_cast<SongsModeLayout::Layout>(number)
                                    : SongsModeLayout::Unknown;
        if (viewLayout != mLayout) {
            // Stored before the signal, so receivers calling the getter see the new layout.
            mLayout = viewLayout;
            emit songsModeLayoutChanged(viewLayout);
        }
    });
}
