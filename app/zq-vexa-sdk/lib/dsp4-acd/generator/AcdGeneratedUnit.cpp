/*
 * Implements the load and store steps for the four parameter types that generated units use. The
 * public overloads only forward to one template for each direction, which keeps the archive's
 * header out of the generated sources.
 */
#include "dsp4-acd/generator/AcdGeneratedUnit.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"

// These definitions match the extern template declarations in the header; a type declared there
// but not instantiated here would fail at link time.
template class Parameter<float>;
template class Parameter<int>;
template class Parameter<bool>;
template class Parameter<std::string>;

namespace {

template <typename T>
void loadOne(DspArchive& archive, Parameter<T>& parameter)
{
    // The value is read before the archive is asked, so it survives a missing key, and init runs
    // in either case.
    T value = parameter.get();
    archive.get(parameter.getId(), value);
    parameter.init(value);
}

template <typename T>
void storeOne(DspArchive& archive, Parameter<T>& parameter)
{
    archive.set(parameter.getId(), parameter.get());
}

} // namespace

void acdLoad(DspArchive& archive, Parameter<float>& parameter)
{
    loadOne(archive, parameter);
}

void acdLoad(DspArchive& archive, Parameter<int>& parameter)
{
    loadOne(archive, parameter);
}

void acdLoad(DspArchive& archive, Parameter<bool>& parameter)
{
    loadOne(archive, parameter);
}

void acdLoad(DspArchive& archive, Parameter<std::string>& parameter)
{
    loadOne(archive, parameter);
}

void acdStore(DspArchive& archive, Parameter<float>& parameter)
{
    storeOne(archive, parameter);
}

void acdStore(DspArchive& archive, Parameter<int>& parameter)
{
    storeOne(archive, parameter);
}

void acdStore(DspArchive& archive, Parameter<bool>& parameter)
{
    storeOne(archive, parameter);
}

void acdStore(DspArchive& archive, Parameter<std::string>& parameter)
{
    storeOne(archive, parameter);
}

// The cast is to a reference, so a parameter of another type throws std::bad_cast instead of
// yielding a null pointer.
Parameter<float>& acdTapTimeBpmParameter(DspUnit& unit)
{
    // Registered by the stereo layer of every generated unit; a missing or retyped one is a framework fault
    // that must not pass silently.
    return dynamic_cast<Parameter<float>&>(*unit.getParameter("tapTimeBPM"));
}
