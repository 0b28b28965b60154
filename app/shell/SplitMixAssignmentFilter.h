#pragma once

#include "shell/NodesFilter.h"

// Keeps the split and mix points of the graph out of the assignment views.
class SplitMixAssignmentFilter : public NodesFilter
{
    Q_OBJECT
public:
    using NodesFilter::NodesFilter;

    // False for "split1".."split3" and "mix1".."mix3" of the split/mix section only; a guitar or mic node
    // that happens to carry such a name passes.
    bool check(const NodeId& node) const override;
};
