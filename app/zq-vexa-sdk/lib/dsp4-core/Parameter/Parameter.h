#pragma once

#include "dsp4-core/Parameter/Control.h"
#include "dsp4-core/Parameter/IParameter.h"
#include "dsp4-core/Parameter/Observer.h"
#include "dsp4-core/Parameter/Property.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// One unit parameter of value type T (bool, int, float or std::string). The value lives in the unit and is
// reached through the property; the parameter tells its observers and then its linked parameters whenever
// it is set, initialised or notified. Not thread-safe: used on the thread that owns the signal graph.
template <typename T>
class Parameter : public IParameter
{
public:
    Parameter(std::string id, const PropertySlotBase<T>& slot) : mId(std::move(id)), mProperty(slot) {}

    ~Parameter() override
    {
        // An observer adopted twice is still deleted once.
        std::set<IObserver*> deleted;
        for (IObserver* observer : mOwnedObservers) {
            if (deleted.insert(observer).second) {
                delete observer;
            }
        }
    }

    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    // A live change.
    void set(T value)
    {
        ZQ_INFO("Parameter", "In Parameter::set");
        mProperty.set(value);
        notify();
    }

    // The initial value, as when the unit is loaded.
    void init(T value)
    {
        ZQ_INFO("Parameter", "In Parameter::init");
        mProperty.init(value);
        notify();
    }

    T get() { return mProperty.get(); }

    const std::string& getId() override { return mId; }
    const std::type_info& getType() override { return typeid(T); }

    void connectControl(IControl* control) override
    {
        auto* typed = dynamic_cast<Control<T>*>(control);
        if (typed == nullptr) {
            throw std::runtime_error("Bad control type");
        }
        auto& clients = typed->getClients();
        clients.push_back(new SlotConnector<T, Parameter<T>>(this, &Parameter<T>::set));
        ZQ_INFO("Signal", "slot %p has %d clients", static_cast<void*>(&clients),
                          static_cast<int>(clients.size()));
        typed->onConnect(this);
    }

    void disconnectControl(IControl* control) override
    {
        auto* typed = dynamic_cast<Control<T>*>(control);
        if (typed == nullptr) {
            return;
        }
        SlotConnector<T, Parameter<T>> mine(this, &Parameter<T>::set);
        auto& clients = typed->getClients();
        auto firstTaken = std::stable_partition(clients.begin(), clients.end(),
                                                [&mine](Slot<T>* client) { return !mine.equals(*client); });
        for (auto it = firstTaken; it != clients.end(); ++it) {
            delete *it;
        }
        clients.erase(firstTaken, clients.end());
        ZQ_INFO("Signal", "slot %p has %d clients", static_cast<void*>(&clients),
                          static_cast<int>(clients.size()));
    }

    void adoptObserver(IObserver* observer) override
    {
        auto* typed = checkedObserver(observer);
        mOwnedObservers.push_back(observer);
        mObservers.push_back(observer);
        typed->update(mProperty.get());
    }

    void addObserver(IObserver* observer) override
    {
        auto* typed = checkedObserver(observer);
        mObservers.push_back(observer);
        typed->update(mProperty.get());
    }

    // An adopted observer stays owned after removal and is deleted with the parameter.
    void removeObserver(IObserver* observer) override
    {
        if (dynamic_cast<Observer<T>*>(observer) == nullptr) {
            ZQ_ERROR("Bad observer type");
            return;
        }
        mObservers.remove(observer);
    }

    void notify() override
    {
        std::set<IParameter*> visited;
        notify(visited);
    }

    // A linked parameter tells its own observers its own value; nothing is copied between parameters.
    void notify(std::set<IParameter*>& visited) override
    {
        for (IObserver* observer : mObservers) {
            // Each observer reads the value anew: an earlier observer may have changed it.
            static_cast<Observer<T>*>(observer)->update(mProperty.get());
        }
        visited.insert(this);
        for (IParameter* linked : mLinkedParameters) {
            if (visited.count(linked) != 0) {
                continue;
            }
            const std::type_info& type = linked->getType();
            if (type == typeid(float)) {
                notifyAs<float>(linked, visited);
            } else if (type == typeid(int)) {
                notifyAs<int>(linked, visited);
            } else if (type == typeid(bool)) {
                notifyAs<bool>(linked, visited);
            } else if (type == typeid(std::string)) {
                notifyAs<std::string>(linked, visited);
            }
        }
    }

    // Links are one-way and may join parameters of different value types.
    void addLinkedParameter(IParameter* parameter) override { mLinkedParameters.push_back(parameter); }

    void removeLinkedParameter(IParameter* parameter) override
    {
        if (dynamic_cast<Parameter<T>*>(parameter) == nullptr) {
            ZQ_ERROR("type mismatch");
            return;
        }
        mLinkedParameters.remove(parameter);
    }

private:
    static Observer<T>* checkedObserver(IObserver* observer)
    {
        auto* typed = dynamic_cast<Observer<T>*>(observer);
        if (typed == nullptr) {
            throw std::runtime_error("Bad observer type");
        }
        return typed;
    }

    template <typename U>
    static void notifyAs(IParameter* linked, std::set<IParameter*>& visited)
    {
        if (auto* typed = dynamic_cast<Parameter<U>*>(linked)) {
            typed->notify(visited);
        }
    }

    std::string mId;
    Property<T> mProperty;
    std::list<IObserver*> mObservers;
    std::list<IObserver*> mOwnedObservers;
    std::list<IParameter*> mLinkedParameters;
};
