#pragma once

#include <array>
#include <list>

class IDspUnit;

// A graph's units in processing order, kept twice: the live list is run and reported, the edit list takes
// every change until toggle() makes it live. find, getLast and getNext see edits that are not yet live;
// getList and run do not. The lists never own their units.
class Runlist
{
public:
    using UnitList = std::list<IDspUnit*>;

    void push_front(IDspUnit* unit);
    void push_back(IDspUnit* unit);
    // Every occurrence.
    void remove(IDspUnit* unit);
    // The first occurrence; an absent old unit is logged and nothing changes.
    void replace(IDspUnit* oldUnit, IDspUnit* newUnit);
    void erase();
    // Before the first occurrence of next; appends when next is absent.
    void insert(IDspUnit* unit, IDspUnit* next);
    // Makes the edit list live; the new edit list starts as a copy of it.
    void toggle();
    void run();

    // Zero-based position of the first occurrence in the edit list, or -1.
    int find(IDspUnit* unit) const;
    IDspUnit* getLast() const;
    IDspUnit* getNext(IDspUnit* unit) const;
    void getList(UnitList& out) const;

private:
    UnitList& edit() { return mLists[1 - mLive]; }
    const UnitList& edit() const { return mLists[1 - mLive]; }
    const UnitList& live() const { return mLists[mLive]; }

    std::array<UnitList, 2> mLists;
    int mLive = 0;
};
