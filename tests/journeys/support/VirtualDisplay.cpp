#include "journeys/support/VirtualDisplay.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "support/Eventually.h"

namespace {

constexpr int side = 1000;

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder.Path(), "-screen", "0",
              fmt::format("{0}x{0}x24", side)}) {
    // Once it is ready, the server prints the number that it has found free.
    if (!Eventually([this] { return server.Output().ends_with('\n') || !server.IsRunning(); }) ||
        !server.IsRunning()) {
        throw std::runtime_error("Xvfb does not start: " + server.Errors());
    }
    variable = fmt::format("DISPLAY=:{}", Engine::Trim(server.Output()));
}

std::string VirtualDisplay::Do(const std::string& words) const {
    Program xdotool(Engine::Split(variable + " xdotool " + words, ' '));
    EXPECT_EQ(xdotool.ExitStatus(), 0) << words << ": " << xdotool.Errors();
    return xdotool.Output();
}

std::uint32_t VirtualDisplay::PixelAt(int x, int y) const {
    // The server's memory is this file, which ends with the pixels, from the top left.
    std::ifstream memory(folder.Path() / "Xvfb_screen0", std::ios::binary);
    std::uint32_t pixel = 0;
    memory.seekg(std::streamoff{(y - side) * side + x} * 4, std::ios::end)
        .read(reinterpret_cast<char*>(&pixel), 4);
    return pixel & 0xFFFFFF;
}
