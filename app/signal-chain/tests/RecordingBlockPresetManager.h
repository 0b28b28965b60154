/*
 * Implements the block preset interface with no device behind it. Each request becomes one line of
 * text in `requests`, so a test checks calls, arguments and their order by comparing strings. Each
 * subscription is stored twice: by name in `subscriptions`, for checking, and with its callback in
 * a typed list, from which the answer functions post. Since answers are queued, a test has to let
 * the event loop run before it looks for their effect.
 */
#pragma once

#include "device-bridge/IBlockPresetManager.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Records what is asked of the device and lets the test play the device's answers through the stored
// callbacks. Answers are posted to the subscriber's context, as the bridge's queued connections do, and
// are dropped once that context is gone.
class RecordingBlockPresetManager : public IBlockPresetManager
{
public:
    using PresetList = std::vector<zorv::BlockPresetData>;
    using PresetMap = std::map<std::string, PresetList>;

    // The text is the method name with its arguments in brackets, separated by a comma and a
    // space, such as "requestRenameBlockPreset(X, 3, Lead)". Tests compare whole lines, so a
    // change of format changes what they must expect.
    void requestPresetsForAllBlocks() override { record("requestPresetsForAllBlocks()"); }
    void requestPresetsForBlock(const QString& quarneId) override
    {
        record("requestPresetsForBlock(" + quarneId + ")");
    }
    void requestSaveBlockPreset(const NodeId& nodeId, const QString& presetName) override
    {
        record("requestSaveBlockPreset(" + QString(nodeId) + ", " + presetName + ")");
    }
    void requestUpdateBlockPreset(const NodeId& nodeId, unsigned int index) override
    {
        record("requestUpdateBlockPreset(" + QString(nodeId) + ", " + QString::number(index) + ")");
    }
    void requestRemoveBlockPreset(const QString& quarneId, int index) override
    {
        record("requestRemoveBlockPreset(" + quarneId + ", " + QString::number(index) + ")");
    }
    void requestRenameBlockPreset(const QString& quarneId, int index, const QString& newName) override
    {
        record("requestRenameBlockPreset(" + quarneId + ", " + QString::number(index) + ", " + newName + ")");
    }
    void moveBlockPreset(const QString& quarneId, int oldIndex, int newIndex) override
    {
        record("moveBlockPreset(" + quarneId + ", " + QString::number(oldIndex) + ", " +
               QString::number(newIndex) + ")");
    }
    void setBlockPresetFavorite(const QString& quarneId, int index, bool favorite) override
    {
        // QString::number() takes the bool as an integer, so marking preset 2 of X as a favourite
        // reads "setBlockPresetFavorite(X, 2, 1)" and clearing it ends in 0.
        record("setBlockPresetFavorite(" + quarneId + ", " + QString::number(index) + ", " +
               QString::number(favorite) + ")");
    }
    void setShowOnlyFavoriteBlocks(bool showOnlyFavorites) override
    {
        record("setShowOnlyFavoriteBlocks(" + QString::number(showOnlyFavorites) + ")");
    }

    QMetaObject::Connection
    callOnAllBlockPresetsReceived(const QObject* context,
                                  std::function<void(const PresetMap&)> callback) override
    {
        // Subscribing bypasses record(), so it leaves no line in `requests` and still works while
        // failRequests is set.
        subscriptions.push_back({"callOnAllBlockPresetsReceived", context});
        mAll.push_back({context, std::move(callback)});
        // An empty connection, as there is no signal behind it. Disconnecting it has no effect,
        // and the callback stays in mAll as long as the recorder lives.
        return {};
    }
    QMetaObject::Connection
    callOnBlockPresetUpdated(const QObject* context,
                             std::function<void(const QString&, const PresetList&)> callback) override
    {
        subscriptions.push_back({"callOnBlockPresetUpdated", context});
        mUpdated.push_back({context, std::move(callback)});
        return {};
    }
    QMetaObject::Connection callOnShowOnlyFavoriteBlocksChanged(const QObject* context,
                                                                std::function<void(bool)> callback) override
    {
        subscriptions.push_back({"callOnShowOnlyFavoriteBlocksChanged", context});
        mShowOnlyFavorites.push_back({context, std::move(callback)});
        return {};
    }

    void answerAll(const PresetMap& presets)
    {
        for (const auto& [context, callback] : mAll) {
            // The callback and the presets are copied into the posted call because it runs after
            // this function has returned, when the caller's map may be gone. Posting also keeps a
            // subscriber that subscribes again from growing mAll during this loop.
            post(context, [callback = callback, presets] { callback(presets); });
        }
    }
    void answerUpdate(const QString& quarneId, const PresetList& presets)
    {
        for (const auto& [context, callback] : mUpdated) {
            post(context, [callback = callback, quarneId, presets] { callback(quarneId, presets); });
        }
    }
    void answerShowOnlyFavorites(bool showOnlyFavorites)
    {
        for (const auto& [context, callback] : mShowOnlyFavorites) {
            post(context, [callback = callback, showOnlyFavorites] { callback(showOnlyFavorites); });
        }
    }

    struct Subscription
    {
        std::string name;
        // Lets a test check which object the subscription was bound to.
        const QObject* context;
    };
    std::vector<Subscription> subscriptions;
    QStringList requests;
    // Makes every request fail, as a bridge whose device call throws.
    bool failRequests = false;

private:
    // Appends before it throws, so a failed request can still be found in `requests`.
    void record(const QString& request)
    {
        requests.append(request);
        if (failRequests) {
            throw std::runtime_error("device gone");
        }
    }

    template <typename Call>
    static void post(const QObject* context, Call call)
    {
        // invokeMethod takes a mutable context; the call itself runs in the context's thread.
        QMetaObject::invokeMethod(const_cast<QObject*>(context), std::move(call), Qt::QueuedConnection);
    }

    // The callback signatures differ, so each kind of answer needs a list of its own; an answer
    // goes to the whole of its list, in order of subscription.
    std::vector<std::pair<const QObject*, std::function<void(const PresetMap&)>>> mAll;
    std::vector<std::pair<const QObject*, std::function<void(const QString&, const PresetList&)>>> mUpdated;
    std::vector<std::pair<const QObject*, std::function<void(bool)>>> mShowOnlyFavorites;
};
