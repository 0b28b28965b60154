/*
 * Turns every preset command into one line of text and keeps the lines in call order until take()
 * hands them over. Subscriptions go the other way: each callback is filed in the public queue of
 * its answer, and a test plays the device by calling report() on that queue. Nothing ties a
 * command to an answer, so a request stays unanswered until the test reports one. Reports reach a
 * subscriber only when posted events are processed, for example through deliverPosted().
 */
#pragma once

#include "device-bridge/IPresetsManager.h"
#include "library/tests/QueuedSubscribers.h"

#include <string>
#include <vector>

// Records the preset commands in order ("load 2 5 full", "next empty after 3", "request lists") and plays
// the device's answers to the subscribers.
class RecordingPresetsManager : public IPresetsManager
{
public:
    void importPreset(const std::string& presetJson) override { record("import " + presetJson); }
    void exportPreset(zorv::PresetListType listType, unsigned int presetSlot) override
    {
        // Enumerators are written as their numbers, so the expected strings in tests depend on the
        // order of the enumeration.
        record("export " + std::to_string(static_cast<unsigned>(listType)) + " " +
               std::to_string(presetSlot));
    }
    void loadPreset(Selection::Choice choice, unsigned int slot, bool partially) override
    {
        record("load " + std::to_string(static_cast<int>(choice)) + " " + std::to_string(slot) +
               (partially ? " partially" : " full"));
    }
    void getNextEmptyPresetSlot(unsigned int afterSlot) override
    {
        record("next empty after " + std::to_string(afterSlot));
    }
    void requestUserPresetLists() override { record("request lists"); }
    void requestFavoritePresetList() override { record("request favourites"); }

    QMetaObject::Connection callOnImportPresetResponseReceived(
        const QObject* context,
        std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback) override
    {
        // The connection handed back is an empty one: it tests as false and cannot end the
        // subscription. Only the end of the context object stops the deliveries.
        return imported.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnExportPresetResponseReceived(
        const QObject* context,
        std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback) override
    {
        return exported.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnImportPresetFailed(const QObject* context,
                                                     std::function<void()> callback) override
    {
        return importFailed.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnNextEmptyPresetSlotReceived(const QObject* context,
                                                              std::function<void(int)> callback) override
    {
        return nextEmptySlot.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnUserPresetLimitReached(const QObject* context,
                                                         std::function<void()> callback) override
    {
        return limitReached.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnPresetListCommandRefused(
        const QObject* context, std::function<void(zorv::PresetError)> callback) override
    {
        return refused.add(context, std::move(callback));
    }

    // The commands since the last take.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        // The swap leaves the member empty, so a second take without commands in between returns
        // an empty list.
        taken.swap(mCommands);
        return taken;
    }

    // Payloads are held by value, since a delivery runs after report() has returned and its
    // arguments are gone.
    QueuedSubscribers<std::string, zorv::PresetListType, unsigned int> imported;
    QueuedSubscribers<std::string, zorv::PresetListType, unsigned int> exported;
    QueuedSubscribers<> importFailed;
    QueuedSubscribers<int> nextEmptySlot;
    QueuedSubscribers<> limitReached;
    QueuedSubscribers<zorv::PresetError> refused;

private:
    void record(const std::string& command) { mCommands.push_back(command); }

    // Has no lock: commands and take() belong on one thread.
    std::vector<std::string> mCommands;
};
