/*
 * Turns a WAV or AIFF file into mono samples or a named error. readMonoAudio loads the file into
 * memory within a byte limit and hands it to decodeMonoAudio, which walks the chunks with
 * scanContainer, then lets libsndfile decode the same bytes through the stream callbacks and
 * averages the channels. The checks go from container to encoding to header values to samples, and
 * the first that fails decides the error.
 */
#include "dsp4-utility/UserIRPreProcessor/IRFileReader.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zorv::MonoAudio;
using zorv::UserIRError;

// Samples per read, whatever the channel count, so that the decode buffer stays small.
constexpr size_t kSamplesPerRead = 65536;

// Starts from a fresh result, so samples decoded before a fault was found do not reach the caller.
MonoAudio failure(UserIRError error, std::string detail = {})
{
    MonoAudio audio;
    audio.error = error;
    audio.detail = std::move(detail);
    return audio;
}

// ---- Container check ------------------------------------------------------------------------------
// libsndfile quietly shortens a file that ends early and tells a zero channel count only in its error
// text, so the chunk structure is walked here first to name those faults.

struct ContainerScan
{
    UserIRError error = UserIRError::None;
    bool aiff = false;
    int channels = 0;
    int64_t declaredFrames = -1; // AIFF only: the frame count of the COMM chunk
};

// A tag that would run past the end counts as absent, so callers need no size check of their own.
bool hasTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag)
{
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Has no bounds check: the caller must know that four bytes exist at this offset. The bytes 00 00
// 01 00 read as 256 in big-endian order and as 65536 in little-endian order.
uint32_t readU32(const std::vector<uint8_t>& bytes, size_t at, bool bigEndian)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t byte = bytes[at + static_cast<size_t>(i)];
        value |= bigEndian ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
}

uint16_t readU16(const std::vector<uint8_t>& bytes, size_t at, bool bigEndian)
{
    const uint16_t first = bytes[at];
    const uint16_t second = bytes[at + 1];
    return static_cast<uint16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

ContainerScan scanContainer(const std::vector<uint8_t>& bytes)
{
    ContainerScan scan;
    const bool riff = hasTag(bytes, 0, "RIFF");
    const bool rifx = hasTag(bytes, 0, "RIFX");
    const bool form = hasTag(bytes, 0, "FORM");
    // Twelve bytes hold the container tag, its size and the form type. A shorter file counts as
    // cut off only if its first tag is a known one; an empty file is NotAudio.
    if (bytes.size() < 12) {
        scan.error = (riff || rifx || form) ? UserIRError::Truncated : UserIRError::NotAudio;
        return scan;
    }
    const bool wav = (riff || rifx) && hasTag(bytes, 8, "WAVE");
    scan.aiff = form && (hasTag(bytes, 8, "AIFF") || hasTag(bytes, 8, "AIFC"));
    if (!wav && !scan.aiff) {
        scan.error = UserIRError::NotAudio;
        return scan;
    }
    const bool bigEndian = rifx || scan.aiff;
    const char* formatTag = scan.aiff ? "COMM" : "fmt ";
    const char* dataTag = scan.aiff ? "SSND" : "data";
    // The plain COMM chunk takes 18 bytes (2 for channels, 4 for frames, 2 for sample size, 10 for
    // the rate), the plain fmt chunk 16.
    const uint32_t formatMinimum = scan.aiff ? 18 : 16;

    bool haveFormat = false;
    bool haveData = false;
    // Kept in 64 bits, so that adding a 32-bit chunk size to a position cannot wrap around.
    const uint64_t size = bytes.size();
    uint64_t position = 12;
    while (position < size) {
        // Fewer than 8 bytes cannot hold a chunk header, so stray bytes at the end finish the walk
        // without being an error themselves.
        if (position + 8 > size) {
            break;
        }
        const uint32_t chunkSize = readU32(bytes, position + 4, bigEndian);
        const uint64_t body = position + 8;
        const bool complete = body + chunkSize <= size;
        if (hasTag(bytes, position, formatTag)) {
            if (chunkSize < formatMinimum) {
                scan.error = UserIRError::NotAudio;
                return scan;
            }
            // Keeps the field reads below inside the buffer. Unless an earlier format chunk was
            // read, the check after the loop then reports Truncated.
            if (!complete) {
                break;
            }
            haveFormat = true;
            // COMM opens with the channel count, followed by the frame count; in fmt a two-byte
            // format code comes first.
            if (scan.aiff) {
                scan.channels = readU16(bytes, body, true);
                scan.declaredFrames = readU32(bytes, body + 2, true);
            } else {
                scan.channels = readU16(bytes, body + 2, bigEndian);
            }
        } else if (hasTag(bytes, position, dataTag)) {
            // A streaming writer that never came back to fill in the size leaves 0 or all ones: the audio
            // then runs to the end of the file.
            const bool openEnded = !scan.aiff && (chunkSize == 0 || chunkSize == 0xFFFFFFFFu);
            if (!complete && !openEnded) {
                scan.error = UserIRError::Truncated;
                return scan;
            }
            haveData = true;
            // Without a usable size the next chunk cannot be found, so the format chunk must have
            // come before this one.
            if (openEnded) {
                break;
            }
        } else if (!complete) {
            break; // a damaged chunk after the audio is harmless; before it, it is caught below
        }
        // Chunks are padded to an even length: a 5-byte body at 20 ends at 25, and the next header
        // starts at 26. If the last pad byte is missing, position passes size and the loop simply
        // ends.
        position = body + chunkSize + (chunkSize & 1u);
    }
    if (!haveFormat || !haveData) {
        scan.error = UserIRError::Truncated;
    }
    return scan;
}

// ---- libsndfile over a memory buffer -------------------------------------------------------------

struct MemoryStream
{
    // Not owned: the vector must stay alive and unchanged while libsndfile reads through this
    // stream.
    const std::vector<uint8_t>* bytes = nullptr;
    sf_count_t position = 0;
};

sf_count_t streamLength(void* user)
{
    return static_cast<sf_count_t>(static_cast<MemoryStream*>(user)->bytes->size());
}

sf_count_t streamSeek(sf_count_t offset, int whence, void* user)
{
    auto* stream = static_cast<MemoryStream*>(user);
    const sf_count_t length = static_cast<sf_count_t>(stream->bytes->size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) {
        target = stream->position + offset;
    } else if (whence == SEEK_END) {
        target = length + offset;
    }
    // A target before the start fails and leaves the position alone; one past the end is accepted,
    // and the next read returns 0.
    if (target < 0) {
        return -1;
    }
    stream->position = target;
    return target;
}

sf_count_t streamRead(void* destination, sf_count_t count, void* user)
{
    auto* stream = static_cast<MemoryStream*>(user);
    const sf_count_t length = static_cast<sf_count_t>(stream->bytes->size());
    // A position past the end has to stop here, since the difference below would be negative and
    // turn into a huge size for memcpy.
    if (count <= 0 || stream->position >= length) {
        return 0;
    }
    const sf_count_t available = std::min(count, length - stream->position);
    std::memcpy(destination, stream->bytes->data() + stream->position, static_cast<size_t>(available));
    stream->position += available;
    return available;
}

sf_count_t streamWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t streamTell(void* user)
{
    return static_cast<MemoryStream*>(user)->position;
}

struct SndfileCloser
{
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// An allow list: compressed encodings such as ADPCM or mu-law are refused although libsndfile can
// decode them, and so are its other containers. The byte-order bits lie outside both masks and
// play no part.
bool supportedEncoding(int format)
{
    const int container = format & SF_FORMAT_TYPEMASK;
    if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX && container != SF_FORMAT_AIFF) {
        return false;
    }
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace zorv {

MonoAudio decodeMonoAudio(const std::vector<uint8_t>& file, double keepSeconds)
{
    const ContainerScan scan = scanContainer(file);
    if (scan.error != UserIRError::None) {
        return failure(scan.error);
    }
    if (scan.channels == 0) {
        return failure(UserIRError::NoChannels);
    }

    MemoryStream stream{&file, 0};
    SF_VIRTUAL_IO io{streamLength, streamSeek, streamRead, streamWrite, streamTell};
    SF_INFO info{};
    // Declared after stream and io, so it is destroyed first and sf_close runs while both still
    // exist.
    std::unique_ptr<SNDFILE, SndfileCloser> sound(sf_open_virtual(&io, SFM_READ, &info, &stream));
    if (!sound) {
        // There is no handle to ask, so a null one is passed, which makes libsndfile report why
        // the open failed.
        const int code = sf_error(nullptr);
        const UserIRError error =
            code == SF_ERR_UNSUPPORTED_ENCODING ? UserIRError::UnsupportedEncoding : UserIRError::NotAudio;
        return failure(error, sf_strerror(nullptr));
    }
    if (!supportedEncoding(info.format)) {
        return failure(UserIRError::UnsupportedEncoding);
    }
    if (info.channels <= 0) {
        return failure(UserIRError::NoChannels);
    }
    if (info.samplerate <= 0 || info.samplerate > zorv::kMaxIRSampleRate) {
        return failure(UserIRError::InvalidSampleRate, std::to_string(info.samplerate) + " Hz");
    }
    if (info.frames <= 0) {
        return failure(UserIRError::NoFrames);
    }
    // The COMM chunk promises more frames than libsndfile found. For WAV the declared count stays
    // -1, so this never applies there.
    if (scan.declaredFrames > info.frames) {
        return failure(UserIRError::Truncated);
    }

    MonoAudio audio;
    audio.sampleRate = info.samplerate;
    audio.channels = info.channels;
    // The length of the whole file, which may be more than the number of samples kept in mono.
    audio.frames = info.frames;
    // Rounded up, so that a part of a frame is kept as a whole one: 0.5 s at 44101 Hz is 22050.5
    // and keeps 22051 frames. A negative keepSeconds counts as 0.
    const double keepFrames = std::ceil(std::max(0.0, keepSeconds) * info.samplerate);
    // Compared as doubles before the cast, because a huge keepSeconds would not fit into int64_t;
    // it selects the whole file instead.
    const int64_t keep =
        keepFrames < static_cast<double>(info.frames) ? static_cast<int64_t>(keepFrames) : info.frames;
    const size_t maxFrames = static_cast<size_t>(keep);
    audio.mono.reserve(maxFrames);

    const size_t channels = static_cast<size_t>(info.channels);
    const double channelScale = 1.0 / static_cast<double>(channels);
    // Two channels give 32768 frames a read; the lower bound of 1 keeps the block from becoming
    // empty when there are very many channels.
    const sf_count_t framesPerRead = static_cast<sf_count_t>(std::max<size_t>(1, kSamplesPerRead / channels));
    std::vector<double> block(static_cast<size_t>(framesPerRead) * channels);
    int64_t framesRead = 0;
    // Runs to the end of the file even when enough frames are kept, so that a non-finite sample or
    // an early end is found beyond the kept part too.
    for (;;) {
        const sf_count_t got = sf_readf_double(sound.get(), block.data(), framesPerRead);
        if (got <= 0) {
            break;
        }
        for (sf_count_t frame = 0; frame < got; ++frame) {
            const double* samples = block.data() + static_cast<size_t>(frame) * channels;
            double sum = samples[0];
            bool finite = std::isfinite(samples[0]);
            for (size_t channel = 1; channel < channels; ++channel) {
                sum += samples[channel];
                finite = finite && std::isfinite(samples[channel]);
            }
            if (!finite) {
                return failure(UserIRError::NonFiniteSamples);
            }
            if (audio.mono.size() < maxFrames) {
                // Averages the channels, so 0.5 and -0.25 give 0.125, and the mix cannot exceed
                // the loudest channel. Mono samples pass unchanged.
                audio.mono.push_back(channels > 1 ? sum * channelScale : sum);
            }
        }
        framesRead += got;
    }
    if (framesRead != info.frames) {
        return failure(UserIRError::Truncated, sf_strerror(sound.get()));
    }
    return audio;
}

MonoAudio readMonoAudio(const std::string& path, uint64_t maxFileBytes, double keepSeconds)
{
    // Non-blocking, so that a FIFO planted at the path cannot stall the import; regular files ignore it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return failure(UserIRError::Unreadable, std::strerror(errno));
    }
    struct FdCloser
    {
        // Closes the descriptor on each return below.
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat status
    {
    };
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        return failure(UserIRError::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return failure(UserIRError::Unreadable, "not a regular file");
    }
    // Tested before the buffer is allocated, so the limit bounds the memory as well. The buffer's
    // size is then fixed, and bytes appended to the file later are not read.
    if (static_cast<uint64_t>(status.st_size) > maxFileBytes) {
        return failure(UserIRError::FileTooLarge, std::to_string(status.st_size) + " bytes");
    }

    std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        // A signal interrupted the read before any data came; this is no fault of the file, so the
        // read is repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failure(UserIRError::Unreadable, std::strerror(errno));
        }
        if (got == 0) {
            break; // shrank while being read: judge what is there
        }
        filled += static_cast<size_t>(got);
    }
    // Drops the zeroed tail that no read filled, so that scanContainer does not take it for file
    // content.
    bytes.resize(filled);
    return decodeMonoAudio(bytes, keepSeconds);
}

} // namespace zorv
