#pragma once

#include <string>

// The "info" object of a graph document.
struct PresetInfoItem
{
    std::string displayName;
    std::string preset_id;
    std::string author;
    std::string source_id;
    long long timestamp = 0;
    long long created_at = 0;
    std::string product_id;
    bool is_factory_default = false;
    long long bpm = 120;
};

// The header members of a graph document as last loaded; written back unchanged.
struct PresetHeader
{
    std::string nodeType;
    std::string nodeId;
    std::string version;
    int numInputs = 0;
    int numOutputs = 0;
};
