#pragma once

#include "footswitches/FootswitchFunctionsList.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "footswitches/tests/FootswitchTestSupport.h"
#include "looper/LooperManager.h"
#include "looper/tests/ReportingLooperManager.h"
#include "signal-chain/tests/NodeModelFixture.h"

#include <string>
#include <vector>

// The current preset's chain over recording managers, holding the units Drive, Delay and Chorus in the first
// guitar group, each with a "rate" knob, a "mode" list and an on/off switch; its footswitch assignments as
// the device would report them; and the real looper manager over a stand-in of the bridge's looper side.
class ChainFootswitchFixture : public NodeModelFixture
{
protected:
    ChainFootswitchFixture()
    {
        mNodeInfo.displayNames["ACD_Chorus"] = {"Chorus", "CHO"};
        zorv::SignalChain chain;
        chain.type = zorv::TemplateType::GtrSeries;
        chain.guitarGroups.push_back(
            {unitWithBypass("Drive"), unitWithBypass("Delay"), unitWithBypass("Chorus")});
        mChain.onCurrentSignalChainChanged(chain, false);
    }

    static zorv::NodeData unitWithBypass(const std::string& nodeId)
    {
        return {nodeId,
                "ACD_Chorus",
                {knobParameter("rate", 0.5f), switchParameter("bypass", false),
                 listParameter("mode", {"A", "B"}, 0)}};
    }

    static NodeId node(const std::string& id) { return NodeId(id, GuitarGroupId{0}); }

    // Reports the functions of one footswitch address, as the device does after a preset load.
    void assign(unsigned address, const std::vector<zorv::FootswitchFunction>& functions)
    {
        mAssignments.getUnderlying()[address] = functions;
        mChain.assignments()->reset(mAssignments);
    }

    FootswitchFunctionsList* list(unsigned address)
    {
        return qobject_cast<FootswitchFunctionsList*>(
            mChain.assignments()->getFunctionsList(address).value<QObject*>());
    }

    void reportLooper(zorv::LooperState state, zorv::LooperSpeedMode speed = zorv::LooperSpeedMode::Normal)
    {
        zorv::LooperInterface::LooperData data;
        data.state = state;
        data.speed = speed;
        mLooperBridge.report(data);
    }

    zorv::FootswitchAssignments mAssignments;
    ReportingLooperManager mLooperBridge;
    LooperManager mLooper{mLooperBridge};
};

// One function of each kind the footswitch tests use.
inline zorv::FtswOnOffFunction onOffFunction(const std::vector<std::string>& nodes, bool active = false,
                                             zorv::LinkGroup link = zorv::LinkGroup::None)
{
    zorv::FtswOnOffFunction function;
    for (const std::string& id : nodes) {
        function.nodes.push_back({"G1", id});
    }
    function.isActive = active;
    function.linkGroup = link;
    return function;
}

inline zorv::FtswLooperFunction looperFunction(zorv::FtswLooperType type)
{
    zorv::FtswLooperFunction function;
    function.looperType = type;
    return function;
}

inline zorv::FtswParameterChangeFunction rateChange(const std::string& node, float active, float inactive)
{
    zorv::FtswParameterChangeFunction function;
    function.groupId = "G1";
    function.nodeId = node;
    function.parameterId = "rate";
    function.valueA = active;
    function.valueB = inactive;
    return function;
}
