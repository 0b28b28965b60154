#pragma once

#include <QString>

#include <string>

// The block categories of the block library.
enum class NodeCategory
{
    ComboAmps = 0,
    HalfStacks = 1,
    BassAmps = 2,
    AmpHeads = 3,
    Vexabox = 4,
    Modulation = 5,
    Delay = 6,
    Reverb = 7,
    Dynamics = 8,
    Eq = 9,
    Filter = 10,
    Pitch = 11,
    Synth = 12,
    Cabinets = 13,
    ImpulseResponse = 14,
    FxLoops = 15,
    TwoInOneOut = 16,
    OneInTwoOut = 17,
    Unknown = 18,
};

// The text the block library shows for a category; a value outside 0..18 throws std::out_of_range.
QString NodeCategoryToString(NodeCategory category);

// The category of a category word of the device's product profile, matched exactly and case-sensitively.
// A word without a category is logged and gives Unknown; never throws.
NodeCategory nodeCategoryFromSdkString(const std::string& text);
