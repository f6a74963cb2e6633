/*
 * Turns the list of touching pairs into enter, stay and exit calls on the scene objects of both
 * sides. Report compares a new list with the remembered one, and EndAllOf ends a single collider's
 * contacts at once. Both bring the remembered state up to date before they call out, because a
 * callback may destroy objects or end further contacts; Tell checks that state again before each
 * call.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

Ref<SceneObject> ObjectOf(Ref<Collider> collider) {
    return collider ? collider->GetObject() : nullptr;
}

/// To the collider's object, and to its body's too when it sits below that, for as long as the contact lasts.
template <class Tell, class Lasts>
void TellSide(Ref<Collider> self, Ref<Rigidbody> body, const Tell& tell, const Lasts& lasts) {
    const Ref<SceneObject> object = ObjectOf(self);
    if (!object || !lasts()) {
        return;
    }
    tell(*object);

    // That call may have destroyed either, or ended the contact.
    const Ref<SceneObject> bodyObject = body ? body->GetObject() : nullptr;
    // A body on the collider's own object is the one just told, so it is not told twice.
    if (bodyObject && bodyObject != object && self && lasts()) {
        tell(*bodyObject);
    }
}

std::vector<ContactPoint> SeenFromTheOtherSide(std::vector<ContactPoint> points) {
    for (ContactPoint& point : points) {
        point.normal = -point.normal;
    }
    return points;
}

}  // namespace

size_t ContactTracker::KeyHash::operator()(const Key& key) const noexcept {
    const std::hash<ObjectId> hash;
    return hash(key.first) * 31 + hash(key.second);
}

// The smaller id comes first, so a pair listed as (7, 3) in one report and (3, 7) in the next is
// still one contact.
ContactTracker::Key ContactTracker::KeyOf(const Touch& touch) {
    return std::minmax(touch.first.Id(), touch.second.Id());
}

void ContactTracker::Remember(std::vector<Touch> touches) {
    current = std::move(touches);
    currentKeys.clear();
    for (const Touch& touch : current) {
        currentKeys.insert(KeyOf(touch));
    }
}

void ContactTracker::Report(const std::vector<Touch>& touches) {
    std::unordered_set<Key, KeyHash> keys;
    for (const Touch& touch : touches) {
        keys.insert(KeyOf(touch));
    }
    std::vector<Touch> ended;
    for (Touch& touch : current) {
        if (!keys.contains(KeyOf(touch))) {
            // An exit carries no contact points, but keeps the last relative velocity.
            touch.points.clear();
            ended.push_back(std::move(touch));
        }
    }
    // The old keys must be taken before Remember clears them, as they tell a stay from an enter.
    // With A-B and A-C before and A-B and A-D now, A-C exits, A-B stays and A-D enters.
    const std::unordered_set<Key, KeyHash> earlier = std::exchange(currentKeys, {});
    Remember(touches);

    for (const Touch& touch : ended) {
        Tell(touch, ContactPhase::Exit);
    }
    // Walks the caller's list, not `current`, which a callback may replace through EndAllOf. A
    // pair ended that way has lost its key, so Tell skips it.
    for (const Touch& touch : touches) {
        Tell(touch, earlier.contains(KeyOf(touch)) ? ContactPhase::Stay : ContactPhase::Enter);
    }
}

void ContactTracker::EndAllOf(Ref<Collider> collider) {
    std::vector<Touch> ended;
    std::vector<Touch> going;
    for (Touch& touch : current) {
        (touch.first == collider || touch.second == collider ? ended : going).push_back(std::move(touch));
    }
    if (ended.empty()) {
        // The loop has moved every touch out of `current`, so they go back even when none ended.
        // The keys still match, as no pair was dropped.
        current = std::move(going);
        return;
    }

    // The pairs lose their keys before any exit is told, so a callback that calls EndAllOf again
    // for this collider finds nothing left to end.
    Remember(std::move(going));
    for (Touch& touch : ended) {
        touch.points.clear();
        Tell(touch, ContactPhase::Exit);
    }
}

void ContactTracker::Tell(const Touch& touch, ContactPhase phase) const {
    // A callback that ends the contact has told its exit to both sides: neither hears more of it after that.
    const Key key = KeyOf(touch);
    const auto lasts = [&] { return phase == ContactPhase::Exit || currentKeys.contains(key); };

    if (touch.isTrigger) {
        TellSide(
            touch.first, touch.firstBody,
            [&](SceneObject& object) { Lifecycle::TellTrigger(object, phase, touch.second); }, lasts);
        TellSide(
            touch.second, touch.secondBody,
            [&](SceneObject& object) { Lifecycle::TellTrigger(object, phase, touch.first); }, lasts);
        return;
    }

    const Collision seenByFirst{
        touch.first, touch.second, touch.secondBody, ObjectOf(touch.second), touch.relativeVelocity,
        touch.points};
    TellSide(
        touch.first, touch.firstBody,
        [&](SceneObject& object) { Lifecycle::TellCollision(object, phase, seenByFirst); }, lasts);

    // Made only after the first side was told, so the other object is null here if that call
    // destroyed it. Velocity and normals are reversed to suit this side.
    const Collision seenBySecond{touch.second,
                                 touch.first,
                                 touch.firstBody,
                                 ObjectOf(touch.first),
                                 -touch.relativeVelocity,
                                 SeenFromTheOtherSide(touch.points)};
    TellSide(
        touch.second, touch.secondBody,
        [&](SceneObject& object) { Lifecycle::TellCollision(object, phase, seenBySecond); }, lasts);
}

}  // namespace Engine
