// "--help" and "--version" answer on standard output and end the editor with 0, on a machine without a
// display: the editor runs with no display and no platform plug-in chosen, where creating the window
// system's application object would abort.
#include "composition/BuildInfo.h"
#include "composition/CommandLineInfo.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace {

// What one run of the editor left behind; exitCode stays -1 when the shell cannot be started or
// does not exit normally, so neither case passes for a clean 0.
struct Run
{
    int exitCode = -1;
    std::string output;
};

Run runEditorWithoutDisplay(std::string const& arguments)
{
    QFileInfo const self(QStringLiteral("/proc/self/exe"));
    // Drops the last path section, so "/b/bin/Tests" gives "/b/bin": the editor is found beside
    // this executable whatever the working directory.
    QDir const bin = self.canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    auto const editor = bin.filePath(QStringLiteral("Sarvit")).toStdString();
    // The quotes keep a path with spaces whole, while `arguments` is left for the shell to split.
    // Standard error is merged in, so a stray warning breaks the exact comparisons below.
    auto const command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + editor + "' " + arguments + " 2>&1";
    Run run;
    auto* output = ::popen(command.c_str(), "r");
    if (!output)
        return run;
    char buffer[4096];
    // Reads to the end before closing, so the editor never blocks on a full pipe.
    while (auto const read = std::fread(buffer, 1, sizeof buffer, output))
        run.output.append(buffer, read);
    auto const status = ::pclose(output);
    // pclose gives a wait status, not the exit code: an exit with 1 arrives as 256.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Arguments args(std::initializer_list<char const*> list)
{
    Arguments arguments;
    for (auto const* argument : list)
        arguments.append(QByteArray(argument));
    return arguments;
}

TEST(CommandLine, HelpListsEverySwitchAndExitsWithoutAWindow)
{
    auto const run = runEditorWithoutDisplay("--help");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, commandLineHelpText());
    for (auto const* name : {"--desktop", "--mobile", "--hardware", "--extended-logs", "--extender <path>",
                             "--help", "--version"})
        EXPECT_NE(run.output.find(name), std::string::npos) << name;
    EXPECT_EQ(run.output.find("Starting the event loop"), std::string::npos) << "no event loop ran";
}

TEST(CommandLine, VersionNamesVersionBuildAndCommit)
{
    auto const run = runEditorWithoutDisplay("--desktop --version");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, std::string("Sarvit version ") + BuildInfo::kVersion + ", build " +
                              BuildInfo::kBuildNumber + ", commit " + BuildInfo::kCommitId + "\n");
    // The comparison above would also hold for an empty or shortened id.
    EXPECT_EQ(std::string(BuildInfo::kCommitId).size(), 40u);
}

TEST(CommandLine, OnlyTheExactSwitchesAnswer)
{
    EXPECT_EQ(informationRequested(args({"--version", "--help"})), commandLineHelpText()) << "help wins";
    EXPECT_EQ(informationRequested(args({"--extender", "x", "--version"})), versionText());
    // Neither an empty list nor near misses (one dash, other case, short form, attached value) may
    // answer.
    for (auto const& other : {args({}), args({"-help", "--Help", "-v", "--version=1", "--desktop"})})
        EXPECT_EQ(informationRequested(other), std::nullopt);
}

} // namespace
