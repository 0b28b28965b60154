#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

namespace zorv::testing {

// Holds the connection thread at the moment one attempt's outcome is decided, until released: a test makes
// something happen in that window (a cancel, a refusal, a link failure, the next attempt) and then lets the
// attempt's report go. Set on a connection manager's attempt-decided hook; released when it goes at the
// latest, so that no connection thread waits on a test that has ended.
class AttemptHold
{
public:
    AttemptHold(std::function<void(uint64_t)>& hook, uint64_t attempt) : mState(std::make_shared<State>())
    {
        mDecided = mState->decided.get_future();
        hook = [state = mState, released = mState->release.get_future().share(), attempt](uint64_t decided) {
            if (decided == attempt) {
                state->decided.set_value();
                released.wait();
            }
        };
    }
    AttemptHold(const AttemptHold&) = delete;
    AttemptHold& operator=(const AttemptHold&) = delete;
    ~AttemptHold() { release(); }

    // Whether the attempt has been decided (and is held), waiting at most `within`.
    bool decided(std::chrono::milliseconds within = std::chrono::milliseconds(0))
    {
        return mDecided.wait_for(within) == std::future_status::ready;
    }

    void release()
    {
        if (!mReleased) {
            mReleased = true;
            mState->release.set_value();
        }
    }

private:
    struct State
    {
        std::promise<void> decided;
        std::promise<void> release;
    };
    std::shared_ptr<State> mState;
    std::future<void> mDecided;
    bool mReleased = false;
};

} // namespace zorv::testing
