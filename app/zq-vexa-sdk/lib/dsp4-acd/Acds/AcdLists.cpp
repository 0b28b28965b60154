#include "dsp4-acd/Acds/AcdLists.h"

#include "dsp4-acd/Acds/AcdDefinitionTexts.h"

#include <cstddef>

namespace {

// The catalogue tables are constant-initialised, so reading them here does not depend on the order in
// which static initialisers of different sources run.
template <std::size_t Count>
std::vector<const char*> textsOf(const zorv::AcdDefinitionText (&table)[Count])
{
    std::vector<const char*> texts;
    texts.reserve(Count);
    for (const zorv::AcdDefinitionText& entry : table) {
        texts.push_back(entry.text);
    }
    return texts;
}

} // namespace

const std::vector<const char*> AcdList = textsOf(zorv::kListedAcdTexts);
const std::vector<const char*> CddList = textsOf(zorv::kListedCddTexts);
