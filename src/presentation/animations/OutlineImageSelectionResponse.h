#pragma once

#include "core/gui/ISelectionResponse.h"
#include "engine/ui/Image.h"

/// Marks a selection with an outline image: by its colour, or by showing and hiding it.
class OutlineImageSelectionResponse : public Engine::Component, public ISelectionResponse {
public:
    enum class OutlineSelectionBehaviour : uint8_t { ChangeColor = 0, SetActive = 1 };

    static void Describe(Engine::Type<OutlineImageSelectionResponse>& type);

    void Select(bool isForceSelect) override;
    void Deselect() override;

private:
    void Mark(bool isSelected);

    OutlineSelectionBehaviour m_Behaviour = OutlineSelectionBehaviour::ChangeColor;
    Engine::Color m_SelectColor = Engine::Color::White();
    Engine::Color m_DeselectColor = Engine::Color::White();
    Engine::Ref<Engine::Image> m_OutlineImage;
};
