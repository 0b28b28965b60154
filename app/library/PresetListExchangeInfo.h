#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

// One row of a preset list as the lists hand it to the rest of the application: a preset, or one scene of
// a preset shown under it.
struct PresetListExchangeInfo
{
    // The row's identity for the views; a scene row copies its preset's.
    QString id;
    // The preset's name, or in a scene row the scene's.
    QString name;
    // The device slot holds no preset.
    bool isEmpty = false;
    // Position among the preset rows, 0-based; -1 in scene rows.
    int32_t listIndex = 0;
    // The number by which the device names the preset within its list (a favourite's user slot).
    int32_t displayIndex = 0;
    // The preset's scene names by scene slot; always empty in scene rows.
    std::vector<QString> scenes;
    // 8 marks a preset row; a scene row holds its scene's slot, 0 to 7.
    int32_t sceneSlot = 8;
    uint32_t activeColor = 0;
    uint32_t inactiveColor = 0;
    bool scenesRevealed = false;

    bool isPresetRow() const { return sceneSlot == 8; }
};

inline bool operator==(const PresetListExchangeInfo& left, const PresetListExchangeInfo& right)
{
    return left.id == right.id && left.name == right.name && left.isEmpty == right.isEmpty &&
           left.listIndex == right.listIndex && left.displayIndex == right.displayIndex &&
           left.scenes == right.scenes && left.sceneSlot == right.sceneSlot &&
           left.activeColor == right.activeColor && left.inactiveColor == right.inactiveColor &&
           left.scenesRevealed == right.scenesRevealed;
}

inline bool operator!=(const PresetListExchangeInfo& left, const PresetListExchangeInfo& right)
{
    return !(left == right);
}

Q_DECLARE_METATYPE(PresetListExchangeInfo)
Q_DECLARE_METATYPE(QList<PresetListExchangeInfo>)
