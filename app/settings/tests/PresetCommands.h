/*
 * Turns preset messages into short texts, so that tests can compare commands as strings instead of
 * protobuf fields. The presence checks run in turn and the first command found decides the text;
 * those that carry an on-load MIDI message as JSON have it parsed and formatted by the shared MIDI
 * helper. An empty result also serves the tests as a filter for messages that are not preset
 * commands. The last function goes the other way and builds the JSON that device reports carry.
 */
#pragma once

#include "QuarneMessageZQV.pb.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

// The current preset's settings and on-load MIDI commands that reach the device, in a short text form:
// "<command> <arguments>"; empty for any other message.
inline std::string describeMidi(const zorv::OnLoadMidiMessageFunction& m)
{
    // For example, Message{3, 0, 128, 0} reads "ch3 pc0 cc128=0".
    return "ch" + std::to_string(m.channel) + " pc" + std::to_string(m.pcValue) + " cc" +
           std::to_string(m.ccNumber) + "=" + std::to_string(m.ccValue);
}

inline std::string describePresetCommand(const QuarneMessageZQV& m)
{
    if (!m.has_presetmessage()) {
        return {};
    }
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    // Going through the struct makes the text independent of key order and spacing in the JSON.
    // Malformed JSON throws out of parse.
    const auto midi = [](const std::string& json) {
        return describeMidi(nlohmann::json::parse(json).get<zorv::OnLoadMidiMessageFunction>());
    };
    const auto& p = m.presetmessage();
    if (p.has_setpresetlevel()) {
        // A stream drops trailing zeros, so 0.5 reads "0.5" where std::to_string would give
        // "0.500000".
        std::ostringstream level;
        level << p.setpresetlevel().presetlevel();
        return "level " + level.str();
    }
    if (p.has_setpresetspillover()) {
        return "spillover " + flag(p.setpresetspillover().isactive());
    }
    if (p.has_setampcontrol1()) {
        return "amp1 " + flag(p.setampcontrol1().isactive());
    }
    if (p.has_setampcontrol2()) {
        return "amp2 " + flag(p.setampcontrol2().isactive());
    }
    if (p.has_setsceneampcontrol1()) {
        return "sceneAmp1 " + flag(p.setsceneampcontrol1().isactive());
    }
    if (p.has_setsceneampcontrol2()) {
        return "sceneAmp2 " + flag(p.setsceneampcontrol2().isactive());
    }
    if (p.has_setpresetinputimpedancemode()) {
        // The brackets keep an empty mode visible, as "[]".
        return "impedance [" + p.setpresetinputimpedancemode().presetinputimpedancemode() + "]";
    }
    if (p.has_setpresetfootswitchcoloractive()) {
        return "colorActive " + std::to_string(p.setpresetfootswitchcoloractive().value());
    }
    if (p.has_setpresetfootswitchcolorinactive()) {
        return "colorInactive " + std::to_string(p.setpresetfootswitchcolorinactive().value());
    }
    if (p.has_addonloadmidimsgassignment()) {
        return "midiAdd " + midi(p.addonloadmidimsgassignment().onloadmidimsgfuncjson());
    }
    if (p.has_changeonloadmidimsgassignment()) {
        return "midiChange " + std::to_string(p.changeonloadmidimsgassignment().messageindex()) + " " +
               midi(p.changeonloadmidimsgassignment().messagejson());
    }
    if (p.has_removeonloadmidimsgassignment()) {
        return "midiRemove " + std::to_string(p.removeonloadmidimsgassignment().messageindex());
    }
    return {};
}

inline std::string midiJson(const zorv::OnLoadMidiMessageFunction& m)
{
    nlohmann::json value;
    to_json(value, m);
    return value.dump();
}
