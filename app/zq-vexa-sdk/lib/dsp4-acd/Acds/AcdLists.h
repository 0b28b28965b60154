#pragma once

#include <vector>

// The catalogue's listed definitions as the control translator takes them: pointers to constant texts that
// live for the whole process. Filled before main and read-only afterwards. The splitters, mixers and
// effects loops are not listed; the device object adds them itself.

// The 542 unit definitions, in ascending byte order of unit id.
extern const std::vector<const char*> AcdList;
// The 372 control definitions.
extern const std::vector<const char*> CddList;
