#pragma once

#include "device-bridge/IUpdateManager.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

// Records the firmware update commands and lets the test play the device's update request through the
// stored callbacks, posted to the subscriber's context as the bridge's queued connections do.
class RecordingUpdateManager : public IUpdateManager
{
public:
    void requestFirmwareUpdate() override { record(QStringLiteral("requestFirmwareUpdate()")); }
    void notifyReadyForFirmwareUpdate() override { record(QStringLiteral("notifyReadyForFirmwareUpdate()")); }

    QMetaObject::Connection callOnFirmwareUpdateRequested(const QObject* context,
                                                          std::function<void()> callback) override
    {
        mSubscribers.push_back({context, std::move(callback)});
        return {};
    }

    void deviceRequestsUpdate()
    {
        for (const auto& [context, callback] : mSubscribers) {
            // invokeMethod takes a mutable context; the call itself runs in the context's thread.
            QMetaObject::invokeMethod(const_cast<QObject*>(context), callback, Qt::QueuedConnection);
        }
    }

    const std::vector<std::pair<const QObject*, std::function<void()>>>& subscribers() const
    {
        return mSubscribers;
    }

    QStringList requests;
    // Makes every command fail, as a bridge whose device call throws.
    bool failRequests = false;

private:
    void record(const QString& request)
    {
        requests.append(request);
        if (failRequests) {
            throw std::runtime_error("device gone");
        }
    }

    std::vector<std::pair<const QObject*, std::function<void()>>> mSubscribers;
};
