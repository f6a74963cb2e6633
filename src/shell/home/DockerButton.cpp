/*
 * Animates one button of the home screen's dock between its selected and normal looks, and finds
 * the page that belongs to it. Select and Deselect switch the sprite and the label's visibility at
 * once, start tweens for colours, scales and width, and then raise their event. Deselect returns
 * to the colours that OnWake recorded, so waking has to come first. Neither method touches the
 * other buttons, so whoever selects one must deselect the previous one.
 */
#include "shell/home/DockerButton.h"

#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"
#include "shell/home/DockerTab.h"

using namespace Engine;

namespace VantorGames::Home {
namespace {

constexpr float animationSeconds = 0.25f;
constexpr float labelStartScale = 0.5f;
constexpr float selectedInsideScale = 0.96f;
constexpr float selectedIconScale = 1.3f;
// A minimum width of 120 makes the layout give the selected button more room; Deselect brings it
// back to 0.
constexpr Vector2 selectedMinSize{120, 0};

}  // namespace

void DockerButton::Describe(Type<DockerButton>& type) {
    type.Field("onClickEvent", &DockerButton::onClickEvent);
    type.Field("onDeselectEvent", &DockerButton::onDeselectEvent);
    type.Field("buttonType", &DockerButton::buttonType);
    type.Field("eventCode", &DockerButton::eventCode);
    type.Field("selectedColor", &DockerButton::selectedColor);
    type.Field("buttonIcon", &DockerButton::buttonIcon);
    type.Field("outlineImg", &DockerButton::outlineImg);
    type.Field("displayText", &DockerButton::displayText);
    type.Field("layoutElement", &DockerButton::layoutElement);
    type.Field("insideImage", &DockerButton::insideImage);
    type.Field("normalSprite", &DockerButton::normalSprite);
    type.Field("selectedSprite", &DockerButton::selectedSprite);
}

// Searches the loaded objects for the first tab with this button's type and remembers it. Inactive
// tabs are included, as a page may be hidden when it is looked up. A failed search returns null
// and is repeated at the next call.
Ref<DockerTab> DockerButton::GetDockerTab() {
    if (!dockerTab) {
        for (const Ref<DockerTab> tab : FindAllOfType<DockerTab>(Search::IncludeInactive)) {
            if (tab->GetButtonType() == buttonType) {
                dockerTab = tab;
                break;
            }
        }
    }
    return dockerTab;
}

// Looked up on first use, so it also works before OnWake has run.
Ref<Button> DockerButton::GetButton() {
    if (!button) {
        button = GetComponent<Button>();
    }
    return button;
}

// The flag changes nothing: selecting a button that is already selected replays the animation and
// raises the event again.
void DockerButton::Select(bool /*isForceSelect*/) {
    displayText->GetObject()->SetActive(true);
    // The label restarts at half size and fully transparent, so it grows and fades in whatever
    // state the last tweens left it in.
    displayText->GetTransform()->SetLocalScale(Vector3(labelStartScale));
    displayText->SetColor(Color(0, 0, 0, 0));

    Tweens::Scale(displayText->GetTransform(), 1, animationSeconds);
    Tweens::Recolor(displayText, selectedColor, animationSeconds);
    Tweens::Recolor(outlineImg, selectedColor, animationSeconds);
    Tweens::Scale(insideImage->GetTransform(), selectedInsideScale, animationSeconds);
    Tweens::Scale(buttonIcon->GetTransform(), selectedIconScale, animationSeconds);
    // The layout element has no tween of its own here, so its minimum size is animated through its
    // getter and setter.
    Tweens::Property(layoutElement, &LayoutElement::MinSize, &LayoutElement::SetMinSize, selectedMinSize,
                     animationSeconds);
    buttonIcon->SetSprite(selectedSprite);

    // Raised as soon as the tweens are started, so listeners run before the button has its final
    // look.
    onClickEvent.Invoke();
}

// The label disappears at once, while the outline, icon and width ease back over a quarter of a
// second.
void DockerButton::Deselect() {
    displayText->GetObject()->SetActive(false);
    buttonIcon->SetSprite(normalSprite);

    // A tab that is not selected draws its label in its icon's colour.
    Tweens::Recolor(displayText, firstIconColor, animationSeconds);
    Tweens::Recolor(outlineImg, firstOutlineColor, animationSeconds);
    Tweens::Property(layoutElement, &LayoutElement::MinSize, &LayoutElement::SetMinSize, Vector2(0, 0),
                     animationSeconds);
    Tweens::Scale(buttonIcon->GetTransform(), 1, animationSeconds);
    Tweens::Scale(insideImage->GetTransform(), 1, animationSeconds);

    onDeselectEvent.Invoke();
}

// The outline's colour must be read before the first Select tints it, or Deselect would return to
// the wrong one.
void DockerButton::OnWake() {
    firstIconColor = buttonIcon->GetColor();
    firstOutlineColor = outlineImg->GetColor();
}

}  // namespace VantorGames::Home
