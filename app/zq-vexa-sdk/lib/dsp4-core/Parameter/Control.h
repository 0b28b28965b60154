#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

class IParameter;

// A typed callable that a control keeps for each connected client. Two slots are equal when they are of
// the same concrete class and call the same member function on the same object.
template <typename T>
class Slot
{
public:
    virtual ~Slot() = default;

    virtual void call(T value) = 0;
    virtual bool equals(const Slot<T>& other) = 0;

    const std::type_info& getSlotType() const { return *mType; }

protected:
    explicit Slot(const std::type_info& type) : mType(&type) {}

    const std::type_info* mType;
};

template <typename T, typename P>
class SlotConnector : public Slot<T>
{
public:
    using Method = void (P::*)(T);

    SlotConnector(P* target, Method method)
        : Slot<T>(typeid(SlotConnector<T, P>)), mTarget(target), mMethod(method)
    {
    }

    void call(T value) override { (mTarget->*mMethod)(std::move(value)); }

    bool equals(const Slot<T>& other) override
    {
        if (this->getSlotType() != other.getSlotType()) {
            return false;
        }
        const auto* connector = dynamic_cast<const SlotConnector<T, P>*>(&other);
        return connector != nullptr && connector->mTarget == mTarget && connector->mMethod == mMethod;
    }

private:
    P* mTarget;
    Method mMethod;
};

// Something that drives parameters (a knob, a footswitch, an automation source).
class IControl
{
public:
    virtual ~IControl() = default;

    virtual const std::type_info& getType() const = 0;
    // Called once a parameter has added its client slot.
    virtual void onConnect(IParameter* parameter) = 0;
};

// Owns its client slots: a slot lives until the control deletes it or is destroyed.
template <typename T>
class Control : public IControl
{
public:
    Control() = default;
    ~Control() override
    {
        for (Slot<T>* client : mClients) {
            delete client;
        }
    }

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::type_info& getType() const override { return typeid(T); }
    void onConnect(IParameter* parameter) override {}

    // Hands the value to every client in connection order.
    void send(const T& value)
    {
        for (Slot<T>* client : mClients) {
            client->call(value);
        }
    }

    std::vector<Slot<T>*>& getClients() { return mClients; }

private:
    std::vector<Slot<T>*> mClients;
};
