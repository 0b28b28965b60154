/*
 * Answers node queries from public maps that a test fills directly. Lookups read those maps at
 * call time, so a test can change the offered units or names between calls.
 */
#pragma once

#include "device-bridge/INodeInfoProvider.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Stands in for the connected device: the units it offers and their display names. Units without names
// answer empty names, as without a device.
class FakeNodeInfoProvider : public INodeInfoProvider
{
public:
    const std::map<NodeCategory, std::vector<std::string>>& getAvailableNodeTypes() const override
    {
        return availableNodeTypes;
    }

    NodeCategory categoryForQuarneId(const std::string& quarneId) const override
    {
        for (const auto& [category, quarneIds] : availableNodeTypes) {
            for (const std::string& candidate : quarneIds) {
                if (candidate == quarneId) {
                    return category;
                }
            }
        }
        // An id that no category lists ends in an exception, so a test must list its units before
        // asking for their category.
        throw std::runtime_error("Could not find category for node: " + quarneId);
    }

    zorv::DisplayNames getDisplayNames(const std::string& quarneId) const override
    {
        // Recorded before the lookup, so ids without names are noted too, and asking twice leaves
        // two entries.
        askedForNames.push_back(quarneId);
        const auto found = displayNames.find(quarneId);
        return found == displayNames.end() ? zorv::DisplayNames{} : found->second;
    }

    std::map<NodeCategory, std::vector<std::string>> availableNodeTypes;
    std::map<std::string, zorv::DisplayNames> displayNames;
    // Mutable because the const getDisplayNames appends to it.
    mutable std::vector<std::string> askedForNames;
};
