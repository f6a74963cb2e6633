#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/Contacts.h"

namespace Engine {

/// Two colliders that the world found touching after a step.
struct Touch {
    Ref<Collider> first;
    Ref<Collider> second;
    /// What each moves with; none for a collider that stands in the scene.
    Ref<Rigidbody> firstBody;
    Ref<Rigidbody> secondBody;
    bool isTrigger = false;
    /// The second's velocity less the first's, before the step.
    Vector3 relativeVelocity;
    /// As the first sees them.
    std::vector<ContactPoint> points;
};

/// Keeps the pairs of colliders that touch, and tells both sides of each when it begins, goes on and ends.
/// Either call may run any game code, which may come back here.
class ContactTracker {
public:
    /// Takes the pairs that touch after a step, each once.
    void Report(const std::vector<Touch>& touches);
    /// Ends at once every pair that the collider is in.
    void EndAllOf(Ref<Collider> collider);

private:
    using Key = std::pair<ObjectId, ObjectId>;
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };

    static Key KeyOf(const Touch& touch);
    void Remember(std::vector<Touch> touches);
    void Tell(const Touch& touch, ContactPhase phase) const;

    std::vector<Touch> current;
    std::unordered_set<Key, KeyHash> currentKeys;
};

}  // namespace Engine
