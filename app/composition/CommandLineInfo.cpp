/*
 * Supplies the text that runEditor() prints instead of starting the editor: informationRequested()
 * picks the help, built from one table, or the version line, and an empty optional lets start-up
 * go on.
 */
#include "composition/CommandLineInfo.h"

#include "composition/BuildInfo.h"

namespace {

struct SwitchHelp
{
    char const* name;
    char const* what;
};

// Only the help text reads this table: a row added here is listed, but the switch does nothing
// until code elsewhere handles it.
SwitchHelp const kSwitches[] = {
    {"--desktop", "the desktop layout (the default when no layout is given)"},
    {"--mobile", "the mobile layout, with the on-screen keyboard (unless --desktop is also given)"},
    {"--hardware",
     "the device screen's layout, with the on-screen keyboard (unless --desktop or --mobile is also given)"},
    {"--extended-logs", "also log the device link's warnings and errors"},
    {"--extender <path>",
     "read the block images, knob layouts and labels from this file instead of the built-in one"},
    {"--help", "print these switches and exit"},
    {"--version", "print the version, build and commit and exit"},
};

} // namespace

std::string commandLineHelpText()
{
    std::string text = "Usage: Sarvit [switches]\n\nSwitches (each written exactly so, in any order):\n";
    for (auto const& entry : kSwitches) {
        std::string line = "  ";
        line += entry.name;
        // Pads the name column to 22 characters: "--extender <path>" with its indent takes 19 and
        // gains 3 spaces. A name longer than 20 would be cut.
        line.resize(22, ' ');
        text += line + entry.what + "\n";
    }
    return text;
}

std::string versionText()
{
    return std::string("Sarvit version ") + BuildInfo::kVersion + ", build " + BuildInfo::kBuildNumber +
           ", commit " + BuildInfo::kCommitId + "\n";
}

std::optional<std::string> informationRequested(Arguments const& arguments)
{
    if (arguments.contains("--help"))
        return commandLineHelpText();
    if (arguments.contains("--version"))
        return versionText();
    return std::nullopt;
}
