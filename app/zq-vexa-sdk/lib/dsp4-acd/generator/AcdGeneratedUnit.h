#pragma once

// What every generated unit class shares, kept out of the generated text so that 352 classes stay small and
// their sources need neither the archive's JSON library nor a copy of the load and store steps per class.

#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-core/Parameter/Property.h"
#include "dsp4-utility/QuarneDebug.h"

#include <string>

class DspArchive;

// Instantiated once, in the support library, rather than in every generated source.
extern template class Parameter<float>;
extern template class Parameter<int>;
extern template class Parameter<bool>;
extern template class Parameter<std::string>;

// Reads the parameter's key with its current value as the fallback and initialises the parameter with the
// result, so a key missing from a preset still re-initialises (and notifies) its parameter.
void acdLoad(DspArchive& archive, Parameter<float>& parameter);
void acdLoad(DspArchive& archive, Parameter<int>& parameter);
void acdLoad(DspArchive& archive, Parameter<bool>& parameter);
void acdLoad(DspArchive& archive, Parameter<std::string>& parameter);

// Writes the parameter's current value under its id.
void acdStore(DspArchive& archive, Parameter<float>& parameter);
void acdStore(DspArchive& archive, Parameter<int>& parameter);
void acdStore(DspArchive& archive, Parameter<bool>& parameter);
void acdStore(DspArchive& archive, Parameter<std::string>& parameter);

// In the order given.
template <typename... T>
void acdLoadParameters(DspArchive& archive, Parameter<T>&... parameters)
{
    (acdLoad(archive, parameters), ...);
}

template <typename... T>
void acdStoreParameters(DspArchive& archive, Parameter<T>&... parameters)
{
    (acdStore(archive, parameters), ...);
}

// The stereo layer's tempo parameter, which tempo-synchronised units load and store in the place of their
// tap time.
Parameter<float>& acdTapTimeBpmParameter(DspUnit& unit);
