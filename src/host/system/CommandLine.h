#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector.h"

namespace Engine {

/// A program was called wrongly. The message is one line, fit to show above the usage.
class UsageError : public std::runtime_error {
public:
    static constexpr int exitStatus = 2;

    using std::runtime_error::runtime_error;
};

/// A program's arguments, from which it takes the ones that it knows: the options first, then the words.
/// An option is written "--name value" or "--name=value". Whatever is malformed throws UsageError.
class CommandLine {
public:
    /// Without the program's name.
    explicit CommandLine(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

    bool TakeFlag(std::string_view name);
    /// Of several with that name, the last.
    std::optional<std::string> TakeText(std::string_view name);
    std::optional<std::uint64_t> TakeNumber(std::string_view name);
    /// "WxH", in pixels.
    std::optional<Vector2Int> TakeSize(std::string_view name);
    /// The first argument that is left. `meaning` names it in the complaint when there is none.
    std::string TakeWord(std::string_view meaning);

    /// Complains of anything that was not taken.
    void Finish() const;

private:
    std::vector<std::string> arguments;
};

}  // namespace Engine
