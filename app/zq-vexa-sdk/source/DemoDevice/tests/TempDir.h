#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zorv::test {

// A fresh directory of its own under the system's temporary directory, removed with everything in it.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zq-demo-device-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            mPath = pattern;
        }
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!mPath.empty()) {
            std::filesystem::remove_all(mPath, ignored);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool valid() const { return !mPath.empty(); }
    std::filesystem::path file(const std::string& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

} // namespace zorv::test
