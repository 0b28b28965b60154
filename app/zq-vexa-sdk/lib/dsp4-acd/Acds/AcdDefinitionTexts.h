#pragma once

#include <cstddef>
#include <string_view>

// The unit catalogue as the device SDK embeds it: one unit definition per unit model, a control definition
// for the models the editor shows, and the processor budget document. Every text is constant, NUL-terminated
// UTF-8 JSON that lives for the whole process; the tables are constant-initialised, so they may be read from
// static initialisers of other sources.

namespace zorv {

struct AcdDefinitionText
{
    const char* quarneId;
    const char* text;
};

// A unit model that the device object adds after it has built the control translator, with both texts.
struct AcdCddTextPair
{
    const char* quarneId;
    const char* cddText;
    const char* acdText;
};

inline constexpr std::size_t kListedAcdTextCount = 542;
inline constexpr std::size_t kListedCddTextCount = 372;
inline constexpr std::size_t kBuiltInDefinitionPairCount = 9;

// The unit definitions of the catalogue list, in ascending byte order of unit id (the source of AcdList).
extern const AcdDefinitionText kListedAcdTexts[kListedAcdTextCount];
// The control definitions of the catalogue list, in ascending byte order of unit id (the source of CddList).
extern const AcdDefinitionText kListedCddTexts[kListedCddTextCount];
// The splitters, mixers and effects loops, in the order in which the device object adds them.
extern const AcdCddTextPair kBuiltInDefinitionPairs[kBuiltInDefinitionPairCount];
// The processor budget document of this product (the text behind PU_ZQ_PRO).
extern const char kProcessorBudgetText[];

// The unit definition of any of the 551 unit models, listed or built in; nullptr for an unknown id.
const char* acdDefinitionText(std::string_view quarneId);
// The control definition of any of the 381 unit models that have one; nullptr otherwise.
const char* cddDefinitionText(std::string_view quarneId);
// kProcessorBudgetText.
const char* processorBudgetText();

} // namespace zorv
