#include "shell/NodeCategory.h"

#include <map>

QString NodeCategoryToString(NodeCategory category)
{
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
