#pragma once

#include <cstddef>

namespace crashreport::internal {

// Copies the last `maxBytes` bytes of `source` into a new file `target` (created exclusively, mode 0600,
// never through a link). Only open, fstat, lseek, read, write and close: safe in a signal handler. Returns
// false when the source cannot be read or the target cannot be made; a partly written target is removed.
bool copyFileTail(char const* source, char const* target, std::size_t maxBytes);

} // namespace crashreport::internal
