/*
 * Turns messages and plain values into one-line strings, so that a test can compare a whole
 * command with one literal. The small formatters for floats, flags and enums feed the describers
 * of MIDI assignments and commands. The two command describers go through the kinds of preset
 * message in turn and return at the first one present. An empty result marks a message outside
 * their set, so callers can use it as a filter as well as a text.
 */
#pragma once

#include "QuarneMessageZQV.pb.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

// Short text forms of what the bridge sends and reports, for tests that compare them as text.

// A name that survives only an exact UTF-8 round trip.
inline const std::string kUnicodeName = "Ünïcødé Λ \xF0\x9F\x8E\xB8";

// The stream's default format drops trailing zeros, so 0.25f gives "0.25" and 1.0f gives "1"; it
// keeps six significant digits.
inline std::string text(float value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// A scoped enum does not convert to an integer by itself, hence the cast. The text is the
// enumerator's value, so renumbering an enum changes the expected strings.
template <typename Enum>
std::string number(Enum value)
{
    return std::to_string(static_cast<long long>(value));
}

inline std::string flag(bool value)
{
    return value ? "1" : "0";
}

// Channel 3 with program 17 and controller 64 at 127 gives "ch3 pc17 cc64=127".
inline std::string describeMidi(const zorv::OnLoadMidiMessageFunction& m)
{
    return "ch" + std::to_string(m.channel) + " pc" + std::to_string(m.pcValue) + " cc" +
           std::to_string(m.ccNumber) + "=" + std::to_string(m.ccValue);
}

// The JSON is read back into the struct first, so key order and spacing do not affect the text.
// Input that is not JSON makes parse throw.
inline std::string describeMidiJson(const std::string& json)
{
    return describeMidi(nlohmann::json::parse(json).get<zorv::OnLoadMidiMessageFunction>());
}

// The on-load MIDI message as the device's documents carry it.
inline std::string midiJson(const zorv::OnLoadMidiMessageFunction& m)
{
    nlohmann::json value;
    to_json(value, m);
    return value.dump();
}

// "<command> <arguments>" of a current-preset settings, on-load MIDI or effects-loop command sent to the
// device; empty for any other message.
inline std::string describePresetCommand(const QuarneMessageZQV& m)
{
    if (!m.has_presetmessage()) {
        return {};
    }
    const auto& p = m.presetmessage();
    if (p.has_setpresetlevel()) {
        return "level " + text(p.setpresetlevel().presetlevel());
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
        // The brackets keep an empty mode visible, as "impedance []".
        return "impedance [" + p.setpresetinputimpedancemode().presetinputimpedancemode() + "]";
    }
    if (p.has_setpresetfootswitchcoloractive()) {
        return "colorActive " + std::to_string(p.setpresetfootswitchcoloractive().value());
    }
    if (p.has_setpresetfootswitchcolorinactive()) {
        return "colorInactive " + std::to_string(p.setpresetfootswitchcolorinactive().value());
    }
    if (p.has_addonloadmidimsgassignment()) {
        return "midiAdd " + describeMidiJson(p.addonloadmidimsgassignment().onloadmidimsgfuncjson());
    }
    if (p.has_changeonloadmidimsgassignment()) {
        // The index comes before the message: index 1 gives "midiChange 1 ch...".
        return "midiChange " + std::to_string(p.changeonloadmidimsgassignment().messageindex()) + " " +
               describeMidiJson(p.changeonloadmidimsgassignment().messagejson());
    }
    if (p.has_removeonloadmidimsgassignment()) {
        return "midiRemove " + std::to_string(p.removeonloadmidimsgassignment().messageindex());
    }
    if (p.has_setfxloop1bypass()) {
        return "fxLoop1Bypass " + flag(p.setfxloop1bypass().bypass());
    }
    if (p.has_setfxloop2bypass()) {
        return "fxLoop2Bypass " + flag(p.setfxloop2bypass().bypass());
    }
    // A preset message of another kind, such as a scene command, ends here with no text.
    return {};
}

// "<command> <arguments>" of a scene command sent to the device; empty for any other message.
inline std::string describeSceneCommand(const QuarneMessageZQV& m)
{
    if (!m.has_presetmessage()) {
        return {};
    }
    const auto& preset = m.presetmessage();
    if (preset.has_createscene()) {
        // An empty name still leaves "create " with its space, so the result is not taken for
        // another message.
        return "create " + preset.createscene().scenename();
    }
    if (preset.has_createscenefrom()) {
        // Names are not quoted: copying slot 3 under the name "Solo 2" gives "createFrom Solo 2
        // 3".
        return "createFrom " + preset.createscenefrom().scenename() + " " +
               std::to_string(preset.createscenefrom().sceneslot());
    }
    if (preset.has_deletescene()) {
        return "delete " + std::to_string(preset.deletescene().sceneslot());
    }
    if (preset.has_loadscene()) {
        return "load " + std::to_string(preset.loadscene().sceneslot());
    }
    if (preset.has_movescene()) {
        // The old slot comes first, so moving slot 4 to slot 1 gives "move 4 1".
        return "move " + std::to_string(preset.movescene().oldsceneslot()) + " " +
               std::to_string(preset.movescene().newsceneslot());
    }
    if (preset.has_setscenename()) {
        return "name " + std::to_string(preset.setscenename().sceneslot()) + " " +
               preset.setscenename().scenename();
    }
    if (preset.has_setnodesceneedit()) {
        const auto& edit = preset.setnodesceneedit();
        return "node " + edit.groupid() + " " + edit.nodeid() + " " + (edit.sceneeditenable() ? "1" : "0");
    }
    if (preset.has_setfxloop1sceneedit()) {
        return std::string("fxLoop1 ") + (preset.setfxloop1sceneedit().enable() ? "1" : "0");
    }
    if (preset.has_setfxloop2sceneedit()) {
        return std::string("fxLoop2 ") + (preset.setfxloop2sceneedit().enable() ? "1" : "0");
    }
    return {};
}
