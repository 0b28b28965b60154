#include "crashreport/internal/AttachmentCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace crashreport::internal {

namespace {

bool writeAll(int fd, char const* data, std::size_t size)
{
    while (size > 0) {
        ssize_t const written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool copyFileTail(char const* source, char const* target, std::size_t maxBytes)
{
    int const in = open(source, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) {
        return false;
    }
    struct stat status = {};
    if (fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(in);
        return false;
    }
    off_t const size = status.st_size;
    off_t const start = size > static_cast<off_t>(maxBytes) ? size - static_cast<off_t>(maxBytes) : 0;
    if (lseek(in, start, SEEK_SET) < 0) {
        close(in);
        return false;
    }
    int const out = open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        close(in);
        return false;
    }
    // The file may still grow while it is copied: the copy stops at the size it had when it began.
    std::size_t left = static_cast<std::size_t>(size - start);
    bool ok = true;
    char buffer[4096];
    while (ok && left > 0) {
        ssize_t const count = read(in, buffer, left < sizeof(buffer) ? left : sizeof(buffer));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        ok = writeAll(out, buffer, static_cast<std::size_t>(count));
        left -= static_cast<std::size_t>(count);
    }
    close(in);
    // Not flushed to the disk: a copy made on the GUI thread must not wait for it, and the report that
    // follows is (a power cut may cost a report its copies, never the report).
    if (close(out) != 0) {
        ok = false;
    }
    if (!ok) {
        unlink(target);
    }
    return ok;
}

} // namespace crashreport::internal
