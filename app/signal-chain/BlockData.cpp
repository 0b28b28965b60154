#include "signal-chain/BlockData.h"

#include "library/UserIRs.h"

namespace zorv {

bool operator==(const BlockPresetData& left, const BlockPresetData& right)
{
    return left.name == right.name && left.dualCabsEnabled == right.dualCabsEnabled &&
           left.favorite == right.favorite && left.cab1Id == right.cab1Id && left.cab2Id == right.cab2Id;
}

bool operator!=(const BlockPresetData& left, const BlockPresetData& right)
{
    return !(left == right);
}

} // namespace zorv

bool BlockData::isBasePreset() const
{
    return presetIndex <= 0;
}

bool BlockData::isDualCabinet() const
{
    return quarneId == kDualCabinetQuarneId;
}

bool BlockData::isExternalCabinet() const
{
    return quarneId == kExternalCabinetQuarneId;
}

bool BlockData::isIR() const
{
    return quarneId == UserIRs::kQuarneId;
}

bool operator==(const BlockData& left, const BlockData& right)
{
    return left.quarneId == right.quarneId && left.name == right.name && left.thumbnail == right.thumbnail &&
           left.cabinetThumbnail == right.cabinetThumbnail && left.presets == right.presets &&
           left.favorite == right.favorite && left.dualCabEnabled == right.dualCabEnabled &&
           left.presetIndex == right.presetIndex && left.irFileIndex == right.irFileIndex;
}

bool operator!=(const BlockData& left, const BlockData& right)
{
    return !(left == right);
}
