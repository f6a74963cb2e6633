/*
 * Keeps the enabled listeners in the order they were enabled. The last is current, and when it is
 * disabled the one enabled before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"

namespace Engine {
namespace {

Static<std::vector<Ref<AudioListener>>> listeners;

}  // namespace

void AudioListener::Describe(Type<AudioListener>& type) {
    type.ExecutionOrder(engineOrder);
}

Ref<AudioListener> AudioListener::Current() {
    return listeners->empty() ? nullptr : listeners->back();
}

void AudioListener::OnEnable() {
    listeners->push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(*listeners, Ref(this));
}

}  // namespace Engine
