/*
 * Builds a WAV file in memory from nested chunks, as 16-bit mono samples.
 */
#include "support/WaveFile.h"

#include "engine/base/Numbers.h"

namespace {

// Lowest byte first: 44100 in four bytes is 44 AC 00 00. A negative sample wraps on conversion,
// and its low two bytes are its two's complement form.
std::string LittleEndian(size_t number, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes += static_cast<char>(number >> (8 * i));
    }
    return bytes;
}

// The padding to an even length is not counted in the size: "odd" is stored with size 3 and one
// zero after it.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

}  // namespace

std::string WaveFile(float seconds, float level) {
    constexpr int rate = 44'100;

    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(rate, 4) +
                               LittleEndian(size_t{rate} * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    std::string samples;
    for (int left = Engine::RoundToInt(seconds * rate); left > 0; --left) {
        samples += LittleEndian(Engine::RoundToInt(level * 32'767), 2);
    }
    // Editors leave chunks of their own, some of an odd length.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("note", "odd") + Chunk("data", samples));
}
