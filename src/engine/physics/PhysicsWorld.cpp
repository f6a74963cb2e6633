// The world itself, its colliders and its step. Bodies and joints have files of their own.

#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletWorld.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine {

using namespace Bullet;

namespace {

/// A solid pair nearer than this touches.
constexpr btScalar touchingGap = 0.01;

/// Puts it where its transform is now, and keeps it out at scale zero.
void Follow(World& w, OwnObject& own, const Collider& collider) {
    // `placedAs` is the shape as last put into Bullet's world, and none while the object is out of
    // it. Comparing against it finds every move or resize without the collider having to report
    // one.
    const std::optional<ColliderShape>& shape = collider.WorldShape();
    if (SamePlace(shape, own.placedAs)) {
        return;
    }

    const bool isStanding = !own.part.body;
    btVector3 min;
    btVector3 max;
    // The old bounds have to be read before the object moves or leaves, so that the bodies around
    // the place it is leaving can be woken.
    if (own.placedAs) {
        own.object.getCollisionShape()->getAabb(own.object.getWorldTransform(), min, max);
    }
    // Same kind and extents mean that only the place has changed, so the object can stay in the
    // world. Otherwise it is taken out here, before its old Bullet shape is replaced and freed
    // below.
    const bool keepsShape =
        own.placedAs && shape && own.placedAs->kind == shape->kind && own.placedAs->extents == shape->extents;
    if (own.placedAs && !keepsShape) {
        w.dynamics.removeCollisionObject(&own.object);
    }
    // Bullet does not wake a sleeping body when a static object moves, so a crate asleep on a
    // floor that goes away would stay in the air.
    if (own.placedAs && isStanding) {
        WakeBodiesAround(w, min, max);
    }

    own.placedAs = shape;
    if (!shape) {
        return;
    }
    own.object.setWorldTransform(PlacementOf(*shape));
    if (keepsShape) {
        w.dynamics.updateSingleAabb(&own.object);
    } else {
        own.shape = MakeShape(*shape);
        own.object.setCollisionShape(own.shape.get());
        w.dynamics.addCollisionObject(&own.object);
    }
    // The bodies around the new place are woken too, as the object may now overlap one that
    // sleeps.
    if (isStanding) {
        own.object.getCollisionShape()->getAabb(own.object.getWorldTransform(), min, max);
        WakeBodiesAround(w, min, max);
    }
}

// Makes the object but does not add it to the world; Follow does that once there is a shape. The
// user pointer leads from Bullet's object back to its part, and stays valid because both live in
// the same heap-held OwnObject.
std::unique_ptr<OwnObject> MakeOwnObject(Ref<Collider> collider, Ref<Rigidbody> body, bool isTrigger) {
    auto own = std::make_unique<OwnObject>();
    own->part = {.body = body, .collider = collider, .isTrigger = isTrigger};
    own->object.setUserPointer(&own->part);

    // With this flag Bullet still finds a trigger's contacts but does not push anything apart for
    // them.
    int flags = isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body) {
        // It follows its body's transform, and must see what it meets even while that sleeps.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        own->object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // Bullet skips a pair when neither side is active, so a standing collider marked asleep
        // costs no contact work against bodies that sleep.
        own->object.setActivationState(ISLAND_SLEEPING);
    }
    own->object.setCollisionFlags(flags);
    return own;
}

}  // namespace

// Undoes what Place did. A collider with its own object leaves Bullet's world at once, while a
// solid that is part of a body is only struck from the body's list, and the body's shape is made
// again in the next step.
void Bullet::TakeOut(World& w, Entry& entry) {
    if (OwnObject* own = entry.own.get()) {
        if (own->placedAs) {
            btVector3 min;
            btVector3 max;
            own->object.getCollisionShape()->getAabb(own->object.getWorldTransform(), min, max);
            w.dynamics.removeCollisionObject(&own->object);
            WakeBodiesAround(w, min, max);
        }
        // Bullet's world holds a plain pointer to the object, so it may be freed only after the
        // removal above.
        entry.own.reset();
    } else if (Rigidbody* body = InWorldOrNull(entry.body)) {
        std::erase(body->InWorld()->solids, entry.collider);
        body->InWorld()->isShapeStale = true;
    }
    // An entry with neither a body nor its own object matches nothing that Place can ask for, so a
    // Place that follows goes ahead.
    entry.body = nullptr;
}

// A solid whose body is in the world becomes part of that body's shape. A trigger, or a solid
// without such a body, gets its own object. So a solid under a body that is not in the world
// stands still like scenery, and moves into the body's shape when the body enters.
void Bullet::Place(World& w, Entry& entry) {
    Collider& collider = *entry.collider;
    const Ref<Rigidbody> body = InWorldOrNull(collider.AttachedRigidbody());
    const bool isTrigger = collider.IsTrigger();
    const bool wantsOwn = isTrigger || !body;
    if (entry.body == body && entry.isTrigger == isTrigger && (entry.own != nullptr) == wantsOwn) {
        return;
    }

    TakeOut(w, entry);
    entry.body = body;
    entry.isTrigger = isTrigger;
    if (wantsOwn) {
        entry.own = MakeOwnObject(entry.collider, body, isTrigger);
        Follow(w, *entry.own, collider);
    } else {
        Rigidbody::Simulated& simulated = *body->InWorld();
        simulated.solids.push_back(entry.collider);
        simulated.isShapeStale = true;
    }
}

// The map and `added` keep plain pointers to the entry. They hold while the vector grows, because
// it moves the owning pointers and not the entries themselves.
void Bullet::AddEntry(World& w, Collider& collider) {
    auto entry = std::make_unique<Entry>();
    entry->collider = Ref(&collider);
    Entry& added = *entry;
    w.entryOf[entry->collider] = entry.get();
    w.entries.push_back(std::move(entry));
    Place(w, added);
}

// The objects still in Bullet's world are taken out before the reset frees them. RemoveBody calls
// this after the last body has left, and no reference to the world or its entries may be used
// afterwards.
void Bullet::EndWorld() {
    World& w = **world;
    for (const auto& entry : w.entries) {
        if (entry->own && entry->own->placedAs) {
            w.dynamics.removeCollisionObject(&entry->own->object);
        }
    }
    world->reset();
}

namespace {

// The steps of a step.

void PrepareBodies(World& w) {
    for (const Ref<Rigidbody> body : w.bodies) {
        Rigidbody::Simulated& simulated = *body->InWorld();
        // The flag has to be tested first: after Place has added a solid, `solids` is longer than
        // `solidShapes`, and HasShapeChanged walks both by the same index.
        if (simulated.isShapeStale || simulated.HasShapeChanged(*body)) {
            simulated.RebuildShape(w, *body);
        }

        const Transform& transform = *body->GetTransform();
        btRigidBody& rigid = *simulated.rigid;
        // WriteBodies notes the version after its own writes, so a difference here means that
        // something else has moved the transform since.
        if (const uint32_t version = transform.Version(); version != simulated.knownVersion) {
            simulated.knownVersion = version;
            if (body->IsKinematic()) {
                // Bullet takes its velocity from where it was to where it is now, and pushes with that.
                rigid.setWorldTransform(PlacementOf(transform));
            } else {
                // The body is set down there with its velocity unchanged, and woken, since a
                // sleeping one would not fall from its new place.
                rigid.setCenterOfMassTransform(PlacementOf(transform));
                rigid.activate(true);
            }
        }
        // Taken before the step, because the solver changes it on impact. A ball that falls onto a
        // floor at 5 may leave the step at 0, yet its touch has to report the 5.
        simulated.velocityBefore = rigid.getLinearVelocity();
    }
}

void WriteBodies(World& w) {
    for (const Ref<Rigidbody> body : w.bodies) {
        Rigidbody::Simulated& simulated = *body->InWorld();
        Transform& transform = *body->GetTransform();
        const btRigidBody& rigid = *simulated.rigid;
        const bool isAwake = rigid.isActive();
        // A body below one that has moved has been carried along with it, and is put back.
        const bool wasCarried = transform.Version() != simulated.knownVersion;
        // `wasAwake` gives a body one more write in the step that puts it to sleep, as that step
        // may still have moved it. After that a sleeping body's transform is left alone. The
        // bodies come sorted with parents first, so a child is written after its parent has
        // carried it.
        if (!body->IsKinematic() && (isAwake || simulated.wasAwake || wasCarried)) {
            transform.SetPosition(FromBullet(rigid.getWorldTransform().getOrigin()));
            transform.SetRotation(FromBullet(rigid.getWorldTransform().getRotation()));
        }
        simulated.wasAwake = isAwake;
    }
    for (const Ref<Rigidbody> body : w.bodies) {
        // Noting the version keeps PrepareBodies from taking these writes for moves by the game. A
        // kinematic body is left out, so one that was carried by its parent still counts as moved
        // in the next step.
        if (!body->IsKinematic()) {
            body->InWorld()->knownVersion = body->GetTransform()->Version();
        }
    }
}

Vector3 VelocityBefore(Ref<Rigidbody> body) {
    return body ? FromBullet(body->InWorld()->velocityBefore) : Vector3(0);
}

// Turns Bullet's manifolds into one Touch for each pair of colliders. A manifold is between two
// collision objects, and a body's object may stand for several colliders, so its points are sorted
// out by the collider each lies on.
std::vector<Touch> FindTouches(World& w) {
    std::vector<Touch> touches;
    for (int i = 0; i < w.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *w.dispatcher.getManifoldByIndexInternal(i);
        const Part& a = PartOf(manifold.getBody0());
        const Part& b = PartOf(manifold.getBody1());
        const bool isTrigger = a.isTrigger || b.isTrigger;
        // A trigger has to be entered; solids need only touch.
        const btScalar gap = isTrigger ? 0 : touchingGap;
        // Each collider has one collision object, so only a body's shape makes more than one pair here.
        const size_t firstOfManifold = touches.size();

        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& contact = manifold.getContactPoint(c);
            const Ref<Collider> onA = a.ColliderAt(contact.m_index0);
            const Ref<Collider> onB = b.ColliderAt(contact.m_index1);
            // At a distance of 0.005 two solids touch but a trigger is not entered; at -0.002 both
            // count. Bullet keeps points whose distance is above zero, so they have to be sifted
            // here.
            if (contact.getDistance() >= gap || !onA || !onB) {
                continue;
            }

            // Ordering the two by their references makes a pair come out the same way round in
            // each step, whichever way Bullet lists it. The bodies and the normal below are
            // swapped to match.
            const bool isSwapped = onB < onA;
            const Ref<Collider> first = isSwapped ? onB : onA;
            const Ref<Collider> second = isSwapped ? onA : onB;
            const auto same = [&](const Touch& touch) {
                return touch.first == first && touch.second == second;
            };
            auto touch = std::find_if(touches.begin() + static_cast<std::ptrdiff_t>(firstOfManifold),
                                      touches.end(), same);
            if (touch == touches.end()) {
                const Ref<Rigidbody> firstBody = isSwapped ? b.body : a.body;
                const Ref<Rigidbody> secondBody = isSwapped ? a.body : b.body;
                touches.push_back({first,
                                   second,
                                   firstBody,
                                   secondBody,
                                   isTrigger,
                                   VelocityBefore(secondBody) - VelocityBefore(firstBody),
                                   {}});
                // The push may have moved the vector's storage, so the iterator is taken anew.
                touch = touches.end() - 1;
            }

            // Bullet's normal points from B towards A.
            const btVector3 normal = isSwapped ? -contact.m_normalWorldOnB : contact.m_normalWorldOnB;
            // Halfway between the two surfaces: at heights 1.00 and 0.98 the point is at 0.99.
            const btVector3 middle = (contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) / 2;
            touch->points.push_back(
                {FromBullet(middle), FromBullet(normal), static_cast<float>(contact.getDistance())});
        }
    }
    return touches;
}
}  // namespace

bool PhysicsWorld::Exists() {
    return *world != nullptr;
}

void PhysicsWorld::Step(float seconds) {
    // Written this way round, the test turns away NaN as well as zero and negative times.
    if (!*world || !(seconds > 0)) {
        return;
    }

    World& w = **world;
    PrepareBodies(w);
    for (const auto& entry : w.entries) {
        if (entry->own) {
            Follow(w, *entry->own, *entry->collider);
        }
    }
    // With no substeps allowed, Bullet takes one step of exactly `seconds`. By default it would
    // cut 0.02 into a step of 1/60 and carry the rest over to the next call.
    w.dynamics.stepSimulation(seconds, 0);
    WriteBodies(w);
    // Has to come last: the game code it runs may remove bodies or end the world, so `w` is not
    // used after it. The touches are gathered in full before the first of that code runs.
    contacts->Report(FindTouches(w));
}

void PhysicsWorld::SetGravity(Vector3 value) {
    if (!*world) {
        return;
    }
    World& w = **world;
    w.dynamics.setGravity(ToBullet(value));
    // Bullet passes over the bodies that sleep.
    for (const Ref<Rigidbody> body : w.bodies) {
        // Configure reads Physics::Gravity() and not `value`, so the new gravity has to be stored
        // before this call, as Physics::SetGravity does. It also wakes each body that is not
        // kinematic.
        body->InWorld()->Configure(*body);
    }
}

void PhysicsWorld::AddCollider(Collider& collider) {
    // Without a world nothing is noted, since AddBody goes through all enabled colliders when it
    // makes one.
    if (*world && !EntryOf(collider)) {
        AddEntry(**world, collider);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!*world) {
        return;
    }
    World& w = **world;
    if (Entry* entry = EntryOf(collider)) {
        // TakeOut and the map both read the entry, so it is freed last.
        TakeOut(w, *entry);
        w.entryOf.erase(entry->collider);
        std::erase_if(w.entries, [entry](const auto& each) { return each.get() == entry; });
    }
    // Runs game code that may come back here, so the entry is already gone from the world by then.
    contacts->EndAllOf(Ref(&collider));
}

void PhysicsWorld::PlaceAgain(Collider& collider) {
    Entry* entry = *world ? EntryOf(collider) : nullptr;
    if (!entry) {
        return;
    }
    // Read before Place, which overwrites it. A change of body alone does not end the contacts
    // here.
    const bool wasTrigger = entry->isTrigger;
    Place(**world, *entry);
    // A collision does not go on as a trigger's contact, nor the other way round.
    if (wasTrigger != collider.IsTrigger()) {
        contacts->EndAllOf(Ref(&collider));
    }
}

}  // namespace Engine
