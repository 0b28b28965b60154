#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"

#include "dsp4-acd/Acds/AcdDefinitionTexts.h"

// The product's budget document is embedded with the unit catalogue; this is an address constant, so it is
// usable during static initialisation.
const char* const PU_ZQ_PRO = zorv::kProcessorBudgetText;
