/*
 * Waits in a routine until a SoundManager exists, then plays the LineMatch music, so either may
 * start first.
 */
#include "shell/audio/BGMPlay.h"

#include "core/helpers/CommonCoroutine.h"
#include "shell/audio/SoundManager.h"

namespace VantorGames::Template {

void BGMPlay::OnStart() {
    StartRoutine(CommonCoroutine::WaitUntil([] { return static_cast<bool>(SoundManager::Instance()); },
                                            [] { SoundManager::Instance()->PlayBGM(BGM::LineMatch); }));
}

}  // namespace VantorGames::Template
