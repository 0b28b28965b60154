#pragma once

#include "Shared/ColorTypes.h"

#include <cstdint>
#include <string>

namespace zorv {

// The texts that name a node of the current preset, one of its unit's parameters, and a unit.
using NodeId = std::string;
using ParameterId = std::string;
using QuarneId = std::string;

// The browsing tab a preset is loaded from.
enum class TabType : uint32_t
{
    NotSet = 0,
    UserPresets = 1,
    FavoritePresets = 2,
    CloudPresets = 3,
    FactoryPresets = 4,
    Songs = 5,
    Setlists = 6,
};

// Which preset list a request or report is about.
enum class PresetListType : uint32_t
{
    NotSet = 0,
    UserPresets = 1,
    FavoritePresets = 2,
    CloudPresets = 3,
    FactoryPresets = 4,
};

// What an output state refers to.
enum class OutputType : uint32_t
{
    InstrumentOutput = 0,
    ComboOutput = 1,
    USB12Input = 2,
};

// Which outputs one signal source of the current preset feeds. The preset stores the three flags under
// "headphones", "out1" and "out2".
struct OutputAssign
{
    bool headphones = false;
    bool out1 = false;
    bool out2 = false;
};

// A node group of the current preset's graph: the split and mix points, the guitar groups and the mic
// groups. Messages carry it as its text ("SplitMix", "G1" to "G7", "M1" to "M4").
enum class GroupId : uint32_t
{
    SplitMix = 0,
    G1 = 1,
    G2 = 2,
    G3 = 3,
    G4 = 4,
    G5 = 5,
    G6 = 6,
    G7 = 7,
    M1 = 8,
    M2 = 9,
    M3 = 10,
    M4 = 11,
};

// Why the device refused or failed a preset command. Codes without a name of their own are reported by the
// device but have no known cause.
enum class PresetError : uint32_t
{
    AddCloudPresetFailed = 1,
    AddFavoritePresetFailed = 2,
    ChangeParameterFailed = 3,
    ClearUserPresetFailed = 4,
    InsertNodeFailed = 5,
    LoadPresetFailed = 6,
    MoveFavoritePresetFailed = 7,
    MoveNodeFailed = 8,
    MoveUserPresetFailed = 9,
    RemoveCloudPresetFailed = 10,
    RemoveFavoritePresetFailed = 11,
    RemoveNodeFailed = 12,
    RenameCurrentPresetFailed = 13,
    ReplaceNodeFailed = 14,
    SaveCurrentPresetFailed = 15,
    SwitchTemplateFailed = 16,
    Error17 = 17,
    Error18 = 18,
    Error19 = 19,
    Error20 = 20,
    Error21 = 21,
    AddOnLoadMidiMsgAssignmentFailed = 22,
    RemoveOnLoadMidiMsgAssignmentFailed = 23,
    ChangeOnLoadMidiMsgAssignmentFailed = 24,
    ImportPresetFailed = 25,
    PresetLimitReached = 26,
    Error27 = 27,
    Error28 = 28,
};

// One row of a preset list as the device stores it. The list messages carry only the slot, the name and
// the two colours; the rest is the storage's own bookkeeping.
struct PresetListEntry
{
    int id = 0;
    int slot = 0;
    std::string displayName = "Empty";
    int createdAt = 0;
    bool isEmpty = true;
    RgbColor activeColor = RgbColor::NotSet;
    RgbColor inactiveColor = RgbColor::NotSet;
    bool isFavorite = false;
};

// One row of the favourites list: which user preset sits at which favourite position.
struct FavoriteListEntry
{
    int id = 0;
    int presetId = 0;
    int favoriteSlot = 0;
    int presetSlot = 0;
    std::string displayName = "Empty";
};

} // namespace zorv
