/*
 * Translates block categories in two independent directions: from an enumerator to the text shown
 * to the user, and from a device profile word to an enumerator. Each function owns a constant
 * table built on its first call, and the two share no state. A profile word reaches the screen by
 * passing through both, so "dynamicRange" becomes Dynamics and then "Dynamics".
 */
#include "shell/NodeCategory.h"

#include "log/Logger.h"

#include <map>
#include <unordered_map>

QString NodeCategoryToString(NodeCategory category)
{
    // A new enumerator needs a row here as well, since the lookup below has no fallback text.
    static const std::map<NodeCategory, QString> kTexts = {
        {NodeCategory::ComboAmps, QStringLiteral("Combo Amps")},
        {NodeCategory::HalfStacks, QStringLiteral("Half Stacks")},
        {NodeCategory::BassAmps, QStringLiteral("Bass Amps")},
        {NodeCategory::AmpHeads, QStringLiteral("Amp Heads")},
        {NodeCategory::Vexabox, QStringLiteral("Vexabox")},
        {NodeCategory::Modulation, QStringLiteral("Modulation")},
        {NodeCategory::Delay, QStringLiteral("Delay")},
        {NodeCategory::Reverb, QStringLiteral("Reverb")},
        {NodeCategory::Dynamics, QStringLiteral("Dynamics")},
        {NodeCategory::Eq, QStringLiteral("EQ")},
        {NodeCategory::Filter, QStringLiteral("Filter")},
        {NodeCategory::Pitch, QStringLiteral("Pitch")},
        {NodeCategory::Synth, QStringLiteral("Synth")},
        {NodeCategory::Cabinets, QStringLiteral("Cabinets")},
        {NodeCategory::ImpulseResponse, QStringLiteral("Impulse Response")},
        {NodeCategory::FxLoops, QStringLiteral("FX Loops")},
        {NodeCategory::TwoInOneOut, QStringLiteral("2 IN 1 OUT")},
        {NodeCategory::OneInTwoOut, QStringLiteral("1 IN 2 OUT")},
        {NodeCategory::Unknown, QStringLiteral("Unknown")},
    };
    return kTexts.at(category);
}

NodeCategory nodeCategoryFromSdkString(const std::string& text)
{
    // TwoInOneOut and OneInTwoOut have no word here, so this function never returns them. The
    // words follow no single spelling pattern ("bassAmps", "head", "IR"), so they cannot be
    // derived from the enumerator names.
    static const std::unordered_map<std::string, NodeCategory> kBySdkString = {
        {"combos", NodeCategory::ComboAmps},      {"halfstacks", NodeCategory::HalfStacks},
        {"bassAmps", NodeCategory::BassAmps},     {"head", NodeCategory::AmpHeads},
        {"vexabox", NodeCategory::Vexabox},       {"modulation", NodeCategory::Modulation},
        {"delay", NodeCategory::Delay},           {"reverb", NodeCategory::Reverb},
        {"dynamicRange", NodeCategory::Dynamics}, {"eq", NodeCategory::Eq},
        {"filter", NodeCategory::Filter},         {"pitch", NodeCategory::Pitch},
        {"synth", NodeCategory::Synth},           {"cabinets", NodeCategory::Cabinets},
        {"IR", NodeCategory::ImpulseResponse},    {"fxLoops", NodeCategory::FxLoops},
    };
    const auto found = kBySdkString.find(text);
    // An unmatched word, the empty one included, is not fatal: the caller gets a category that
    // still has a display text.
    if (found == kBySdkString.end()) {
        Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                            "Unknown SDK node category: " + text);
        return NodeCategory::Unknown;
    }
    return found->second;
}
