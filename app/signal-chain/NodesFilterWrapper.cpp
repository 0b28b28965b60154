/*
 * Reverses the wrapped filter's verdict for listed nodes, and announces its own settings only when
 * they really change.
 */
#include "signal-chain/NodesFilterWrapper.h"

#include <algorithm>

namespace {

bool holds(const std::vector<NodeId>& nodes, const NodeId& node)
{
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

} // namespace

bool NodesFilterWrapper::check(const NodeId& node) const
{
    if (mFilter.isNull()) {
        return true;
    }
    // Each list counts on one side of the verdict only. If the wrapped filter accepts A and
    // refuses B, an include list with A refuses A and an exclude list with B lets B pass; swapped,
    // the lists would change nothing.
    if (mFilter->check(node)) {
        return !holds(mInclude, node);
    }
    return holds(mExclude, node);
}

NodesFilter* NodesFilterWrapper::getFilter() const
{
    return mFilter.data();
}

void NodesFilterWrapper::setFilter(NodesFilter* filter)
{
    if (mFilter.data() == filter) {
        return;
    }
    mFilter = filter;
    emit filterChanged(filter);
}

std::vector<NodeId> NodesFilterWrapper::getExclude() const
{
    return mExclude;
}

void NodesFilterWrapper::setExclude(const std::vector<NodeId>& nodes)
{
    // The order counts too: the same nodes listed differently are stored and announced as a
    // change.
    if (mExclude == nodes) {
        return;
    }
    mExclude = nodes;
    emit excludeChanged(mExclude);
}

std::vector<NodeId> NodesFilterWrapper::getInclude() const
{
    return mInclude;
}

void NodesFilterWrapper::setInclude(const std::vector<NodeId>& nodes)
{
    if (mInclude == nodes) {
        return;
    }
    mInclude = nodes;
    emit includeChanged(mInclude);
}
