#include "LoopbackHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <string>

namespace zorv {

namespace {

bool isLocalhostName(std::string_view host)
{
    constexpr std::string_view kName = "localhost";
    return host.size() == kName.size() &&
           std::equal(host.begin(), host.end(), kName.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

} // namespace

bool isLoopbackHost(std::string_view host)
{
    // inet_pton reads a C string: whatever follows a NUL would not be judged.
    if (host.find('\0') != std::string_view::npos) {
        return false;
    }
    if (isLocalhostName(host)) {
        return true;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        std::string const inside(host.substr(1, host.size() - 2));
        in6_addr address{};
        return inet_pton(AF_INET6, inside.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    // inet_pton takes only the full dotted-quad form, none of the short or trailing-dot spellings.
    std::string const text(host);
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

} // namespace zorv
