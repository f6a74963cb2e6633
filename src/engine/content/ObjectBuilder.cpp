/*
 * Builds the scene objects of a plan: BuildObjects creates an object with a plain or a rect
 * transform, applies the settings of each layer to it, then goes on to its children. The settings
 * of a rect go through a table of keys and functions. An unknown anchor or rect key throws
 * DataError. Components are not made here; the plan records each object so that they can be
 * attached later.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/PlainCodecs.h"
#include "engine/scene/ObjectFactory.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

// Anchor corners as fractions of the parent, from 0 at the left and bottom to 1 at the right and
// top.
struct AnchorPreset {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr AnchorPreset anchorPresets[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"stretch", 0, 0, 1, 1},
    {"stretch-x", 0, 0.5f, 1, 0.5f},    {"stretch-y", 0.5f, 0, 0.5f, 1},
    {"stretch-top", 0, 1, 1, 1},        {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},       {"stretch-right", 1, 0, 1, 1},
};

template <class T>
T Parsed(const DataNode& node) {
    T value{};
    Plain::Parse(node, value);
    return value;
}

/// A preset also moves the pivot to the anchor, and makes a stretched side fit the parent.
void ApplyAnchorPreset(const DataNode& node, RectTransform& rect) {
    const auto* preset = std::ranges::find(anchorPresets, node.Text(), &AnchorPreset::name);
    if (preset == std::end(anchorPresets)) {
        throw DataError(node, fmt::format("unknown anchor '{}'", node.Text()));
    }

    const Vector2 min{preset->left, preset->bottom};
    const Vector2 max{preset->right, preset->top};
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    // 'stretch-top' has the corners (0, 1) and (1, 1), so its pivot is (0.5, 1).
    rect.SetPivot((min + max) * 0.5f);
    // The span is 1 along a stretched axis and 0 along others: under 'stretch-top' a size delta of
    // (100, 30) becomes (0, 30).
    rect.SetSizeDelta(rect.SizeDelta() * (1.0f - (max - min)));
}

void ApplyMargin(const DataNode& node, RectTransform& rect) {
    const auto margin = Parsed<Vector4>(node);
    // The order is left, bottom, right, top, and positive values point inwards: 10, 20, 30, 40
    // gives the offsets (10, 20) and (-30, -40).
    rect.SetOffsets({margin.x, margin.y}, {-margin.z, -margin.w});
}

// The setter is a template argument, so that each instance is a plain function that fits the
// table.
template <void (RectTransform::*Setter)(Vector2)>
void ApplyVector(const DataNode& node, RectTransform& rect) {
    (rect.*Setter)(Parsed<Vector2>(node));
}

struct RectKey {
    std::string_view name;
    void (*apply)(const DataNode& node, RectTransform& rect);
};

/// In the order in which they apply.
constexpr RectKey rectKeys[] = {
    {"anchor", ApplyAnchorPreset},
    {"anchorMin", ApplyVector<&RectTransform::SetAnchorMin>},
    {"anchorMax", ApplyVector<&RectTransform::SetAnchorMax>},
    {"pivot", ApplyVector<&RectTransform::SetPivot>},
    {"margin", ApplyMargin},
    {"position", ApplyVector<&RectTransform::SetAnchoredPosition>},
    {"size", ApplyVector<&RectTransform::SetSizeDelta>},
};

void ApplyRect(const DataNode& node, RectTransform& rect) {
    if (node.IsScalar()) {
        ApplyAnchorPreset(node, rect);
        return;
    }

    // All keys are checked first, because the loop below looks only for known ones and would pass
    // over a misspelt key.
    for (const DataNode& entry : node.Entries()) {
        if (std::ranges::count(rectKeys, entry.Key(), &RectKey::name) == 0) {
            throw DataError(entry.GetPlace(), fmt::format("a rect has no '{}'", entry.Key()));
        }
    }
    // Follows the table, not the document: a 'size' written before 'anchor' is still applied after
    // it, so the preset does not scale it.
    for (const RectKey& key : rectKeys) {
        if (const DataNode* value = node.Find(key.name)) {
            key.apply(*value, rect);
        }
    }
}

void ApplySetting(const DataNode& entry, SceneObject& object) {
    Transform& transform = *object.GetTransform();
    const std::string& key = entry.Key();
    if (key == "active") {
        ObjectFactory::SetActiveSwitch(object, Parsed<bool>(entry));
    } else if (key == "layer") {
        object.SetLayer(Plain::ParseLayer(entry));
    } else if (key == "tag") {
        object.SetTag(entry.Text());
    } else if (key == "position") {
        transform.SetLocalPosition(Parsed<Vector3>(entry));
    } else if (key == "rotation") {
        transform.SetLocalRotation(Parsed<Quaternion>(entry));
    } else if (key == "scale") {
        transform.SetLocalScale(Parsed<Vector3>(entry));
    } else if (key == "rect") {
        // The object has a rect transform here, since MakeTransform picks one when any layer has
        // this key.
        ApplyRect(entry, *object.GetRectTransform());
    }
}

std::unique_ptr<Transform> MakeTransform(const ObjectPlan& plan, const SceneObject& parent) {
    const auto givesRect = [](const DataNode* layer) { return layer->Find("rect") != nullptr; };
    if (parent.GetRectTransform() || std::ranges::any_of(plan.layers, givesRect)) {
        return std::make_unique<RectTransform>();
    }
    return std::make_unique<Transform>();
}

}  // namespace

void BuildObjects(ObjectPlan& plan, SceneObject& parent) {
    SceneObject& object = ObjectFactory::Create(plan.name, MakeTransform(plan, parent), parent);
    plan.object = &object;

    // Set before the layers are applied, so that a 'layer' entry overrides the inherited value.
    object.SetLayer(parent.Layer());
    for (const DataNode* layer : plan.layers) {
        for (const DataNode& entry : layer->Entries()) {
            ApplySetting(entry, object);
        }
    }

    // Children come last because they take over the parent's final layer.
    for (ObjectPlan* child : plan.children) {
        BuildObjects(*child, object);
    }
}

}  // namespace Engine
