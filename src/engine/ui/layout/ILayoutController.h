#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"

namespace Engine {

/// A component that sizes its own rectangle.
class ILayoutFitter {
public:
    /// None for an axis that it leaves alone.
    virtual std::optional<float> FittedSize(Axis axis) const = 0;

protected:
    ~ILayoutFitter() = default;
};

/// A component that places, and perhaps sizes, the children of its rectangle.
class ILayoutGroup {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    ~ILayoutGroup() = default;
};

}  // namespace Engine
