#include "signal-chain/BlockDataBuilder.h"

#include "device-bridge/INodeInfoProvider.h"
#include "signal-chain/AssetsProvider.h"

BlockDataBuilder::BlockDataBuilder(const AssetsProvider* assets, const INodeInfoProvider* nodeInfo)
    : assets(assets), nodeInfo(nodeInfo)
{
}

BlockData BlockDataBuilder::createInstance(const QString& quarneId) const
{
    const zorv::DisplayNames names = nodeInfo->getDisplayNames(quarneId.toStdString());
    const QString defaultCabinet = assets->defaultCabinet(quarneId);

    BlockData block;
    block.quarneId = quarneId;
    block.name = QString::fromStdString(names.name32);
    block.tags = assets->tags(quarneId);
    block.thumbnail = block.isExternalCabinet() ? AssetsProvider::kExternalCabinetStaticImagePath
                                                : assets->staticNodeImagePathOrPlaceholderPath(quarneId);
    block.cabinetThumbnail = assets->staticNodeImagePathOrPlaceholderPath(defaultCabinet);
    if (block.name.isEmpty()) {
        block.name = INodeInfoProvider::kFallbackDisplayName;
    }
    return block;
}

BlockData BlockDataBuilder::createDualCabInstance()
{
    BlockData block;
    block.quarneId = BlockData::kDualCabinetQuarneId;
    block.name = kDualCabinetName;
    block.thumbnail = AssetsProvider::kDualCabinetStaticImagePath;
    block.dualCabEnabled = true;
    return block;
}
