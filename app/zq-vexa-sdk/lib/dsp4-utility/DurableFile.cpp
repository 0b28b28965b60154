#include "dsp4-utility/DurableFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string systemError(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

void splitPath(const std::string& path, std::string& folder, std::string& name)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

} // namespace

namespace zorv {

bool replaceFileDurably(const std::string& path, std::string_view bytes, std::string& error,
                        SyncFunction sync)
{
    if (sync == nullptr) {
        sync = ::fsync;
    }
    std::string folder;
    std::string name;
    splitPath(path, folder, name);
    if (name.empty()) {
        error = "no file name";
        return false;
    }

    constexpr int kSuffixLength = 4;
    std::string temporary = folder + "/." + name + ".XXXXXX.tmp";
    // mkostemps creates the file exclusively with mode 0600 under a random name.
    const int fd = ::mkostemps(temporary.data(), kSuffixLength, O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot create a file beside the output", errno);
        return false;
    }
    bool ok = true;
    if (!writeAll(fd, bytes.data(), bytes.size())) {
        ok = false;
        error = systemError("cannot write the output", errno);
    }
    // Flushed before the rename: otherwise the rename can reach the disk before the data, and a power cut
    // leaves an empty file where the old one was.
    if (ok && sync(fd) != 0) {
        ok = false;
        error = systemError("cannot flush the output to the disk", errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = systemError("cannot write the output", errno);
    }
    // rename replaces a link at path rather than writing through it.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = systemError("cannot put the output in place", errno);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }

    // The rename is an entry of the folder, which reaches the disk only when the folder is flushed.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        error = systemError("cannot open the output's folder to flush it", errno);
        return false;
    }
    if (sync(folderFd) != 0 && errno != EINVAL) {
        error = systemError("cannot flush the output's folder to the disk", errno);
        ::close(folderFd);
        return false;
    }
    ::close(folderFd);
    return true;
}

} // namespace zorv
