#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The base of the layout components: their layout is redone when they come, go or move.
class LayoutPart : public Component {
public:
    static void Describe(Type<LayoutPart>& type);

protected:
    LayoutPart() = default;

    void MarkDirty();

    /// Writes a setting, and has the layout redone if that changed it.
    template <class T>
    void Change(T& setting, T value) {
        if (setting != value) {
            setting = value;
            MarkDirty();
        }
    }

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }
};

}  // namespace Engine
