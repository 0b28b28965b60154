#pragma once

#include "footswitches/AbstractFootswitchFunction.h"
#include "shell/NodeId.h"

#include <vector>

// Switches units of the chain on and off together.
class FootswitchOnOffFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(std::vector<NodeId> nodes READ nodes WRITE setNodes NOTIFY nodesChanged)

public:
    explicit FootswitchOnOffFunction(QObject* parent = nullptr);
    FootswitchOnOffFunction(const zorv::FtswOnOffFunction& function, QObject* parent = nullptr);

    // A stored node whose group name names no group cannot be shown and is left out (with a warning); it
    // stays in the held value until the node list is replaced.
    std::vector<NodeId> nodes() const;
    // Every real change is sent, whoever makes it.
    void setNodes(const std::vector<NodeId>& nodes);

    void update(const zorv::FootswitchFunction& value) override;
    using AbstractFootswitchFunction::update;

signals:
    void nodesChanged(std::vector<NodeId> nodes);

private:
    zorv::FtswOnOffFunction& thisOnOffFunction();
    const zorv::FtswOnOffFunction& thisOnOffFunction() const;
};
