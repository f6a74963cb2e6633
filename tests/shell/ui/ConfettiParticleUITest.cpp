/*
 * Checks that calls made before a burst has started merge into one, while a later call clears the
 * old particles and begins anew.
 */
#include "shell/ui/ConfettiParticleUI.h"

#include <gmock/gmock.h>

#include "shell/ShellGame.h"

using namespace Engine;
using VantorGames::UI::ConfettiParticleUI;

namespace {

class ConfettiParticleUITest : public testing::Test {
protected:
    int Sounds() const {
        // Compares only the file's stem, so folder and extension do not matter.
        return static_cast<int>(std::ranges::count_if(
            game.sound->played, [](const Sound& sound) { return sound.file.stem() == "confetti"; }));
    }

    size_t Particles() const {
        size_t count = 0;
        for (const auto& system : ConfettiParticleUI::Instance()->GetComponentsInChildren<ParticleSystem>()) {
            count += system->Particles().size();
        }
        return count;
    }

    ShellGame game;
};

}  // namespace

TEST_F(ConfettiParticleUITest, CallsBeforeTheBurstStartsMakeOneBurstAndALaterCallStartsAfresh) {
    ConfettiParticleUI::Instance()->PlayFX();
    ConfettiParticleUI::Instance()->PlayFX();
    game.Step(3);
    EXPECT_EQ(Sounds(), 1);
    const size_t burst = Particles();
    EXPECT_GT(burst, 0u);

    game.Wait(0.5f);
    ConfettiParticleUI::Instance()->PlayFX();
    // The old particles are gone before any frame runs, so the equal count after three more steps
    // comes from the new burst alone.
    EXPECT_EQ(Particles(), 0u);
    game.Step(3);
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(Particles(), burst);
}
