#include "journeys/support/VirtualDisplay.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "support/Eventually.h"

namespace {

constexpr int side = 1000;

/// The displays to try in turn: those of CARROWIND_XVFB_DISPLAYS, given as FIRST-LAST, where other servers
/// come and go; else the first that is free.
std::vector<std::string> DisplaysToTry() {
    const char* range = std::getenv("CARROWIND_XVFB_DISPLAYS");
    if (!range || !*range) {
        return {""};
    }
    const std::vector<std::string> ends = Engine::Split(range, '-');
    std::vector<std::string> displays;
    for (int number = std::stoi(ends.front()); number <= std::stoi(ends.back()); ++number) {
        displays.push_back(fmt::format(":{}", number));
    }
    return displays;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    for (const std::string& display : DisplaysToTry()) {
        std::vector<std::string> command{"Xvfb"};
        if (!display.empty()) {
            command.push_back(display);
        }
        command.insert(command.end(), {"-displayfd", "1", "-noreset", "-fbdir", folder.Path(), "-screen", "0",
                                       fmt::format("{0}x{0}x24", side)});
        server.emplace(command);
        // Once it is ready, the server prints the number of its display; on one that is taken it ends at
        // once.
        if (Eventually([this] { return server->Output().ends_with('\n') || !server->IsRunning(); }) &&
            server->IsRunning()) {
            variable = fmt::format("DISPLAY=:{}", Engine::Trim(server->Output()));
            return;
        }
    }
    throw std::runtime_error("Xvfb does not start: " + server->Errors());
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
