#pragma once

#include "device-bridge/LoadedPresetInfo.h"
#include "library/PresetListExchangeInfo.h"
#include "library/PresetsModel.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A preset row as the lists build it from the device: display index k at list index k - 1.
inline PresetListExchangeInfo presetRow(const QString& name, int displayIndex,
                                        std::vector<QString> scenes = {})
{
    PresetListExchangeInfo info;
    info.id = QStringLiteral("id-") + name;
    info.name = name;
    info.listIndex = displayIndex - 1;
    info.displayIndex = displayIndex;
    info.scenes = std::move(scenes);
    return info;
}

// Presets "P1" to "Pn" at display indices 1 to n.
inline QList<PresetListExchangeInfo> numberedPresets(int count)
{
    QList<PresetListExchangeInfo> presets;
    for (int k = 1; k <= count; ++k) {
        presets.append(presetRow(QStringLiteral("P%1").arg(k), k));
    }
    return presets;
}

// The rows as text: "P2 1/2" for a preset at list index 1, display index 2, and "  S0 2" for a scene row of
// slot 0 under a preset of display index 2 (the scene's name first).
inline std::vector<std::string> shape(const PresetsModel& model)
{
    std::vector<std::string> rows;
    for (const PresetListExchangeInfo& row : model.rows()) {
        if (row.isPresetRow()) {
            rows.push_back(row.name.toStdString() + " " + std::to_string(row.listIndex) + "/" +
                           std::to_string(row.displayIndex));
        } else {
            rows.push_back("  " + row.name.toStdString() + " " + std::to_string(row.sceneSlot) + " " +
                           std::to_string(row.displayIndex) + (row.listIndex == -1 ? "" : " listIndex!"));
        }
    }
    return rows;
}

// Preset rows numbered 0, 1, 2 ... from the top, scene rows only under the one revealed preset, in slot
// order, carrying its display index and list index -1.
inline void expectConsistent(const PresetsModel& model)
{
    int listIndex = 0;
    int revealed = 0;
    const PresetListExchangeInfo* owner = nullptr;
    int nextSlot = 0;
    for (const PresetListExchangeInfo& row : model.rows()) {
        if (row.isPresetRow()) {
            EXPECT_EQ(row.listIndex, listIndex++) << row.name.toStdString();
            owner = row.scenesRevealed ? &row : nullptr;
            revealed += row.scenesRevealed ? 1 : 0;
            nextSlot = 0;
            continue;
        }
        ASSERT_NE(owner, nullptr) << "scene row " << row.name.toStdString() << " under a hidden preset";
        EXPECT_EQ(row.listIndex, -1);
        EXPECT_EQ(row.sceneSlot, nextSlot++);
        EXPECT_EQ(row.displayIndex, owner->displayIndex);
    }
    EXPECT_LE(revealed, 1);
}

// A load as the device reports it (sync), or as the application announces a selection itself (partially).
inline LoadedPresetInfo loaded(zorv::TabType tab, uint32_t slot, bool partially = false)
{
    LoadedPresetInfo info;
    info.tab = tab;
    info.presetSlot = slot;
    info.partially = partially;
    info.sync = !partially;
    return info;
}
