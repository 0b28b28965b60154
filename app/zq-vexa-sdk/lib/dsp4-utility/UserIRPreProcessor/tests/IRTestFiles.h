#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace irtest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path(const std::string& name) const { return mPath + "/" + name; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::string mPath;
};

// Writes interleaved samples through libsndfile; format is a libsndfile format (container | encoding).
void writeSound(const std::string& path, int format, int sampleRate, int channels,
                const std::vector<double>& interleaved);

struct Sound
{
    int format = 0;
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0;
    std::vector<float> samples;
};

// Reads a file back through libsndfile; frames is -1 when libsndfile cannot open it.
Sound readSound(const std::string& path);

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool exists(const std::string& path);

} // namespace irtest
