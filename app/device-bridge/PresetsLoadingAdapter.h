#pragma once

#include "device-bridge/LoadedPresetInfo.h"
#include "device-bridge/SlotGate.h"
#include "shell/Selection.h"

#include "Shared/Signal.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace zorv {
class CalvexVexa;
} // namespace zorv

// Loads presets from every list the views show and auditions presets downloaded from the cloud. Every
// change of the current preset, whether the device loaded it or the application only selected it, is
// reported as one LoadedPresetInfo.
class PresetsLoadingAdapter : public QObject
{
    Q_OBJECT

public:
    PresetsLoadingAdapter();
    ~PresetsLoadingAdapter() override;

    PresetsLoadingAdapter(const PresetsLoadingAdapter&) = delete;
    PresetsLoadingAdapter& operator=(const PresetsLoadingAdapter&) = delete;

    // Follows the load reports of `device`; null ends the subscription. The same device again keeps the
    // subscription it has, so a report is never heard twice. The device must outlive the call that
    // replaces it.
    void setDevice(zorv::CalvexVexa* device);
    // Asks the device to load the preset at `index` of the list `choice`. A partial load sends nothing:
    // the preset is reported as loaded at once, flagged partial. Choices that are no preset list, and any
    // call without a device, do nothing.
    void loadPreset(Selection::Choice choice, int index, bool partially);
    // The device loads the given preset document as its current preset, from no list slot.
    void auditionCloudPreset(const QString& presetData);

signals:
    // Emitted on the device worker for the device's reports, on the caller's thread for a partial load.
    void presetLoaded(LoadedPresetInfo loadedPresetInfo) const;

private:
    void onPresetLoaded(zorv::TabType tab, unsigned int setlistSlot, unsigned int setlistSongSlot,
                        unsigned int songSlot, unsigned int songPresetSlot, unsigned int presetSlot,
                        bool sync) const;

    // Set by the bridge when a device connects or goes, read by the loads.
    std::atomic<zorv::CalvexVexa*> mDevice{nullptr};
    zorv::ScopedSignalConnection mLoadReportConnection;
    // Closed first on destruction: a report already being handled on the worker finishes before the
    // members go, and none starts after.
    SlotGate mGate;
};
