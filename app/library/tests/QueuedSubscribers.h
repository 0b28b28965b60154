#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The subscribers of one device event, delivered as the bridge delivers them: queued in each context
// object, in the order of subscription, and dropped once the context is gone.
template <typename... Args>
class QueuedSubscribers
{
public:
    QMetaObject::Connection add(const QObject* context, std::function<void(Args...)> callback)
    {
        mSubscribers.emplace_back(const_cast<QObject*>(context), std::move(callback));
        return {};
    }

    // Queues the event; it arrives once the event loop runs (see deliverPosted).
    void report(Args... args)
    {
        for (const auto& [context, callback] : mSubscribers) {
            if (context) {
                QMetaObject::invokeMethod(
                    context.data(), [callback = callback, args...] { callback(args...); },
                    Qt::QueuedConnection);
            }
        }
    }

    std::size_t count() const { return mSubscribers.size(); }

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void(Args...)>>> mSubscribers;
};

// Runs the queued deliveries.
inline void deliverPosted()
{
    QCoreApplication::sendPostedEvents();
}
