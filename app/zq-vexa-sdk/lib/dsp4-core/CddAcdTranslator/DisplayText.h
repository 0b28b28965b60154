#pragma once

#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// The text a player reads for a value: the converted number and its unit ("1000 Hz", "-6.0 dB", "25 %"),
// or the chosen entry's name for a list, a switch or a cabinet. The number and the unit travel apart in the
// display data; every view shows them joined here, so that no view shows a bare number beside its knob
// nor spells a unit its own way. The unit's spelling in the control definitions varies ("db", "Sec",
// "Percent"); the text uses one spelling per unit, and none for a filter's Q, which is a bare number.
std::string displayText(const DisplayDataVariant& data);

// The same for a value text and the units of its control, as a parameter object keeps them.
std::string displayText(const std::string& valueText, const std::string& units);

// The one spelling of a control's units that the texts above use ("dB" for "db", "s" for "Sec", "%" for
// "Percent", "°" for "degrees"); empty for a filter's Q.
std::string unitSpelling(const std::string& units);

} // namespace zorv
