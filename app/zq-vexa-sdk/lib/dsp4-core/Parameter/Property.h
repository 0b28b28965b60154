#pragma once

// A typed view of one value that lives in a unit: reads and writes go through three member functions of the
// unit, so the unit keeps its values in ordinary members and sees every change.
template <typename T>
class PropertySlotBase
{
public:
    virtual ~PropertySlotBase() = default;

    virtual T get() = 0;
    virtual void set(T value) = 0;
    virtual void init(T value) = 0;
    virtual PropertySlotBase<T>* clone() const = 0;
};

template <typename T, typename Unit>
class PropertySlot : public PropertySlotBase<T>
{
public:
    using Getter = T (Unit::*)();
    using Setter = void (Unit::*)(const T&);
    using Initialiser = void (Unit::*)(const T&);

    PropertySlot(Unit* owner, Getter getter, Setter setter, Initialiser initialiser)
        : mOwner(owner), mGetter(getter), mSetter(setter), mInitialiser(initialiser)
    {
    }

    T get() override { return (mOwner->*mGetter)(); }
    void set(T value) override { (mOwner->*mSetter)(value); }
    void init(T value) override { (mOwner->*mInitialiser)(value); }
    PropertySlotBase<T>* clone() const override
    {
        return new PropertySlot<T, Unit>(mOwner, mGetter, mSetter, mInitialiser);
    }

private:
    Unit* mOwner;
    Getter mGetter;
    Setter mSetter;
    Initialiser mInitialiser;
};

// Owns a private copy of the slot it is given; the caller's slot stays the caller's.
template <typename T>
class Property
{
public:
    explicit Property(const PropertySlotBase<T>& slot) : mSlot(slot.clone()) {}
    ~Property() { delete mSlot; }

    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    virtual T get() { return mSlot->get(); }
    virtual void set(const T& value) { mSlot->set(value); }
    virtual void init(const T& value) { mSlot->init(value); }

private:
    PropertySlotBase<T>* mSlot;
};
