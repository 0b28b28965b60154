#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace crashreport::internal {

// "YYYY-MM-DDTHH:MM:SS.mmmZ"
constexpr std::size_t kTimestampLength = 24;

// Pure arithmetic (no time-zone database, no locks): usable in a signal handler. Writes kTimestampLength
// characters and a terminating zero.
void formatUtcTimestamp(std::int64_t msSinceEpoch, char (&out)[kTimestampLength + 1]);

// The wall clock in milliseconds since the epoch; async-signal-safe.
std::int64_t nowMs();

std::string timestampNow();

// A random version-4 UUID in the 8-4-4-4-12 form, lower case.
std::string newUuid();

} // namespace crashreport::internal
