/*
 * Feeds the limiter a note far above full scale, then a quiet one, to check that it scales the
 * wave without distorting it and returns to unity gain.
 */
#include "host/sound/Limiter.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr int rate = 44'100;

/// One second of a low note.
std::vector<float> Note(float amplitude) {
    // Interleaved stereo: the right channel is half the left.
    std::vector<float> samples;
    for (int frame = 0; frame < rate; ++frame) {
        const float sample = amplitude * std::sin(frame * 0.01f);
        samples.insert(samples.end(), {sample, sample / 2});
    }
    return samples;
}

}  // namespace

TEST(Limiter, TurnsALoudMixDownWithoutBendingItAndThenRecovers) {
    Limiter limiter(rate);

    std::vector<float> loud = Note(8);
    limiter.Apply(loud);
    EXPECT_LT(std::ranges::max(loud), 1);
    const std::vector<float> wanted = Note(Limiter::ceiling);
    // Index 4,410 is frame 2,205, so the gain has 50 ms to settle before the shape is compared.
    for (size_t i = rate / 10; i < loud.size(); ++i) {
        ASSERT_NEAR(loud[i], wanted[i], 0.03f) << i;
    }

    std::vector<float> quiet = Note(0.5f);
    limiter.Apply(quiet);
    EXPECT_EQ(quiet.back(), Note(0.5f).back());
}
