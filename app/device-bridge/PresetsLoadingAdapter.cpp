/*
 * Turns load requests into calls on the device's preset interface, and turns its PresetLoaded
 * signal back into presetLoaded for the views. A full load ends here with the call to the device,
 * and its report comes separately through onPresetLoaded; a partial load skips the device and
 * emits at once. Both start from the device that setDevice stored, and without one the request is
 * dropped.
 */
#include "device-bridge/PresetsLoadingAdapter.h"

#include "Connection/CalvexVexa.h"

#include <QByteArray>

#include <string>
#include <utility>

PresetsLoadingAdapter::PresetsLoadingAdapter() : QObject(nullptr) {}

PresetsLoadingAdapter::~PresetsLoadingAdapter()
{
    // The gate's mutex is not recursive, so a subscriber called directly from a device report must
    // not destroy the adapter: this call would wait for the very report it runs in.
    mGate.close();
}

void PresetsLoadingAdapter::setDevice(zorv::CalvexVexa* device)
{
    zorv::CalvexVexa* const previous = mDevice.exchange(device);
    if (device == previous) {
        return;
    }
    // Goes before the null check, so that giving null also ends the former device's reports.
    mLoadReportConnection.disconnect();
    if (!device) {
        return;
    }
    // The lambda holds a bare pointer to the adapter, which stays usable because the gate turns
    // calls away once the destructor has closed it.
    mLoadReportConnection = device->mPresetInterface.PresetLoaded.connect(
        mGate.guard([this](zorv::TabType tab, unsigned int setlistSlot, unsigned int setlistSongSlot,
                           unsigned int songSlot, unsigned int songPresetSlot, unsigned int presetSlot,
                           bool sync) {
            onPresetLoaded(tab, setlistSlot, setlistSongSlot, songSlot, songPresetSlot, presetSlot, sync);
        }));
}

void PresetsLoadingAdapter::loadPreset(Selection::Choice choice, int index, bool partially)
{
    // Read once, so the check and the calls below use the same device even if setDevice swaps the
    // pointer meanwhile.
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    // The slot indexes of the lists are unsigned; the views never pass a negative index, and its bits go
    // to the device unchanged should one come.
    const auto slot = static_cast<uint32_t>(index);
    zorv::PresetInterface& preset = device->mPresetInterface;
    zorv::TabType tab = zorv::TabType::NotSet;
    switch (choice) {
    case Selection::Factory:
        tab = zorv::TabType::FactoryPresets;
        if (!partially) {
            preset.loadFactoryPreset(slot);
        }
        break;
    case Selection::My:
        tab = zorv::TabType::UserPresets;
        if (!partially) {
            preset.loadUserPreset(slot);
        }
        break;
    case Selection::Favorite:
        tab = zorv::TabType::FavoritePresets;
        if (!partially) {
            preset.loadFavoritePreset(slot);
        }
        break;
    case Selection::Cloud:
        tab = zorv::TabType::CloudPresets;
        if (!partially) {
            preset.loadCloudPreset(slot);
        }
        break;
    case Selection::Songs:
        tab = zorv::TabType::Songs;
        if (!partially) {
            preset.loadSongPreset(0, 0, slot);
        }
        break;
    case Selection::Setlists:
        tab = zorv::TabType::Setlists;
        if (!partially) {
            preset.loadSetlistSongPreset(0, 0, 0, 0, slot);
        }
        break;
    case Selection::Undefined:
    case Selection::IRManager:
    case Selection::Empty:
        return;
    }
    if (tab == zorv::TabType::NotSet) {
        // A value outside the enumeration names no list.
        return;
    }
    // For example, choice My with index 4 calls loadUserPreset(4) and emits nothing here when
    // full, but only emits simple(UserPresets, 4) when partial.
    if (partially) {
        // Nothing goes to the device: the views only move their mark to the chosen preset.
        emit presetLoaded(LoadedPresetInfo::simple(tab, slot));
    }
}

void PresetsLoadingAdapter::auditionCloudPreset(const QString& presetData)
{
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    const QByteArray utf8 = presetData.toUtf8();
    // The explicit length keeps any text after an embedded zero character.
    device->mPresetInterface.loadCloudPresetDetached(
        std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void PresetsLoadingAdapter::onPresetLoaded(zorv::TabType tab, unsigned int setlistSlot,
                                           unsigned int setlistSongSlot, unsigned int songSlot,
                                           unsigned int songPresetSlot, unsigned int presetSlot,
                                           bool sync) const
{
    emit presetLoaded(
        LoadedPresetInfo::reported(tab, setlistSlot, setlistSongSlot, songSlot, songPresetSlot, presetSlot, sync));
}
