#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shows what is under its object only where the graphic beside it is opaque, whatever that graphic's
/// colour. It costs draw calls: for a plain rectangle, use RectMask.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    /// Whether the graphic that gives the shape is drawn too.
    bool ShowsGraphic() const { return showsGraphic; }

protected:
    void OnWake() override;

private:
    bool showsGraphic = true;
};

}  // namespace Engine
