/*
 * Runs the bar as a tween and loads the main scene from its completion callback, so the bar shows
 * elapsed time and not load progress: the load begins only when the bar is full.
 */
#include "shell/startup/LoadingScreen.h"

#include "engine/content/Type.h"
#include "engine/ui/UiTweens.h"
#include "shell/startup/SceneManager.h"

using namespace Engine;
using VantorGames::GameManagement::SceneManager;

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Field("filler", &LoadingScreen::filler);
    type.Field("waitTime", &LoadingScreen::waitTime);
    type.Field("animationCurve", &LoadingScreen::animationCurve);
}

void LoadingScreen::OnStart() {
    Tweens::FillAmount(filler, 1, waitTime)
        .SetEase(animationCurve)
        .OnComplete({this, &LoadingScreen::LoadMainScene});
}

void LoadingScreen::LoadMainScene() {
    SceneManager::LoadScene("main", LoadSceneMode::Single, true, true);
}
