#pragma once

// Shared by the files that define ConnectionManager; not part of the library's interface.

#include "device-bridge/ConnectionManager.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>

namespace connection_manager_internal {

// Every text of the device is UTF-8 over its full length: a zero byte inside does not end it.
inline QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

inline std::string toUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// Subscribes `context` to one of the manager's signals; the callback runs on the context's thread.
template <typename Signal, typename Callback>
QMetaObject::Connection subscribe(ConnectionManager* manager, Signal signal, const QObject* context,
                                  Callback callback)
{
    return QObject::connect(manager, signal, context, std::move(callback), Qt::QueuedConnection);
}

} // namespace connection_manager_internal

template <typename Signal, typename Slot>
void ConnectionManager::attachEventSlot(Signal& signal, Slot slot)
{
    mConnections.emplace_back(
        zorv::ScopedSignalConnection(signal.connect(mEventSlotGate.guard(std::move(slot)))));
}
