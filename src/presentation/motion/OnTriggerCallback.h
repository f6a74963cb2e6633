#pragma once

#include "engine/physics/Collider.h"
#include "presentation/motion/ContactCallbackRelay.h"

/// Turns the trigger contacts of the colliders on its object into code events and into calls bound in
/// content, for the other colliders whose tag is listed.
class OnTriggerCallback : public ContactCallbackRelay<Engine::Ref<Engine::Collider>> {
public:
    static void Describe(Engine::Type<OnTriggerCallback>& type);

protected:
    void OnTriggerEnter(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerStay(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerExit(Engine::Ref<Engine::Collider> other) override;
};
