#pragma once

#include "Shared/PresetTypes.h"
#include "shell/NodeId.h"

#include <string>

class AssetsProvider;
class INodeInfoProvider;

// The node a parameters model describes. The model keeps one and lends it to its parameter objects by
// pointer, so that a node that gets a new id is seen with it by every parameter at once.
struct IdentificationData
{
    NodeId nodeId;
    zorv::QuarneId quarneId;
};

// What every parameter object is built from, besides its control data. The pointers are lent: the model
// that fills the record keeps all three alive longer than the parameter objects.
struct ParameterServiceData
{
    const IdentificationData* identificationData = nullptr;
    const AssetsProvider* assetsProvider = nullptr;
    INodeInfoProvider* nodeInfoProvider = nullptr;
    zorv::ParameterId parameterId;
    // The unit has no artwork of its own: the placeholder block's stands in.
    bool placeholder = false;
};
