/*
 * Builds a float WAV file in memory, writing integers byte by byte so that the result is
 * little-endian on any host, and passes finished bytes on to replaceFileDurably. floatWavFile
 * works out the frame count, has floatWavHeader lay out the header and appends the samples behind
 * it.
 */
#include "dsp4-utility/UserIRPreProcessor/FloatWavWriter.h"

#include "dsp4-utility/DurableFile.h"

#include <cstring>
#include <string_view>

namespace {

// The array type admits only four-character literals; their closing NUL is not copied.
void putTag(uint8_t* at, const char (&tag)[5])
{
    std::memcpy(at, tag, 4);
}

void putU16(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value & 0xFFu);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void putU32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>((value >> (8 * i)) & 0xFFu);
    }
}

} // namespace

namespace zorv {

std::array<uint8_t, 44> floatWavHeader(uint32_t sampleRate, uint16_t channels, uint32_t frames)
{
    constexpr uint16_t kFormatIeeeFloat = 3;
    constexpr uint16_t kBitsPerSample = 32;
    const uint16_t blockAlign = static_cast<uint16_t>(channels * (kBitsPerSample / 8));
    // Stereo has 2 * 4 = 8 bytes a frame, so 100 frames give 800 data bytes and a RIFF size of
    // 836, which leaves out the file's first 8 bytes.
    const uint32_t dataBytes = frames * blockAlign;

    std::array<uint8_t, 44> header{};
    uint8_t* h = header.data();
    putTag(h + 0, "RIFF");
    putU32(h + 4, 36 + dataBytes);
    putTag(h + 8, "WAVE");
    putTag(h + 12, "fmt ");
    putU32(h + 16, 16);
    putU16(h + 20, kFormatIeeeFloat);
    putU16(h + 22, channels);
    putU32(h + 24, sampleRate);
    putU32(h + 28, sampleRate * blockAlign);
    putU16(h + 32, blockAlign);
    putU16(h + 34, kBitsPerSample);
    putTag(h + 36, "data");
    putU32(h + 40, dataBytes);
    return header;
}

std::vector<uint8_t> floatWavFile(uint32_t sampleRate, uint16_t channels, const std::vector<float>& samples)
{
    const uint32_t frames = channels == 0 ? 0 : static_cast<uint32_t>(samples.size() / channels);
    const auto header = floatWavHeader(sampleRate, channels, frames);
    std::vector<uint8_t> bytes(header.begin(), header.end());
    bytes.resize(header.size() + samples.size() * 4);
    uint8_t* at = bytes.data() + header.size();
    for (const float sample : samples) {
        uint32_t bits = 0;
        // Copies the bit pattern without breaking the aliasing rules: 1.0f is 0x3F800000, stored
        // as 00 00 80 3F.
        std::memcpy(&bits, &sample, sizeof bits);
        putU32(at, bits);
        at += 4;
    }
    return bytes;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
    return replaceFileDurably(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

} // namespace zorv
