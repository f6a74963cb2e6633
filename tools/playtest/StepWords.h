#pragma once

#include <string>
#include <string_view>

#include "engine/base/Vector.h"

namespace Playtest {

/// One line of a script, taken from left to right. Whatever is missing or malformed throws UsageError.
class StepWords {
public:
    explicit StepWords(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// Whether exactly two numbers are left.
    bool IsPoint() const;

    std::string Word();
    int Integer();
    double Number();
    Engine::Vector2 Point();
    /// All that is left, which must be something.
    std::string Rest();

    /// Complains of anything that was not taken.
    void Finish() const;

private:
    std::string_view rest;
};

}  // namespace Playtest
