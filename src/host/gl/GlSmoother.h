#pragma once

#include "host/gl/GlDevice.h"
#include "host/gl/GlTarget.h"

namespace Engine {

enum class AntiAliasing {
    /// Four samples a pixel: the best, and next to free on a graphics card.
    Multisampling,
    /// A filter that blends along the edges that it finds. In software it costs a fraction of the above.
    EdgeFilter,
};

/// The one that suits the current context.
AntiAliasing BestAntiAliasing();

/// Takes the world as it is drawn, and passes it on with smooth edges.
class GlSmoother {
public:
    GlSmoother(GlDevice& device, AntiAliasing method) : device(device), method(method) {}

    /// Makes its own target what is drawn into.
    void Begin(Vector2Int size);
    /// Fills `result`, and makes that what is drawn into.
    void End(const GlTarget& result);

private:
    GlDevice& device;
    AntiAliasing method;
    std::optional<GlTarget> target;
    GlSquare square;
};

}  // namespace Engine
