#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "shell/NodeCategory.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

// What the block library and the signal-chain models ask about the units the connected device offers.
class INodeInfoProvider
{
public:
    // Shown where a unit has no display name.
    inline static const QString kFallbackDisplayName = QStringLiteral("?");

    virtual ~INodeInfoProvider() = default;

    // The device's unit ids by category, in the order its product profile lists them. After a
    // disconnection it still describes the last device.
    virtual const std::map<NodeCategory, std::vector<std::string>>& getAvailableNodeTypes() const = 0;
    // Throws std::runtime_error for a unit id that no category lists.
    virtual NodeCategory categoryForQuarneId(const std::string& quarneId) const = 0;
    // Empty names without a device.
    virtual zorv::DisplayNames getDisplayNames(const std::string& quarneId) const = 0;
};
