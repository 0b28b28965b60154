#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"

// The remaining unit models are added with the unit catalogue; until then they cost the fallback.
// "PLOV_Unknown" stays the last row: the registry creates it for ids it does not know.
const char* const PU_ZQ_PRO = R"({
  "productId": "zqVexa",
  "utilizationBudget": 76.5,
  "modules": [
    {"quarneId": "ACD_Boost", "utilizationPercentage": 1},
    {"quarneId": "ACD_CabSimZQV", "utilizationPercentage": 4.2},
    {"quarneId": "ACD_ExternalCab", "utilizationPercentage": 4.3},
    {"quarneId": "ACD_FxLoop3", "utilizationPercentage": 0},
    {"quarneId": "ACD_FxLoop3_4", "utilizationPercentage": 0},
    {"quarneId": "ACD_FxLoop4", "utilizationPercentage": 0},
    {"quarneId": "ACD_GuitarSynth", "utilizationPercentage": 36},
    {"quarneId": "ACD_MorrantReverb65Normal", "utilizationPercentage": 10.3},
    {"quarneId": "ACD_MorrantReverb65NormalCabIR", "utilizationPercentage": 14.5},
    {"quarneId": "ACD_MorrantReverb65VibratoCabIRConvRvb", "utilizationPercentage": 32},
    {"quarneId": "ACD_UserIRZQV", "utilizationPercentage": 4.1},
    {"quarneId": "PLOV_Unknown", "utilizationPercentage": 20}
  ]
})";
