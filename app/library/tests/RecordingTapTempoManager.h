#pragma once

#include "device-bridge/ITapTempoManager.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Records the tap tempo requests in order ("set 120", "tap", "request") and plays the device's tempo
// reports to the subscribers, queued in their contexts as the bridge delivers them.
class RecordingTapTempoManager : public ITapTempoManager
{
public:
    void requestCurrentTapTempoBPM() override { requests.push_back("request"); }
    void setTapTempoBpm(float bpm) override { requests.push_back("set " + std::to_string(bpm)); }
    void tempoButtonTap() override { requests.push_back("tap"); }

    QMetaObject::Connection callOnTapTempoBpmChanged(const QObject* context,
                                                     std::function<void(float)> callback) override
    {
        mSubscribers.emplace_back(const_cast<QObject*>(context), std::move(callback));
        return {};
    }

    // Queued: the subscribers hear it once the event loop runs.
    void report(float bpm)
    {
        for (const auto& [context, callback] : mSubscribers) {
            if (context) {
                QMetaObject::invokeMethod(
                    context, [callback = callback, bpm] { callback(bpm); }, Qt::QueuedConnection);
            }
        }
    }

    std::size_t subscriberCount() const { return mSubscribers.size(); }

    std::vector<std::string> requests;

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void(float)>>> mSubscribers;
};
