#pragma once

#include "shell/NodeId.h"

#include <string>

// What the assignment filter asks of a node's parameter model: which of the node's parameters only set up
// its cabinets or its impulse-response filter, and so are no reason on their own to assign the node.
class INodeParameterKinds
{
public:
    virtual ~INodeParameterKinds() = default;

    // A settings parameter of the node's first or second cabinet (amps with a cabinet, stand-alone cabinets).
    virtual bool isCabinetSettingsParameter(const std::string& parameterId) const = 0;
    // An impulse-response filter parameter of an impulse-response or external-cabinet node.
    virtual bool isIRParameter(const std::string& parameterId) const = 0;
};

// The signal-chain model as the assignment filter sees it.
class INodeParameterKindsProvider
{
public:
    virtual ~INodeParameterKindsProvider() = default;

    // The parameter model of a node the chain model holds; null while it holds no model for the node.
    virtual const INodeParameterKinds* parameterKindsForNode(const NodeId& node) const = 0;
};
