/*
 * Gives a test a throwaway folder and reads back the JSON that the reporter left in a database.
 * The readers build on each other: filesIn lists a subfolder and readJson parses one file, while
 * reports and sessions combine the two and event goes straight to one file by its id. Subfolder
 * names come from CrashReport.h, so the tests look where the reporter writes.
 */
#pragma once

#include "crashreport/CrashReport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

// Helpers for tests that read what the reporter wrote.
namespace reportfiles {

// A fresh folder under the system's temporary folder, removed by the destructor.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer of a
        // non-const string.
        std::string pattern = (std::filesystem::temp_directory_path() / "zq-crashreport-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            // A constructor cannot use FAIL or ASSERT, which return from the function, so the
            // failure is recorded and construction goes on.
            ADD_FAILURE() << "mkdtemp failed";
        }
        mPath = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(mPath, ignored);
    }
    // With a copy, the first destructor to run would remove the folder the other object still
    // uses.
    TemporaryFolder(TemporaryFolder const&) = delete;
    TemporaryFolder& operator=(TemporaryFolder const&) = delete;

    std::filesystem::path const& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// Whether the text has the shape: 'd' stands for a decimal digit, 'h' for a lower-case hexadecimal digit,
// any other character for itself.
inline bool matchesShape(std::string const& text, std::string const& shape)
{
    if (text.size() != shape.size()) {
        return false;
    }
    // Equal lengths make text[i] valid for each i here. The shape "dd-h" accepts "07-b" but not
    // "07-B".
    for (std::size_t i = 0; i < shape.size(); ++i) {
        char const c = text[i];
        bool const digit = c >= '0' && c <= '9';
        bool const ok = shape[i] == 'd'   ? digit
                        : shape[i] == 'h' ? digit || (c >= 'a' && c <= 'f')
                                          : c == shape[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

inline constexpr char kUuidShape[] = "hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh";
inline constexpr char kTimestampShape[] = "dddd-dd-ddTdd:dd:dd.dddZ";

inline nlohmann::json readJson(std::filesystem::path const& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value. A file that cannot be
    // opened gives empty text and ends the same way.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << path << " holds no valid JSON:\n" << text.str();
    return parsed;
}

// Every finished JSON file of one database subfolder, oldest name first (temporary files are skipped).
inline std::vector<std::filesystem::path> filesIn(std::filesystem::path const& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened sets the error and leaves nothing to iterate, so the result
    // is an empty list.
    for (auto const& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::vector<nlohmann::json> reports(std::filesystem::path const& database, std::string const& type)
{
    std::vector<nlohmann::json> found;
    for (auto const& file : filesIn(database / crashreport::kReportsFolder)) {
        nlohmann::json report = readJson(file);
        if (report.value("type", "") == type) {
            found.push_back(std::move(report));
        }
    }
    return found;
}

inline nlohmann::json event(std::filesystem::path const& database, std::string const& id)
{
    return readJson(database / crashreport::kReportsFolder / (id + ".json"));
}

inline std::vector<nlohmann::json> sessions(std::filesystem::path const& database)
{
    std::vector<nlohmann::json> found;
    for (auto const& file : filesIn(database / crashreport::kSessionsFolder)) {
        found.push_back(readJson(file));
    }
    return found;
}

} // namespace reportfiles
