#pragma once

#include "signal-chain/BlockData.h"

#include <QString>

class AssetsProvider;
class INodeInfoProvider;

// Makes block-library entries from unit ids, the device's display names and the assets metadata. Neither
// source is owned; both must outlive the builder.
struct BlockDataBuilder
{
    inline static const QString kDualCabinetName = QStringLiteral("Dual Cabs");

    BlockDataBuilder(const AssetsProvider* assets, const INodeInfoProvider* nodeInfo);

    // The unit itself, without block presets; a unit without a display name (no device) is shown as "?".
    BlockData createInstance(const QString& quarneId) const;
    // The library's entry for a cabinet block that carries two cabinets.
    static BlockData createDualCabInstance();

    const AssetsProvider* assets = nullptr;
    const INodeInfoProvider* nodeInfo = nullptr;
};
