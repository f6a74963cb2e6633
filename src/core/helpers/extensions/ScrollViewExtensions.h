#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace ExtensionMethods {

/// The normalised position that brings a point, given from the content's bottom left corner, as near to the
/// middle of the viewport as it can get. An axis with nothing to scroll keeps its position.
Engine::Vector2 CalculateFocusedScrollPosition(Engine::Ref<Engine::ScrollView> scrollView,
                                               Engine::Vector2 point);
/// The same for the centre of an item in the content.
Engine::Vector2 CalculateFocusedScrollPosition(Engine::Ref<Engine::ScrollView> scrollView,
                                               Engine::Ref<Engine::RectTransform> item);

void FocusAtPoint(Engine::Ref<Engine::ScrollView> scrollView, Engine::Vector2 point);
void FocusOnItem(Engine::Ref<Engine::ScrollView> scrollView, Engine::Ref<Engine::RectTransform> item);

}  // namespace ExtensionMethods
