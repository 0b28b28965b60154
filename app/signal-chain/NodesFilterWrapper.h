#pragma once

#include "shell/NodeId.h"
#include "shell/NodesFilter.h"

#include <QPointer>

#include <vector>

// A view's own correction of another filter: some nodes pass although the wrapped filter refuses them
// (`exclude`, exempt from its refusal), others are refused although it accepts them (`include`, added to
// its refusals). Without a wrapped filter every node passes.
class NodesFilterWrapper : public NodesFilter
{
    Q_OBJECT
    Q_PROPERTY(NodesFilter* filter READ getFilter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(std::vector<NodeId> exclude READ getExclude WRITE setExclude NOTIFY excludeChanged)
    Q_PROPERTY(std::vector<NodeId> include READ getInclude WRITE setInclude NOTIFY includeChanged)

public:
    using NodesFilter::NodesFilter;

    bool check(const NodeId& node) const override;

    // Not owned; reads as null once the wrapped filter is destroyed.
    NodesFilter* getFilter() const;
    void setFilter(NodesFilter* filter);

    std::vector<NodeId> getExclude() const;
    void setExclude(const std::vector<NodeId>& nodes);

    std::vector<NodeId> getInclude() const;
    void setInclude(const std::vector<NodeId>& nodes);

signals:
    // Only the wrapper's own settings are announced, not changes of the wrapped filter's verdicts.
    void filterChanged(NodesFilter* filter);
    void excludeChanged(std::vector<NodeId> nodes);
    void includeChanged(std::vector<NodeId> nodes);

private:
    QPointer<NodesFilter> mFilter;
    std::vector<NodeId> mExclude;
    std::vector<NodeId> mInclude;
};
