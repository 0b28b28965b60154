#include "shell/SplitMixAssignmentFilter.h"

#include <unordered_set>

bool SplitMixAssignmentFilter::check(const NodeId& node) const
{
    static const std::unordered_set<NodeId> kSplitMixPoints = {
        NodeId{"mix1", SplitMixGroupId{0}},   NodeId{"mix2", SplitMixGroupId{0}},
        NodeId{"mix3", SplitMixGroupId{0}},   NodeId{"split1", SplitMixGroupId{0}},
        NodeId{"split2", SplitMixGroupId{0}}, NodeId{"split3", SplitMixGroupId{0}},
    };
    return kSplitMixPoints.count(node) == 0;
}
