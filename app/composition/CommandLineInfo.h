#pragma once

#include "composition/Startup.h"

#include <optional>
#include <string>

// "--help" and "--version" are answered on standard output before anything of the window exists, so that
// they work without a display. Each switch counts only when an argument equals it exactly; "--help" wins
// when both are given.

// The switches the editor takes, one a line, with what each does.
std::string commandLineHelpText();
// The application name, version, build number and commit id.
std::string versionText();
// The text to print instead of starting the editor, when the command line asks for one.
std::optional<std::string> informationRequested(Arguments const& arguments);
