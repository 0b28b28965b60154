/*
 * Implements the bridge's looper interface in memory: each command appends one line of text to a
 * public list, and a data subscription stores its callback. report() runs the stored callbacks in
 * the order they subscribed, on the calling thread and before it returns. Tests compare the texts
 * literally, so a changed text needs changed expectations.
 */
#pragma once

#include "device-bridge/ILooperManager.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A stand-in for the bridge's looper side: records the commands by name and lets a test deliver looper
// data to the subscriber as the device would report it.
class ReportingLooperManager : public ILooperManager
{
public:
    void report(const zorv::LooperInterface::LooperData& data)
    {
        // Iterates over the live list, so a callback must not subscribe during a report, as
        // push_back could reallocate the vector. Without subscribers nothing happens.
        for (const auto& subscriber : mSubscribers) {
            subscriber(data);
        }
    }

    void looperRequestData() override { commands.push_back("requestData"); }
    void looperSetPosition(zorv::ZQVLooperPosition position) override
    {
        commands.push_back("position " + std::to_string(static_cast<int>(position)));
    }
    void looperSetVolume(float volume) override { commands.push_back("volume " + std::to_string(volume)); }
    void looperIncrementVolume() override { commands.push_back("volume+"); }
    void looperDecrementVolume() override { commands.push_back("volume-"); }
    void looperSetHighPassFc(float hz) override { commands.push_back("highPass " + std::to_string(hz)); }
    void looperSetLowPassFc(float hz) override { commands.push_back("lowPass " + std::to_string(hz)); }
    void looperRecDub() override { commands.push_back("recDub"); }
    void looperPlayStop() override { commands.push_back("playStop"); }
    void looperOneShot() override { commands.push_back("oneShot"); }
    void looperUndo() override { commands.push_back("undo"); }
    void looperHalfSpeedToggle() override { commands.push_back("halfSpeed"); }
    void looperFwdRwdToggle() override { commands.push_back("fwdRwd"); }

    QMetaObject::Connection
    callOnLooperDataChanged(const QObject* /*context*/,
                            std::function<void(zorv::LooperInterface::LooperData)> callback) override
    {
        // The context is ignored and the returned connection is empty, so a subscription cannot be
        // dropped: whatever the callback uses must outlive the last report.
        mSubscribers.push_back(std::move(callback));
        return {};
    }
    QMetaObject::Connection
    callOnLooperPositionChanged(const QObject* /*context*/,
                                std::function<void(zorv::ZQVLooperPosition)> /*callback*/) override
    {
        // Only counted; the callback is not kept and will never be called.
        ++positionSubscriptions;
        return {};
    }

    std::vector<std::string> commands;
    int positionSubscriptions = 0;

private:
    std::vector<std::function<void(zorv::LooperInterface::LooperData)>> mSubscribers;
};
