#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// While enabled, draws a line round the MeshRenderer on its object. Outlined meshes that touch on the screen
/// share one line.
class MeshOutline : public Component {
public:
    enum class Mode {
        Visible,  ///< Round what can be seen of it; things well in front hide the line.
        Whole,    ///< Round all of it, through whatever is in front.
    };

    static void Describe(Type<MeshOutline>& type);
    static const std::vector<Ref<MeshOutline>>& Enabled();

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// In pixels of a screen 1080 wide.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color = Color::White();
    float width = 10;
    Mode mode = Mode::Visible;
};

}  // namespace Engine
