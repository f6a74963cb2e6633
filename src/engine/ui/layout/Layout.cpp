/*
 * Queues rectangles whose layout is out of date and rebuilds them together. MarkDirty climbs to
 * the outermost rectangle affected and queues it once; Update works through the queue in rounds,
 * since one rebuild can queue another. Each rebuild goes from parent to child, fitting a rectangle
 * before arranging what is in it.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::Layout {
namespace {

/// One layout can dirty another, as when it resizes a stretched child. Two that keep doing so to each other
/// carry on in the next frame.
constexpr int maxRounds = 8;

Static<std::vector<Ref<RectTransform>>> dirtyRoots;

template <class T>
bool IsRunning(Ref<T> part) {
    // The layout interfaces have no enabled state of their own, so the component is looked up by
    // its id.
    return Ref<Component>::FromId(part.Id())->IsActiveAndEnabled();
}

template <class T>
Ref<T> FindRunning(Ref<RectTransform> rect) {
    const Ref<T> part = rect->GetComponent<T>();
    return part && IsRunning(part) ? part : nullptr;
}

/// The outermost rectangle whose layout depends on this one.
Ref<RectTransform> RootOf(Ref<RectTransform> rect) {
    const auto parent = rect->Parent().As<RectTransform>();
    // Only a running group on the direct parent continues the climb; a plain rectangle in between
    // ends it.
    return parent && FindRunning<ILayoutGroup>(parent) ? RootOf(parent) : rect;
}

int DepthOf(Ref<RectTransform> rect) {
    int depth = 0;
    for (Ref<Transform> above = rect; above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

/// The winning figure among several elements' answers.
struct Choice {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Offer(float offered, int offeredPriority) {
        // Priority is compared before size: 20 at priority 1 beats 30 at priority 0. Negative
        // figures do not compete, so a high-priority element that leaves one unset lets a lower
        // one decide it.
        if (offered >= 0 && std::pair(offeredPriority, offered) > std::pair(priority, value)) {
            *this = {offered, offeredPriority};
        }
    }
};

enum class Reach { WhatGroupsControl, Everything };

void Apply(Ref<RectTransform> rect, Axis axis, Reach reach) {
    if (const std::optional<float> size = FittedSize(rect, axis)) {
        // The size has to be set before Arrange, which shares out the rectangle's room.
        rect->SetSize(axis, *size);
    }

    const auto group = FindRunning<ILayoutGroup>(rect);
    if (group) {
        group->Arrange(axis);
    } else if (reach == Reach::WhatGroupsControl) {
        // Without a group here, the children's places do not depend on this rebuild, so a queued
        // one goes no deeper.
        return;
    }

    for (const Ref<SceneObject> child : rect->GetObject()->Children()) {
        if (child && child->IsActiveInHierarchy() && child->GetRectTransform()) {
            Apply(child->GetRectTransform(), axis, reach);
        }
    }
}

void Rebuild(Ref<RectTransform> rect, Reach reach) {
    Guarded([&] {
        // Widths are settled through the whole reach before any height, because a height may
        // follow from a width.
        Apply(rect, Axis::Horizontal, reach);
        Apply(rect, Axis::Vertical, reach);
    });

    // The sizes that it has just given out are no reason to do it again.
    std::erase(*dirtyRoots, rect);
}

}  // namespace

void MarkDirty(Ref<RectTransform> rect) {
    if (!rect) {
        return;
    }

    const Ref<RectTransform> root = RootOf(rect);
    const bool hasLayout = FindRunning<ILayoutGroup>(root) || FindRunning<ILayoutFitter>(root);
    if (hasLayout && std::ranges::find(*dirtyRoots, root) == dirtyRoots->end()) {
        dirtyRoots->push_back(root);
    }
}

void Update() {
    for (int round = 0; round < maxRounds && !dirtyRoots->empty(); ++round) {
        std::erase_if(*dirtyRoots, [](Ref<RectTransform> root) { return !root; });

        // Outer ones first, since they decide how much room the inner ones have.
        std::vector<Ref<RectTransform>> roots = *dirtyRoots;
        // The sorting and the loop use a copy, because each rebuild removes its root from the
        // queue and may add others.
        std::ranges::stable_sort(roots, {}, DepthOf);
        for (const Ref<RectTransform> root : roots) {
            Rebuild(root, Reach::WhatGroupsControl);
        }
    }
}

void RebuildNow(Ref<RectTransform> rect) {
    if (rect) {
        Rebuild(rect, Reach::Everything);
    }
}

void RebuildNow(Ref<RectTransform> rect, Axis axis) {
    if (rect) {
        // The queue is left alone, as the other axis may still be out of date; Update will do a
        // queued rectangle in full.
        Apply(rect, axis, Reach::Everything);
    }
}

LayoutSize Measure(Ref<RectTransform> rect, Axis axis) {
    Choice min;
    Choice preferred;
    Choice flexible;
    for (const Ref<ILayoutElement> element : rect->GetComponents<ILayoutElement>()) {
        if (IsRunning(element)) {
            const LayoutSize size = element->Measure(axis);
            const int priority = element->LayoutPriority();
            min.Offer(size.min, priority);
            preferred.Offer(size.preferred, priority);
            flexible.Offer(size.flexible, priority);
        }
    }
    // Preferred is raised to the minimum: 50 and 30 give 50 for both. A figure that no element
    // offers comes out as 0, not -1.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

std::optional<float> FittedSize(Ref<RectTransform> rect, Axis axis) {
    const auto fitter = FindRunning<ILayoutFitter>(rect);
    return fitter ? fitter->FittedSize(axis) : std::nullopt;
}

}  // namespace Engine::Layout
