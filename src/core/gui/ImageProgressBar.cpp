/*
 * Shows a progress as an image's fill, with a colour read from a gradient. Immediate values set
 * the fill directly, while a change is handed to Follow together with the value worked out from
 * the current fill.
 */
#include "core/gui/ImageProgressBar.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::GUI {

void ImageProgressBar::Describe(Type<ImageProgressBar>& type) {
    type.Base<ProgressBar>();
    type.Field("color", &ImageProgressBar::m_Color);
    type.Field("progressImage", &ImageProgressBar::m_ProgressImage);
}

void ImageProgressBar::SetValueImmediately(int value) {
    SetFill(Progress<int>()->CalcInverseLerpValue(value));
}

void ImageProgressBar::SetValueImmediately(float value) {
    SetFill(Progress<float>()->CalcInverseLerpValue(value));
}

void ImageProgressBar::OnValueChanged(Change<int> change) {
    Follow(Progress<int>()->CalcInterpolatedValue(m_ProgressImage->FillAmount()), change);
}

void ImageProgressBar::OnValueChanged(Change<float> change) {
    Follow(Progress<float>()->CalcInterpolatedValue(m_ProgressImage->FillAmount()), change);
}

// Both come from the one fraction: a fill of 0.25 takes the gradient's colour at 0.25.
void ImageProgressBar::SetFill(float fraction) {
    m_ProgressImage->SetFillAmount(fraction);
    m_ProgressImage->SetColor(m_Color.Evaluate(fraction));
}

}  // namespace Quenloft::GUI
