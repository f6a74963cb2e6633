/*
 * Finds how long a sound lasts from a few header fields, without decoding it. The first four bytes
 * choose between walking the chunks of a WAV file and reading the first and last pages of an Ogg
 * file. Both give a count and a rate, which Seconds divides. A missing or empty file reads as
 * zeros, matches neither signature and gives none.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace Engine {
namespace {

/// Reads pieces of a file. Whatever lies past its end reads as zeros.
class Bytes {
public:
    // Opens at the end, so that the first position read is the size.
    explicit Bytes(const std::filesystem::path& file) : stream(file, std::ios::binary | std::ios::ate) {
        size = stream ? static_cast<uint64_t>(stream.tellg()) : 0;
    }

    uint64_t Size() const { return size; }

    std::string Text(uint64_t offset, size_t length) {
        std::string text(length, '\0');
        // A read past the end leaves the stream in a failed state, in which the next seek and read
        // would fail too.
        stream.clear();
        stream.seekg(static_cast<std::streamoff>(offset)).read(text.data(), std::ssize(text));
        return text;
    }

    /// Little-endian.
    uint64_t Number(uint64_t offset, size_t length) {
        const std::string text = Text(offset, length);
        uint64_t number = 0;
        // Goes from the last byte to the first, as the highest comes last: 44 AC 00 00 in hex
        // gives 44100.
        for (auto byte = text.rbegin(); byte != text.rend(); ++byte) {
            number = number << 8 | static_cast<unsigned char>(*byte);
        }
        return number;
    }

private:
    std::ifstream stream;
    uint64_t size;
};

std::optional<float> Seconds(uint64_t count, uint64_t countPerSecond) {
    return countPerSecond > 0 ? std::optional(static_cast<float>(count) / countPerSecond) : std::nullopt;
}

std::optional<float> MeasureWave(Bytes& file) {
    constexpr size_t firstChunk = 12;
    constexpr size_t chunkHeader = 8;
    constexpr size_t byteRateInFormat = 8;

    uint64_t bytesPerSecond = 0;
    for (uint64_t chunk = firstChunk; chunk + chunkHeader <= file.Size();) {
        const std::string name = file.Text(chunk, 4);
        const uint64_t body = chunk + chunkHeader;
        // Cut to what the file really holds, so a data chunk that claims more is measured by the
        // bytes present.
        const uint64_t length = std::min(file.Number(chunk + 4, 4), file.Size() - body);

        if (name == "fmt ") {
            bytesPerSecond = file.Number(body + byteRateInFormat, 4);
        } else if (name == "data") {
            return Seconds(length, bytesPerSecond);
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one of padding.
        chunk = body + length + length % 2;
    }
    return std::nullopt;
}

/// The first page gives the sample rate, and the last the number of samples.
std::optional<float> MeasureVorbis(Bytes& file) {
    constexpr size_t firstPacket = 28;
    constexpr size_t sampleRateInPacket = 12;
    constexpr size_t sampleCountInPage = 6;
    constexpr uint64_t longestPage = 65'307;

    // Reading as much as the longest possible page is enough to include the start of the last one.
    const uint64_t tail = file.Size() - std::min(file.Size(), longestPage);
    const size_t lastPage = file.Text(tail, file.Size() - tail).rfind("OggS");
    if (file.Text(firstPacket, 7) != "\1vorbis" || lastPage == std::string::npos) {
        return std::nullopt;
    }
    return Seconds(file.Number(tail + lastPage + sampleCountInPage, 8),
                   file.Number(firstPacket + sampleRateInPacket, 4));
}

}  // namespace

std::optional<float> MeasureSoundFile(const std::filesystem::path& file) {
    Bytes bytes(file);
    const std::string signature = bytes.Text(0, 4);
    if (signature == "RIFF") {
        return MeasureWave(bytes);
    }
    return signature == "OggS" ? MeasureVorbis(bytes) : std::nullopt;
}

}  // namespace Engine
