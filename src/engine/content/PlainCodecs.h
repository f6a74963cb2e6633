/*
 * Declares one overload set for reading plain values and one for writing them, so that generic
 * code can call Parse or Spell and let the value's type choose. Parse fills a value the caller
 * owns, and may have changed part of it when it throws. Enums and layers have named functions
 * instead, since both are read as int and would clash with the number overloads.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/content/DataNode.h"
#include "engine/scene/Layers.h"

namespace Engine {
// Only references to these two are needed here, so their headers stay out of this one.
class AnimationCurve;
class Gradient;
}  // namespace Engine

/// How the values that hold no references are spelled in data. Each Parse throws DataError.
namespace Engine::Plain {

void Parse(const DataNode& node, bool& value);
void Parse(const DataNode& node, int& value);
void Parse(const DataNode& node, int64_t& value);
void Parse(const DataNode& node, float& value);
void Parse(const DataNode& node, double& value);
void Parse(const DataNode& node, std::string& value);
void Parse(const DataNode& node, Vector2& value);
void Parse(const DataNode& node, Vector3& value);
void Parse(const DataNode& node, Vector4& value);
void Parse(const DataNode& node, Vector2Int& value);
void Parse(const DataNode& node, Vector3Int& value);
void Parse(const DataNode& node, Quaternion& value);
void Parse(const DataNode& node, Color& value);
void Parse(const DataNode& node, Rect& value);
void Parse(const DataNode& node, LayerMask& value);
void Parse(const DataNode& node, AnimationCurve& value);
void Parse(const DataNode& node, Gradient& value);
int ParseMember(const DataNode& node, const EnumInfo& type);
int ParseLayer(const DataNode& node);

// A string literal passed to Spell lands here, because pointer to bool beats the conversion to
// std::string. Pass a std::string.
DataNode Spell(bool value);
DataNode Spell(int value);
DataNode Spell(int64_t value);
DataNode Spell(float value);
DataNode Spell(double value);
DataNode Spell(const std::string& value);
DataNode Spell(const Vector2& value);
DataNode Spell(const Vector3& value);
DataNode Spell(const Vector4& value);
DataNode Spell(const Vector2Int& value);
DataNode Spell(const Vector3Int& value);
DataNode Spell(const Quaternion& value);
DataNode Spell(Color value);
DataNode Spell(const Rect& value);
DataNode Spell(LayerMask value);
DataNode Spell(const AnimationCurve& value);
DataNode Spell(const Gradient& value);
DataNode SpellMember(int value, const EnumInfo& type);

}  // namespace Engine::Plain
