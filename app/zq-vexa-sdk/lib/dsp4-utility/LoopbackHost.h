#pragma once

#include <string_view>

namespace zorv {

// Whether plain http to this URL host never leaves the machine: "localhost" in any case (host names are
// case-insensitive), or a host that reads as a loopback address in full (127.0.0.0/8 as four decimal
// numbers, or "[::1]" and its other spellings). Anything else, "127." and "127.0.0.1." among them, is a
// name the resolver would look up, and could be answered from anywhere. The whole text is judged: a host
// holding a NUL is no host at all.
bool isLoopbackHost(std::string_view host);

} // namespace zorv
