#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The place from which sources with a roll-off are heard. Without one, distance does not count.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);

    /// Of those that are enabled, the latest.
    static Ref<AudioListener> Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
