#pragma once

#include <stdexcept>

namespace Engine {

/// A format string that means nothing, or a text that is not of the form its reader needs.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
