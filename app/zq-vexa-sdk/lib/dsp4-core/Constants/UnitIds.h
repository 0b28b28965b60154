#pragma once

#include <string>

// Catalogue unit ids that the node, block and category models compare with.
inline const std::string kUnknownUnitId = "PLOV_Unknown"; // stands for a unit this program does not know
inline const std::string kExternalCabUnitId = "ACD_ExternalCab";
inline const std::string kCabSimUnitId = "ACD_CabSimZQV";
