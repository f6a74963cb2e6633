/*
 * Captures the calling thread's stack as text, one function per line, innermost first. Names come
 * from a cache shared by all threads.
 */
#include "engine/base/StackTrace.h"

#include <array>
#include <mutex>
#include <unordered_map>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace Engine {
namespace {

constexpr int maxDepth = 32;

std::string LookUpFunction(void* address) {
    Dl_info symbol{};
    // An address without a known symbol is printed as a number instead.
    if (dladdr(address, &symbol) != 0 && symbol.dli_sname) {
        return Demangle(symbol.dli_sname);
    }
    return fmt::format("{}", address);
}

/// A look-up walks the whole symbol table, and the same few places log again and again.
std::string FunctionAt(void* address) {
    static std::mutex cacheLock;
    static std::unordered_map<void*, std::string> cache;

    // Held during the look-up too, and until the returned copy is made.
    const std::scoped_lock lock(cacheLock);
    auto [entry, isNew] = cache.try_emplace(address);
    if (isNew) {
        entry->second = LookUpFunction(address);
    }
    return entry->second;
}

}  // namespace

std::string CaptureStackTrace() {
    std::array<void*, maxDepth> addresses{};
    const int depth = backtrace(addresses.data(), maxDepth);

    std::string trace;
    // Skips frame 0, this function itself, leaving at most 31 lines.
    for (int i = 1; i < depth; ++i) {
        trace += FunctionAt(addresses[i]);
        trace += '\n';
    }
    return trace;
}

}  // namespace Engine
