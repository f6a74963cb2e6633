/*
 * Turns the registered source's press and pointer positions into drag values for those who read
 * the stick. The values are computed anew on each call, so they follow the source without any
 * update step. Without a source, or without a drag, the drag vectors are zero.
 */
#include "presentation/motion/VirtualJoyStickSharedData.h"

#include <algorithm>

#include "engine/content/Type.h"

using namespace Engine;

namespace {

/// A drag shorter than this has no direction.
constexpr float noDrag = 1e-5f;

}  // namespace

void VirtualJoyStickSharedData::Describe(Type<VirtualJoyStickSharedData>& type) {
    type.Field("dragSize", &VirtualJoyStickSharedData::dragSize);
    type.Field("clamp", &VirtualJoyStickSharedData::clamp);
    type.Field("mouseDownFollow", &VirtualJoyStickSharedData::mouseDownFollow);
}

Vector3 VirtualJoyStickSharedData::MouseDown() const {
    return source ? source->GetMouseDown() : Vector3();
}

Vector3 VirtualJoyStickSharedData::CurrentMouse() const {
    return source ? source->GetCurrent() : Vector3();
}

bool VirtualJoyStickSharedData::Dragging() const {
    return source && source->GetDragging();
}

Vector3 VirtualJoyStickSharedData::RawDragVector() const {
    return Dragging() ? CurrentMouse() - MouseDown() : Vector3();
}

Vector3 VirtualJoyStickSharedData::NormalizedDrag() const {
    const Vector3 raw = RawDragVector();
    const float length = glm::length(raw);
    // Also keeps the division by length below from dividing by zero.
    if (length <= noDrag) {
        return Vector3();
    }
    // With dragSize 200, a drag of 300 pixels gives 1.5, which clamp cuts to 1; a drag of 50 gives
    // 0.25 either way.
    float amount = length / dragSize;
    if (clamp) {
        amount = std::clamp(amount, 0.0f, 1.0f);
    }
    return amount * (raw / length);
}

Vector3 VirtualJoyStickSharedData::GetClampedCurrentMouse() const {
    if (!clamp) {
        return CurrentMouse();
    }
    const Vector3 down = MouseDown();
    // A pointer 300 pixels from the press with dragSize 200 gives 1.5, and dividing the offset by
    // it leaves 200. The lower bound of 1 keeps shorter drags as they are. Without a drag this is
    // 0, so the pointer comes back unchanged.
    const float over = glm::length(RawDragVector()) / dragSize;
    return down + (CurrentMouse() - down) / std::max(1.0f, over);
}
