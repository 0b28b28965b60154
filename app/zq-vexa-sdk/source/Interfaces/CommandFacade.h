#pragma once

#include "Interfaces/CommandQueue.h"

#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zorv {

namespace detail {

// What a queued command keeps of one argument: its own copy, by value. Text given as a pointer or a view
// becomes a string of its own, because the caller's buffer may be gone by the time the worker runs.
template <typename T, typename = void>
struct CommandArgument
{
    using Type = std::decay_t<T>;
    static_assert(!std::is_pointer_v<Type>, "a queued command must own its arguments, not point at them");
};

template <typename T>
struct CommandArgument<T, std::enable_if_t<std::is_convertible_v<T, std::string_view> &&
                                           !std::is_same_v<std::decay_t<T>, std::string>>>
{
    using Type = std::string;
};

template <typename T>
using CommandArgumentType = typename CommandArgument<T>::Type;

} // namespace detail

// Base of the command facades of one device object.
//
// A facade operation never waits for the device: it queues a command for the device worker and returns.
// The command keeps copies of the operation's arguments and, when the worker runs it, calls the handler of
// the facade's group with them. The device's answers come back later through the signals that each facade
// declares and its handler raises on the worker thread.
//
// The facade remembers nothing of what it was asked: no values, no checks, no merging of repeated calls.
// Commands of all facades of one device object run in the order they were queued, one per worker pass.
template <typename Handler>
class CommandFacade
{
public:
    CommandFacade(const CommandFacade&) = delete;
    CommandFacade& operator=(const CommandFacade&) = delete;
    CommandFacade(CommandFacade&&) = delete;
    CommandFacade& operator=(CommandFacade&&) = delete;

protected:
    // Neither reference is used here: the handler and the queue may still be under construction.
    CommandFacade(Handler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    ~CommandFacade() = default;

    // Queues `action` for the device worker with copies of `args`. `action` is a member function of the
    // handler or a callable taking the handler first; it is invoked as action(handler, copies...).
    //
    // The queue grows as needed, so a command is lost only when memory runs out; the caller is not told,
    // like every other outcome of an operation, which arrives (or not) through the signals.
    template <typename Action, typename... Args>
    void queue(Action action, Args&&... args)
    {
        try {
            mCommandQueue.enqueue(
                [this, action,
                 stored = std::tuple<detail::CommandArgumentType<Args>...>(std::forward<Args>(args)...)] {
                    std::apply(
                        [this, &action](const auto&... copies) { std::invoke(action, mHandler, copies...); },
                        stored);
                });
        } catch (const std::bad_alloc&) {
            // Out of memory: the command is dropped like one the queue refused.
        }
    }

    // For the few operations that run on the caller's thread instead of the worker's.
    Handler& handler() { return mHandler; }

private:
    Handler& mHandler;
    CommandQueue& mCommandQueue;
};

} // namespace zorv
