#pragma once

#include "core/gui/ProgressBar.h"
#include "engine/base/Gradient.h"
#include "engine/ui/Image.h"

namespace Quenloft::GUI {

/// Draws a progress as the fill of an image, in a colour that may depend on how full it is.
class ImageProgressBar : public ProgressBar {
public:
    static void Describe(Engine::Type<ImageProgressBar>& type);

    void SetValueImmediately(int value) override;
    void SetValueImmediately(float value) override;

protected:
    // Both set off from the fill that is showing, so that a running animation carries on without a jump.
    void OnValueChanged(Change<int> change) override;
    void OnValueChanged(Change<float> change) override;

private:
    void SetFill(float fraction);

    Engine::Gradient m_Color;
    Engine::Ref<Engine::Image> m_ProgressImage;
};

/// The bar for a sprite with a border. The image itself keeps both its ends as it fills.
class SlicedFilledProgressBar : public ImageProgressBar {};

}  // namespace Quenloft::GUI
