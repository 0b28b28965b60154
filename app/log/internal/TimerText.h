#pragma once

#include <chrono>
#include <string>

namespace logdetail {

// What a Timer writes when it ends: whole milliseconds, cut rather than rounded. The misspelt verb is what
// readers of the log search for; keep it.
std::string timerText(std::string const& name, std::chrono::nanoseconds elapsed);

} // namespace logdetail
