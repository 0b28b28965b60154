/*
 * Lets code follow a parameter's value through a callback or an overridden update, with getType
 * naming the value type behind the untyped base.
 */
#pragma once

#include <functional>
#include <typeinfo>
#include <utility>

// Told the current value of a parameter whenever that parameter is notified.
class IObserver
{
public:
    virtual ~IObserver() = default;

    virtual const std::type_info& getType() const = 0;
};

template <typename T>
class Observer : public IObserver
{
public:
    using Callback = std::function<void(const T&)>;

    Observer() = default;
    explicit Observer(Callback callback) : mCallback(std::move(callback)) {}

    const std::type_info& getType() const override { return typeid(T); }

    virtual void update(T value)
    {
        // A default-built observer has no callback, and calling an empty std::function throws.
        if (mCallback) {
            mCallback(value);
        }
    }

private:
    Callback mCallback;
};
