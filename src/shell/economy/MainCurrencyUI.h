#pragma once

#include "core/data/SerializedDictionary.h"
#include "core/gui/CanvasGroupVisibility.h"
#include "core/helpers/StackSingleton.h"
#include "engine/scene/RectTransform.h"
#include "shell/economy/CurrencyType.h"

/// The currency bars that reward icons fly to: the one enabled last, or when it goes, the one before it.
class MainCurrencyUI : public StackSingleton<MainCurrencyUI> {
public:
    using Icons = Quenloft::SerializedDataStructure::SerializedDictionary<CurrencyType,
                                                                          Engine::Ref<Engine::RectTransform>>;

    static void Describe(Engine::Type<MainCurrencyUI>& type);

    /// Where the currency's icon sits, in the screen space of an overlay canvas.
    Engine::Vector3 GetIconPostion(CurrencyType type) const;

    void Show();
    void Hide();

private:
    bool isWorldSpace = false;  ///< The bars stand in the world, and are seen through the main camera.
    Icons currencyIcons;
    Engine::Ref<CanvasGroupVisibility> m_CanvasGroupVisibility;
};
