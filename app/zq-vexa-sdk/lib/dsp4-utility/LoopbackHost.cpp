#include "LoopbackHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>

namespace zorv {

bool isLoopbackHost(std::string_view host)
{
    if (host == "localhost") {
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
