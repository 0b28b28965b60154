#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Thread-safe signals of the device SDK.
//
// Each signal has its own mutex. Slots may be connected and disconnected from any thread, also from
// inside a slot. Emitting copies the slot list under the lock and calls the slots outside it, on the
// emitting thread, so a slot may emit, connect or disconnect without deadlock. A slot disconnected while
// an emit is running on another thread is skipped by that emit unless its call had already begun.
namespace zorv {

namespace detail {

class SignalStateBase
{
public:
    virtual ~SignalStateBase() = default;
    virtual void disconnect(std::uint64_t id) = 0;
    virtual bool isConnected(std::uint64_t id) const = 0;
};

} // namespace detail

// A handle on one connected slot. Copies refer to the same connection; dropping a handle leaves the slot
// connected (use ScopedSignalConnection for that).
class SignalConnection
{
public:
    SignalConnection() = default;
    SignalConnection(std::weak_ptr<detail::SignalStateBase> state, std::uint64_t id)
        : mState(std::move(state)), mId(id)
    {
    }

    void disconnect()
    {
        if (auto state = mState.lock()) {
            state->disconnect(mId);
        }
        mState.reset();
    }

    bool connected() const
    {
        auto state = mState.lock();
        return state && state->isConnected(mId);
    }

private:
    std::weak_ptr<detail::SignalStateBase> mState;
    std::uint64_t mId = 0;
};

// Disconnects its slot when destroyed or assigned over. Move-only.
class ScopedSignalConnection
{
public:
    ScopedSignalConnection() = default;
    ScopedSignalConnection(SignalConnection connection) : mConnection(std::move(connection)) {}
    ScopedSignalConnection(ScopedSignalConnection&& other) noexcept
        : mConnection(std::move(other.mConnection))
    {
        other.mConnection = SignalConnection();
    }
    ScopedSignalConnection& operator=(ScopedSignalConnection&& other) noexcept
    {
        if (this != &other) {
            mConnection.disconnect();
            mConnection = std::move(other.mConnection);
            other.mConnection = SignalConnection();
        }
        return *this;
    }
    ScopedSignalConnection(const ScopedSignalConnection&) = delete;
    ScopedSignalConnection& operator=(const ScopedSignalConnection&) = delete;
    ~ScopedSignalConnection() { mConnection.disconnect(); }

    void disconnect() { mConnection.disconnect(); }
    bool connected() const { return mConnection.connected(); }
    // Gives up ownership without disconnecting.
    SignalConnection release()
    {
        SignalConnection connection = std::move(mConnection);
        mConnection = SignalConnection();
        return connection;
    }

private:
    SignalConnection mConnection;
};

template <typename Signature>
class Signal;

template <typename... Args>
class Signal<void(Args...)>
{
public:
    using Slot = std::function<void(Args...)>;

    Signal() : mState(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    SignalConnection connect(Slot slot)
    {
        std::lock_guard<std::mutex> lock(mState->mutex);
        const std::uint64_t id = ++mState->lastId;
        mState->entries.push_back(std::make_shared<Entry>(id, std::move(slot)));
        return SignalConnection(std::weak_ptr<detail::SignalStateBase>(mState), id);
    }

    void disconnectAll()
    {
        std::lock_guard<std::mutex> lock(mState->mutex);
        for (auto& entry : mState->entries) {
            entry->connected.store(false);
        }
        mState->entries.clear();
    }

    std::size_t slotCount() const
    {
        std::lock_guard<std::mutex> lock(mState->mutex);
        return mState->entries.size();
    }

    bool empty() const { return slotCount() == 0; }

    template <typename... CallArgs>
    void operator()(CallArgs&&... args) const
    {
        std::vector<std::shared_ptr<Entry>> entries;
        {
            std::lock_guard<std::mutex> lock(mState->mutex);
            entries = mState->entries;
        }
        for (const auto& entry : entries) {
            if (entry->connected.load()) {
                entry->slot(args...);
            }
        }
    }

private:
    struct Entry
    {
        Entry(std::uint64_t entryId, Slot entrySlot) : id(entryId), slot(std::move(entrySlot)) {}
        const std::uint64_t id;
        const Slot slot;
        std::atomic<bool> connected{true};
    };

    struct State : detail::SignalStateBase
    {
        mutable std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t lastId = 0;

        void disconnect(std::uint64_t id) override
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->connected.store(false);
                    entries.erase(it);
                    return;
                }
            }
        }

        bool isConnected(std::uint64_t id) const override
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (const auto& entry : entries) {
                if (entry->id == id) {
                    return true;
                }
            }
            return false;
        }
    };

    std::shared_ptr<State> mState;
};

} // namespace zorv
