#pragma once

#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"

#include "Connection/CalvexVexa.h"

#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace assignment_test {

using Strings = std::vector<std::string>;

constexpr int kTimeoutMs = 20000;

// "<func>[<group>:<node>,...]", with " cc<n>" for MIDI functions and " '<label>'" for a custom label: the
// fields the assignment code reads or must leave alone.
inline std::string describeFunction(const nlohmann::json& json)
{
    std::string out = json.value("func", std::string("?"));
    std::vector<std::string> nodes;
    if (const auto list = json.find("nodes"); list != json.end() && list->is_array()) {
        for (const auto& node : *list) {
            nodes.push_back(node.value("groupId", std::string()) + ":" + node.value("nodeId", std::string()));
        }
    } else if (json.contains("nodeId")) {
        nodes.push_back(json.value("groupId", std::string()) + ":" + json.value("nodeId", std::string()));
    }
    if (!nodes.empty()) {
        out += "[";
        for (size_t i = 0; i < nodes.size(); ++i) {
            out += (i ? "," : "") + nodes[i];
        }
        out += "]";
    }
    if (json.contains("cc")) {
        out += " cc" + json["cc"].dump();
    }
    if (const std::string label = json.value("customLabel", std::string()); !label.empty()) {
        out += " '" + label + "'";
    }
    return out;
}

template <typename Function>
std::string describe(const Function& function)
{
    nlohmann::json json;
    to_json(json, function);
    return describeFunction(json);
}

// One line per assignment request that reached the device; empty for any other message.
inline std::string describeRequest(const QuarneMessageZQV& m)
{
    if (!m.has_presetmessage()) {
        return {};
    }
    const PresetMessage& p = m.presetmessage();
    const auto function = [](const std::string& text) {
        return describeFunction(nlohmann::json::parse(text));
    };
    if (p.has_setfootswitchassignment()) {
        const auto& r = p.setfootswitchassignment();
        return "set " + std::to_string(r.footswitchaddress()) + "," + std::to_string(r.functionindex()) +
               " " + function(r.functionjson()) + (r.swap() ? " swap" : "");
    }
    if (p.has_clearfootswitchassignment()) {
        const auto& r = p.clearfootswitchassignment();
        return "clear " + std::to_string(r.footswitchaddress()) + "," + std::to_string(r.functionindex());
    }
    if (p.has_addexppedalassignment()) {
        const auto& r = p.addexppedalassignment();
        return "add " + std::to_string(r.exppedaltypeenum()) + " " + function(r.exppedalfuncjson());
    }
    if (p.has_changeexppedalassignment()) {
        const auto& r = p.changeexppedalassignment();
        return "change " + std::to_string(r.exppedaltypeenum()) + "," + std::to_string(r.functionindex()) +
               " " + function(r.functionjson());
    }
    if (p.has_removeexppedalassignment()) {
        const auto& r = p.removeexppedalassignment();
        return "remove " + std::to_string(r.exppedaltypeenum()) + "," + std::to_string(r.functionindex());
    }
    return {};
}

inline zorv::FtswOnOffFunction onOff(std::vector<zorv::FtswOnOffFunction::UniqueId> nodes,
                                     const std::string& label = {})
{
    zorv::FtswOnOffFunction function;
    function.nodes = std::move(nodes);
    function.customLabel = label;
    return function;
}

inline zorv::FtswMidiFunction midi(uint32_t cc)
{
    zorv::FtswMidiFunction function;
    function.cc = cc;
    return function;
}

inline zorv::FtswParameterChangeFunction ftswParam(const std::string& group, const std::string& node)
{
    zorv::FtswParameterChangeFunction function;
    function.groupId = group;
    function.nodeId = node;
    function.parameterId = "gain";
    return function;
}

inline zorv::ExpOnOffFunction expOnOff(const std::string& group, const std::string& node)
{
    zorv::ExpOnOffFunction function;
    function.groupId = group;
    function.nodeId = node;
    return function;
}

inline zorv::ExpParamFunction expParam(const std::string& group, const std::string& node)
{
    zorv::ExpParamFunction function;
    function.groupId = group;
    function.nodeId = node;
    function.paramId = "gain";
    return function;
}

inline zorv::ExpMidiFunction expMidi(int32_t cc)
{
    zorv::ExpMidiFunction function;
    function.cc = cc;
    return function;
}

// An assignment adapter over the SDK's simulated device. The test fires the preset facade's signals as the
// device worker would, and the tap shows what reaches the device.
class AssignmentAdapterFixture : public ::testing::Test
{
protected:
    AssignmentAdapterFixture()
    {
        sdk = tap.makeSdk();
        device = SimulatedDeviceTap::connectSdk(*sdk);
        // The device's own answers to the initial sync (its preset's assignments among them) come first,
        // so that none lands in the middle of a test's scripted reports.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return device != nullptr && device->getIsSynced(); }, kTimeoutMs));
    }

    ~AssignmentAdapterFixture() override { adapter.setDevice(nullptr); }

    zorv::PresetInterface& facade() { return device->mPresetInterface; }

    // The assignment requests that reached the device since the last call. A marker request goes last
    // through the device's one command queue, so every request made before it has arrived once it has.
    Strings takeRequests() { return requestLog.take(facade(), kTimeoutMs); }

    SimulatedDeviceTap tap;
    std::unique_ptr<zorv::ConnectionManager> sdk;
    zorv::CalvexVexa* device = nullptr;
    ExpFtswAssignmentOperationsAdapter adapter;
    RequestLog requestLog{tap, describeRequest};
};

} // namespace assignment_test
