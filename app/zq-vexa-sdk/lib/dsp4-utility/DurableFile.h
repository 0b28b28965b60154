#pragma once

#include <string>
#include <string_view>

namespace zorv {

// Flushes what was written through a descriptor to the disk, as fsync does; 0 on success, else -1 with
// errno set. Tests hand in their own to see when it is called.
using SyncFunction = int (*)(int fd);

// Puts bytes at path through a rename: they are written to a fresh file beside it (created exclusively
// under a random hidden name, mode 0600), that file is flushed to the disk, renamed over path, and then the
// folder is flushed so that the rename itself survives a power cut. A reader therefore sees the old file
// or the complete new one, and after a crash path never holds a short or empty file.
//
// Returns false with the reason in error when something fails. Before the rename that leaves path as it
// was and no temporary file behind; a failure to flush the folder comes after the rename, when path
// already holds the new bytes. A file system that cannot flush a folder at all (EINVAL) is not a failure.
bool replaceFileDurably(const std::string& path, std::string_view bytes, std::string& error,
                        SyncFunction sync = nullptr);

} // namespace zorv
