#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdDatabase.h"

#include <memory>

namespace zorv {

// The unit catalogue every device object's control translator reads: the built-in control and unit
// definitions together with the split, mix and effects-loop units. Parsed once per process, on first use
// (from any thread), and never changed afterwards; a translator stores its own changes beside it.
std::shared_ptr<const CddAcdDatabase> sharedUnitCatalogue();

} // namespace zorv
