#pragma once

#include "Shared/BlockPresetData.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zorv {

// Block presets are equal when everything the device reports of them is equal.
bool operator==(const BlockPresetData& left, const BlockPresetData& right);
bool operator!=(const BlockPresetData& left, const BlockPresetData& right);

} // namespace zorv

// One entry of the block library: a unit with its saved block presets, or one of those presets, or a user
// impulse response in the search results.
struct BlockData
{
    inline static const QString kDualCabinetQuarneId = QStringLiteral("ACD_CabSimZQV");
    inline static const QString kExternalCabinetQuarneId = QStringLiteral("ACD_ExternalCab");

    QString quarneId;
    QString name;
    // Only searched, never compared.
    QStringList tags;
    QString thumbnail;
    QString cabinetThumbnail;
    bool dualCabEnabled = false;
    bool favorite = false;
    // The unit's saved block presets; the device's entry for the unit itself is not among them.
    std::vector<zorv::BlockPresetData> presets;
    // 0 or below stands for the unit itself, k for its k-th block preset.
    int presetIndex = -1;
    // Position of the user impulse response the entry stands for, -1 for none.
    int irFileIndex = -1;

    bool isBasePreset() const;
    bool isDualCabinet() const;
    bool isExternalCabinet() const;
    bool isIR() const;
};

bool operator==(const BlockData& left, const BlockData& right);
bool operator!=(const BlockData& left, const BlockData& right);
