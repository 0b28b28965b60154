#include "dsp4-core/DspUnitSystem/ProcessorUtilization/Runlist.h"

#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <iterator>

void Runlist::push_front(IDspUnit* unit)
{
    edit().push_front(unit);
}

void Runlist::push_back(IDspUnit* unit)
{
    edit().push_back(unit);
}

void Runlist::remove(IDspUnit* unit)
{
    edit().remove(unit);
}

void Runlist::replace(IDspUnit* oldUnit, IDspUnit* newUnit)
{
    UnitList& list = edit();
    const auto it = std::find(list.begin(), list.end(), oldUnit);
    if (it == list.end()) {
        ZQ_ERROR("doh");
        return;
    }
    *it = newUnit;
}

void Runlist::erase()
{
    edit().clear();
}

void Runlist::insert(IDspUnit* unit, IDspUnit* next)
{
    UnitList& list = edit();
    list.insert(std::find(list.begin(), list.end(), next), unit);
}

void Runlist::toggle()
{
    mLive = 1 - mLive;
    edit() = live();
}

void Runlist::run()
{
    for (IDspUnit* unit : live()) {
        unit->process();
    }
}

int Runlist::find(IDspUnit* unit) const
{
    const UnitList& list = edit();
    const auto it = std::find(list.begin(), list.end(), unit);
    return it == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), it));
}

IDspUnit* Runlist::getLast() const
{
    return edit().empty() ? nullptr : edit().back();
}

IDspUnit* Runlist::getNext(IDspUnit* unit) const
{
    const UnitList& list = edit();
    auto it = std::find(list.begin(), list.end(), unit);
    if (it == list.end() || ++it == list.end()) {
        return nullptr;
    }
    return *it;
}

void Runlist::getList(UnitList& out) const
{
    out = live();
}
