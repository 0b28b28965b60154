#pragma once

#include "footswitches/AbstractFootswitchFunction.h"
#include "shell/NodeId.h"

#include <QStringList>

#include <vector>

// Switches units of the chain on and off together.
class FootswitchOnOffFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(std::vector<NodeId> nodes READ nodes WRITE setNodes NOTIFY nodesChanged)
    Q_PROPERTY(QStringList nodeTexts READ nodeTexts NOTIFY nodesChanged)

public:
    explicit FootswitchOnOffFunction(QObject* parent = nullptr);
    FootswitchOnOffFunction(const zorv::FtswOnOffFunction& function, QObject* parent = nullptr);

    // A stored node whose group name names no group cannot be shown and is left out (with a warning); it
    // stays in the held value until the node list is replaced.
    std::vector<NodeId> nodes() const;
    // Every real change is sent, whoever makes it.
    void setNodes(const std::vector<NodeId>& nodes);
    // The shown nodes in their printed form, which the views compare with a block's own.
    QStringList nodeTexts() const;
    // Puts the node at the end of the shown nodes or takes it out of them, and sends the new list; a node
    // already in (or already out) changes nothing.
    Q_INVOKABLE void setNodeIncluded(const NodeId& node, bool included);

    void update(const zorv::FootswitchFunction& value) override;
    using AbstractFootswitchFunction::update;

signals:
    void nodesChanged(std::vector<NodeId> nodes);

private:
    zorv::FtswOnOffFunction& thisOnOffFunction();
    const zorv::FtswOnOffFunction& thisOnOffFunction() const;
};
