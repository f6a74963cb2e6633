/*
 * Recognises software renderers by name and pins the driver's libraries in memory. KeepLoaded
 * searches the libraries that the process has loaded, so the driver must be among them by then.
 */
#include "host/gl/GlDriver.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>

namespace Engine::GlDriver {
namespace {

constexpr std::string_view softwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader"};
constexpr std::string_view driverLibraries[] = {"_dri.so", "_mesa.so"};

bool MentionsAny(std::string_view text, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [text](std::string_view word) { return text.find(word) != text.npos; });
}

std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> paths;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
    };
    dl_iterate_phdr(note, &paths);
    return paths;
}

}  // namespace

bool IsSoftware() {
    // Needs a current context: without one glGetString returns null, which cannot become a
    // string_view.
    return MentionsAny(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), softwareRenderers);
}

void KeepLoaded() {
    for (const std::string& path : LoadedLibraries()) {
        if (MentionsAny(path, driverLibraries)) {
            // RTLD_NOLOAD finds the library without loading anything new, and RTLD_NODELETE makes
            // it stay, so the handle need not be kept.
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

}  // namespace Engine::GlDriver
