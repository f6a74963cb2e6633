/*
 * Answers questions about the machine from the kernel and the C library, and opens links through
 * SDL. Nothing is cached, so each call reads the present state. Failures do not throw here: they
 * give an empty or more general name, a false, or a warning in the log.
 */
#include "host/system/SystemDevice.h"

#include <algorithm>
#include <fstream>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "host/system/SystemCulture.h"

namespace Engine {
namespace {

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

bool LeadsOutside(const ifaddrs& interface) {
    // An interface may have no address at all, so the null test has to come before the family is
    // read.
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) {
        return false;
    }
    if (interface.ifa_addr->sa_family == AF_INET6) {
        // A link-local IPv6 address is given without any router, so it says nothing about a way
        // out.
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
    }
    return interface.ifa_addr->sa_family == AF_INET;
}

bool IsSafeLink(std::string_view url) {
    constexpr std::string_view schemes[] = {"https://", "http://", "mailto:"};

    const auto begins = [url](std::string_view scheme) {
        return EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    // The byte must be unsigned: as a signed char, the bytes of non-ASCII letters would be
    // negative and count as control characters.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
    return std::ranges::any_of(schemes, begins) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

std::string SystemDevice::Name() const {
    return SystemNames().nodename;
}

std::string SystemDevice::Model() const {
    std::string product;
    // The string stays empty when the file cannot be read, and the model then becomes the system
    // and machine names, such as "Linux x86_64".
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);

    const utsname names = SystemNames();
    return IsBlank(product) ? fmt::format("{} {}", names.sysname, names.machine) : std::string(Trim(product));
}

Culture SystemDevice::GetCulture() const {
    return ReadSystemCulture();
}

// Sends nothing over the network: one running interface with a suitable address is enough for
// true.
bool SystemDevice::IsInternetReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }

    bool isReachable = false;
    for (const ifaddrs* interface = interfaces; interface && !isReachable; interface = interface->ifa_next) {
        isReachable = LeadsOutside(*interface);
    }
    // Frees the whole list from its head, which is why the loop walks with a pointer of its own.
    freeifaddrs(interfaces);
    return isReachable;
}

void SystemDevice::OpenLink(const std::string& url) {
    // SDL hands the address to the desktop's opener as one argument, with no shell in between.
    if (!IsSafeLink(url)) {
        Log::Warning("Not opening '{}': it is no web or mail address", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open '{}': {}", url, SDL_GetError());
    }
}

}  // namespace Engine
