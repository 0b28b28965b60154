#pragma once

#include <set>
#include <string>
#include <typeinfo>

class IControl;
class IObserver;

// A unit parameter seen without its value type. Units key their parameters by getId and check reserved ids
// by getType; callers that know the type take the parameter as Parameter<T> to read or change the value.
class IParameter
{
public:
    virtual ~IParameter() = default;

    virtual const std::string& getId() = 0;
    virtual const std::type_info& getType() = 0;

    virtual void connectControl(IControl* control) = 0;
    virtual void disconnectControl(IControl* control) = 0;

    virtual void adoptObserver(IObserver* observer) = 0;
    virtual void addObserver(IObserver* observer) = 0;
    virtual void removeObserver(IObserver* observer) = 0;

    virtual void notify() = 0;
    // Parameters already in visited are not notified again, so linked cycles end.
    virtual void notify(std::set<IParameter*>& visited) = 0;

    virtual void addLinkedParameter(IParameter* parameter) = 0;
    virtual void removeLinkedParameter(IParameter* parameter) = 0;
};
