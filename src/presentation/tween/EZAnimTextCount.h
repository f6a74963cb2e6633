#pragma once

#include <string>

#include "core/gui/TextAdapter.h"
#include "presentation/tween/EZAnim.h"

namespace VantorGames {

/// Counts a number up or down in a label, as the game writes amounts ("12.34K"). The count stays between
/// `from` and `to`, whatever the curve does.
class EZAnimTextCount : public EZAnim<float> {
public:
    static void Describe(Engine::Type<EZAnimTextCount>& type);

protected:
    void SetAnimationCallBack() override;

private:
    /// Without a label it shows nothing.
    Quenloft::GUI::TextAdapter text;
    /// Each "{value}" in it becomes the count; the rest is shown as it stands.
    std::string format = "{value}";
};

}  // namespace VantorGames
