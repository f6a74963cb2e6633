/*
 * Answers what is on screen by walking the active objects of the scene. ListUi describes the
 * visible controls and texts, and FindOnScreen gives the point to aim at for a named object. Both
 * start from ActiveObjects, which brings the canvases up to date before rectangles are read and
 * pointer hits are tested. Canvas objects are judged by their graphics and by what a pointer would
 * hit, world objects by their renderers and the main camera.
 */
#include "playtest/Sight.h"

#include <algorithm>

#include "core/gui/IUIVisibilityController.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Selectable.h"

using namespace Engine;

namespace Playtest {
namespace {

std::vector<Ref<SceneObject>> ActiveObjects() {
    Canvases::ForceUpdate();

    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Transform> transform : FindAllOfType<Transform>()) {
        objects.push_back(transform->GetObject());
    }
    return objects;
}

Rect RectOf(Ref<SceneObject> object) {
    return ScreenSpace::RectOf(object->GetRectTransform());
}

// The hit may be a child, such as the label on a button, so it is enough for it to lie inside the
// object. A hit on something in front gives false.
bool TakesPointerAtCentre(Ref<SceneObject> object) {
    const Ref<Graphic> hit = Canvases::Raycast(RectOf(object).Center());
    return hit && hit->GetObject()->IsInside(object);
}

/// A clear surface that takes taps counts too.
bool IsVisibleOnCanvas(Ref<SceneObject> object) {
    const auto isVisible = [](Ref<Graphic> graphic) { return graphic->IsVisible(); };
    return std::ranges::any_of(object->GetComponentsInChildren<Graphic>(), isVisible) ||
           TakesPointerAtCentre(object);
}

// One active renderer with a scale other than zero is enough. An object without renderers, or a
// scene without a main camera, gives nothing.
std::optional<Vector2> CentreInWorld(Ref<SceneObject> object) {
    const auto isDrawn = [](Ref<Renderer> renderer) {
        return renderer->IsActiveAndEnabled() && renderer->GetTransform()->WorldScale() != Vector3(0);
    };
    const Ref<Camera> camera = Camera::Main();
    if (!camera || std::ranges::none_of(object->GetComponentsInChildren<Renderer>(), isDrawn)) {
        return std::nullopt;
    }

    const Vector3 point = camera->WorldToScreenPoint(object->GetTransform()->Position());
    // A point behind the camera can still project to a place within the screen, so its depth is
    // checked as well.
    const bool isInView = point.z > 0 && Rect{{}, Screen::Size()}.Contains(point);
    return isInView ? std::optional<Vector2>(point) : std::nullopt;
}

bool IsControl(Ref<SceneObject> object) {
    return object->GetComponent<Selectable>() || !Pointer::HandlersOn<IPointerClickHandler>(object).empty() ||
           !Pointer::HandlersOn<IPointerDownHandler>(object).empty();
}

// The walk starts at the object itself, so a control that carries the visibility controller is its
// own screen. Without one on the way up, root ends as the topmost ancestor.
std::string ScreenOf(Ref<SceneObject> object) {
    Ref<SceneObject> root = object;
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        if (above->GetComponent<VantorGames::IUIVisibilityController>()) {
            return above->Path();
        }
        root = above;
    }
    return root->Path();
}

// An object that takes clicks without being a Selectable has nothing to disable it, so it counts
// as interactable. It may be listed and yet covered, since one visible graphic is enough to get it
// into the list.
UiElement DescribeControl(Ref<SceneObject> object) {
    const std::vector<Ref<TextGraphic>> labels = object->GetComponentsInChildren<TextGraphic>();
    const auto label = std::ranges::find_if(labels, [](Ref<TextGraphic> text) { return text->IsVisible(); });
    const Ref<Selectable> selectable = object->GetComponent<Selectable>();

    return {.path = object->Path(),
            .text = label != labels.end() ? (*label)->ShownText() : "",
            .rect = RectOf(object),
            .isInteractable = !selectable || selectable->AcceptsInput(),
            .isCovered = !TakesPointerAtCentre(object),
            .screen = ScreenOf(object)};
}

UiElement DescribeText(Ref<TextGraphic> text) {
    return {.path = text->GetObject()->Path(),
            .text = text->ShownText(),
            .rect = RectOf(text->GetObject()),
            .overflows = text->Overflows()};
}

}  // namespace

std::vector<UiElement> ListUi() {
    std::vector<UiElement> elements;
    for (const Ref<SceneObject> object : ActiveObjects()) {
        // The rectangle is checked first because the later tests and the description read it; this
        // also keeps clickable world objects out. A control with a text of its own is listed once,
        // as a control, but a label on a child object gets an entry besides its button's.
        if (object->GetRectTransform() && IsControl(object) && IsVisibleOnCanvas(object)) {
            elements.push_back(DescribeControl(object));
        } else if (const auto text = object->GetComponent<TextGraphic>(); text && text->IsVisible()) {
            elements.push_back(DescribeText(text));
        }
    }
    return elements;
}

std::optional<Vector2> FindOnScreen(std::string_view name) {
    // The slash makes the name match whole parts of the path: "Skip" finds "Ui/Skip" but not
    // "Ui/NoSkip". The path gets one in front too, so that a root object can match.
    const std::string ending = "/" + std::string(name);

    std::optional<Vector2> first;
    for (const Ref<SceneObject> object : ActiveObjects()) {
        if (!("/" + object->Path()).ends_with(ending)) {
            continue;
        }

        // Only a canvas object that takes the pointer ends the search at once. A world object or a
        // covered control is kept as a fallback, the earliest one winning, in case a later match
        // is uncovered.
        if (!object->GetRectTransform()) {
            first = first ? first : CentreInWorld(object);
        } else if (TakesPointerAtCentre(object)) {
            return RectOf(object).Center();
        } else if (!first && IsVisibleOnCanvas(object)) {
            first = RectOf(object).Center();
        }
    }
    return first;
}

}  // namespace Playtest
