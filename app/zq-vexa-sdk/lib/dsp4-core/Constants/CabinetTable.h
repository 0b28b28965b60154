#pragma once

#include <string>
#include <vector>

// One cabinet impulse response of the device.
struct CabinetEntry
{
    std::string id;        // used in unit parameters and presets
    std::string longName;  // the full name shown
    std::string shortName; // shown where space is small; not unique
};

// The device's 62 cabinets in display order. Built before main and read-only afterwards.
extern const std::vector<CabinetEntry> kCabinetTable;
