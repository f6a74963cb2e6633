/*
 * Makes type names readable and cuts them at the last "::" outside template arguments. ShortName
 * and ScopeName share that search, so the two always split a name at the same place.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {
namespace {

constexpr std::string_view separator = "::";

/// Where the last separator outside any template arguments stands.
size_t FindLastSeparator(std::string_view fullName) {
    int depth = 0;
    for (size_t i = fullName.size(); i-- > 0;) {
        // Read backwards, '>' opens and '<' closes: in "Utils::Pool<A::B>" the inner "::" is
        // passed at depth 1, and the one at index 5 is found.
        depth += (fullName[i] == '>') - (fullName[i] == '<');
        if (depth == 0 && fullName.substr(i).starts_with(separator)) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, so it is released with free; for a name it
    // cannot read it returns null.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : symbol;
}

std::string FullNameOf(const std::type_info& type) {
    return Demangle(type.name());
}

std::string_view ShortName(std::string_view fullName) {
    const size_t at = FindLastSeparator(fullName);
    return at == std::string_view::npos ? fullName : fullName.substr(at + separator.size());
}

std::string_view ScopeName(std::string_view fullName) {
    const size_t at = FindLastSeparator(fullName);
    return at == std::string_view::npos ? std::string_view() : fullName.substr(0, at);
}

}  // namespace Engine
