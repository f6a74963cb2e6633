#pragma once

#include "engine/object/EventList.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// Raises an event when it is pressed and released.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEventData& event) override;

    EventList<> onClick;
};

}  // namespace Engine
