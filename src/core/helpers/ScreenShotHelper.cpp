/*
 * Registers the fields of the screenshot settings under the names given as strings. Those names
 * stand apart from the C++ members, so renaming a member alone leaves its registered name
 * unchanged. The component's fields are private, which its own static Describe may reach.
 */
#include "core/helpers/ScreenShotHelper.h"

#include "engine/content/Type.h"

namespace VantorGames::EditorUtil {

void ScreenShotHelper::ScreenShotConfiguration::Describe(Engine::Type<ScreenShotConfiguration>& type) {
    type.Field("width", &ScreenShotConfiguration::width);
    type.Field("height", &ScreenShotConfiguration::height);
    type.Field("destinationFolder", &ScreenShotConfiguration::destinationFolder);
}

void ScreenShotHelper::Describe(Engine::Type<ScreenShotHelper>& type) {
    type.Field("screenShotConfigurations", &ScreenShotHelper::screenShotConfigurations);
    type.Field("captureKeyCode", &ScreenShotHelper::captureKeyCode);
    type.Field("overcanvasPositionOffset", &ScreenShotHelper::overcanvasPositionOffset);
}

}  // namespace VantorGames::EditorUtil
