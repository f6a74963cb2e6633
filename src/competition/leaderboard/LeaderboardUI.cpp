/*
 * Drives the leaderboard panel's opening and closing. OnWake records the authored look, a short
 * routine after the start calls Show, and Show and Hide then tween the same three parts between
 * that look and the hidden state. Showing also settles the bots' fights through the manager before
 * the board is refreshed.
 */
#include "competition/leaderboard/LeaderboardUI.h"

#include "competition/leaderboard/Leaderboard.h"
#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "engine/content/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

void LeaderboardUI::Describe(Type<LeaderboardUI>& type) {
    type.Field("darkness", &LeaderboardUI::darkness);
    type.Field("board", &LeaderboardUI::board);
    type.Field("transitionDuration", &LeaderboardUI::transitionDuration);
    type.Field("boardHiddingOffset", &LeaderboardUI::boardHiddingOffset);
    type.Field("easeIn", &LeaderboardUI::easeIn);
    type.Field("easeOut", &LeaderboardUI::easeOut);
    type.Field("leaderboardManagerSO", &LeaderboardUI::leaderboardManagerSO);
    type.Field("canvasGroup", &LeaderboardUI::canvasGroup);
    type.Field("leaderboard", &LeaderboardUI::leaderboard);
    type.Operation("Show", &LeaderboardUI::Show);
    type.Operation("Hide", &LeaderboardUI::Hide);
}

void LeaderboardUI::OnWake() {
    // The authored dimming and height are the targets that every Show returns to, so they are read
    // before any tween moves them.
    darknessAlpha = darkness->Alpha();
    boardStartY = board->AnchoredPosition().y;
    canvasGroup->SetAlpha(0);
}

void LeaderboardUI::OnStart() {
    StartRoutine(CR_Start());
}

Routine LeaderboardUI::CR_Start() {
    co_await Seconds(showDelay);
    // The panel may be gone by the time the wait ends.
    if (canvasGroup) {
        Show();
    }
}

void LeaderboardUI::Show() {
    // A hide still under way would otherwise put the panel away when its fades end.
    Tweens::Kill(darkness);
    Tweens::Kill(canvasGroup);
    Tweens::Kill(board);

    // A finished Hide leaves the dimming and the canvas group inactive, so both are activated
    // again before they fade.
    darkness->GetObject()->SetActive(true);
    Tweens::Fade(darkness, darknessAlpha, transitionDuration);
    canvasGroup->GetObject()->SetActive(true);
    Tweens::Fade(canvasGroup, 1, transitionDuration);
    Tweens::AnchoredMoveY(board, boardStartY, transitionDuration).SetEase(easeIn);

    // The board is filled while the panel fades in.
    leaderboardManagerSO->TriggerSimulation();
    // Refreshed after the simulation, so that the rows can show the points and order it leaves
    // behind.
    leaderboard->Refresh();
}

void LeaderboardUI::Hide(float duration) {
    // The default is a marker, not a length of time; any other value, 0 included, is used as
    // given.
    if (duration == defaultDuration) {
        duration = transitionDuration;
    }
    Tweens::Fade(darkness, 0, duration).OnComplete({this, [this] {
                                                        // Checked when the fade ends, as the image may have
                                                        // gone in the meantime.
                                                        if (darkness) {
                                                            darkness->GetObject()->SetActive(false);
                                                        }
                                                    }});
    Tweens::Fade(canvasGroup, 0, duration).OnComplete({this, [this] {
                                                           if (canvasGroup) {
                                                               canvasGroup->GetObject()->SetActive(false);
                                                           }
                                                       }});
    // A board 600 high with an offset of 20 moves to -620.
    Tweens::AnchoredMoveY(board, -(board->Size().y + boardHiddingOffset), duration).SetEase(easeOut);
}
