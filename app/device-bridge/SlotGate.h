#pragma once

#include <memory>
#include <mutex>
#include <utility>

// Lets a slot that runs on an SDK thread use an object that another thread may destroy meanwhile. An SDK
// signal still calls a slot whose call had begun before the disconnection, so ending the subscription is
// not enough: the owner closes the gate in its destructor, which waits for a slot already inside and
// turns away every later call.
class SlotGate
{
public:
    SlotGate() = default;
    ~SlotGate() { close(); }
    SlotGate(const SlotGate&) = delete;
    SlotGate& operator=(const SlotGate&) = delete;

    // Wraps `slot` so that it runs only while the gate is open, one call at a time.
    template <typename Slot>
    auto guard(Slot slot) const
    {
        return [state = mState, slot = std::move(slot)](auto&&... args) {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->open) {
                slot(std::forward<decltype(args)>(args)...);
            }
        };
    }

    void close()
    {
        std::lock_guard<std::mutex> lock(mState->mutex);
        mState->open = false;
    }

private:
    struct State
    {
        std::mutex mutex;
        bool open = true;
    };
    std::shared_ptr<State> mState = std::make_shared<State>();
};
