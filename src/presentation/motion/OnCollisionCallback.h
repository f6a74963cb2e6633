#pragma once

#include "presentation/motion/ContactCallbackRelay.h"

/// Turns the solid contacts of the colliders on its object (or of its body) into code events and into calls
/// bound in content, for the other objects whose tag is listed.
class OnCollisionCallback : public ContactCallbackRelay<const Engine::Collision&> {
public:
    static void Describe(Engine::Type<OnCollisionCallback>& type);

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
};
