/*
 * Shows a tab as active or inactive by swapping two icons and scaling a container. Both ways of
 * changing state first stop the routine held in animationCR and swap the icons; the timed one then
 * starts Scale, while the immediate one sets the final scale itself.
 */
#include "presentation/views/MainTabUnit.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;

namespace VantorGames {

void MainTabUnit::Describe(Type<MainTabUnit>& type) {
    type.Field("normalScale", &MainTabUnit::normalScale);
    type.Field("highlightScale", &MainTabUnit::highlightScale);
    type.Field("imgContainer", &MainTabUnit::imgContainer);
    type.Field("button", &MainTabUnit::button);
    type.Field("title", &MainTabUnit::title);
    type.Field("activeIcon", &MainTabUnit::activeIcon);
    type.Field("inActiveIcon", &MainTabUnit::inActiveIcon);
    type.Field("color", &MainTabUnit::color);
    type.Operation("ChangeState", &MainTabUnit::ChangeState);
    type.Operation("ChangeStateImmediately", &MainTabUnit::ChangeStateImmediately);
}

void MainTabUnit::ChangeState(bool isActive, float runTime) {
    if (!GetObject()->IsActiveInHierarchy()) {
        return;
    }
    // Two routines running at once would each write the container's scale towards their own
    // target.
    animationCR.Stop();
    ShowIcons(isActive);
    animationCR = StartRoutine(Scale(isActive ? highlightScale : normalScale, runTime));
}

void MainTabUnit::ChangeStateImmediately(bool isActive) {
    animationCR.Stop();
    ShowIcons(isActive);
    imgContainer->SetLocalScale(isActive ? highlightScale : normalScale);
}

void MainTabUnit::ShowIcons(bool isActive) {
    activeIcon->GetObject()->SetActive(isActive);
    inActiveIcon->GetObject()->SetActive(!isActive);
}

// Blends in a straight line from the scale found at the start, so a change broken off halfway
// turns back without a jump. With runTime 0.5 and frames of 0.125 s, progress goes 0.25, 0.5,
// 0.75, 1, and a growth from 1 to 1.2 begins with 1.05. Clamp01 makes a long last frame land on
// the target, not beyond it.
Routine MainTabUnit::Scale(Vector3 to, float runTime) {
    const Vector3 from = imgContainer->LocalScale();
    float progress = 0;
    while (true) {
        // No time at all is the end at once.
        progress = runTime > 0 ? Clamp01(progress + Time::Delta() / runTime) : 1;
        imgContainer->SetLocalScale(Lerp(from, to, progress));
        if (progress >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace VantorGames
