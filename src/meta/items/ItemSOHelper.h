#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "meta/items/RarityType.h"

class ItemSO;

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

/// The one way in which screens and rules read or change an item. Each call looks up one kind of module on
/// the item and forwards to it; an item without that module gets a fixed answer, so no caller tests for
/// modules.
namespace ItemSOHelper {

std::string GetItemID(const ItemSO& item);
/// The name module's text as authored (also when empty), else the asset's name.
std::string GetDisplayName(const ItemSO& item);
std::string GetInternalName(const ItemSO& item);
std::string GetAnalyticsName(const ItemSO& item);

/// Draws the item's picture into the image; without an image module the image stays as it is.
Engine::Ref<Engine::Image> CreateIconImage(const ItemSO& item, Engine::Ref<Engine::Image> image);
Engine::Ref<Engine::Sprite> GetThumbnailImage(const ItemSO& item);

/// Common without a rarity module.
RarityType GetRarityType(const ItemSO& item);

/// Grants the item's first reward module only.
void GrantReward(const ItemSO& item);

}  // namespace ItemSOHelper
