#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "journeys/support/Program.h"

/// An X display of 1000 x 1000 pixels in memory, with no window manager. CARROWIND_XVFB_DISPLAYS=FIRST-LAST
/// keeps it to those display numbers.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The setting of the environment that puts a program on it.
    const std::string& Variable() const { return variable; }

    /// Runs xdotool with these words, and returns what it printed.
    std::string Do(const std::string& words) const;
    /// As 0xRRGGBB.
    std::uint32_t PixelAt(int x, int y) const;

private:
    TempFolder folder;
    std::optional<Program> server;
    std::string variable;
};
