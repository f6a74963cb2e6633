/*
 * Keeps the tree in which each object owns its children and components and points back to its
 * parent. Changes of place relink the tree first and only then have Lifecycle tell the components,
 * so callbacks see the finished links. A scene's top is an ordinary object marked by its scene
 * pointer: Parent, Path and Visit leave it out, while Top and SetParent rely on it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

Ref<SceneObject> CreateActive(std::string name, std::unique_ptr<Transform> transform,
                              Ref<SceneObject> parent) {
    SceneObject& object =
        ObjectFactory::Create(std::move(name), std::move(transform), ObjectFactory::ParentOrScene(parent));
    // Must follow the building, since callbacks may run from here on and need the object in its
    // place.
    Lifecycle::Introduce(object);
    return &object;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("SetAsLastSibling", &SceneObject::SetAsLastSibling);
    type.Property("name", &SceneObject::Name);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return CreateActive(std::move(name), std::make_unique<Transform>(), parent);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<SceneObject> parent) {
    return CreateActive(std::move(name), std::make_unique<RectTransform>(), parent);
}

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) : name(std::move(name)) {
    // The transform is attached before anything else and so takes the first slot, where
    // OwnTransform expects it.
    ObjectFactory::Attach(*this, std::move(transform));
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    const Ref<SceneObject> above = Parent();
    return above ? above->Path() + '/' + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::capacity) {
        throw std::out_of_range(
            fmt::format("{} cannot go on layer {}: there is no such layer", Path(), value));
    }
    layer = value;
}

void SceneObject::SetActive(bool value) {
    if (value != isActive) {
        isActive = value;
        Lifecycle::RefreshActivation(*this);
    }
}

// Null for an object in a scene that is not open, which is how SetParent and DestroyNow recognise
// a template.
Ref<Scene> SceneObject::GetScene() const {
    const Scene* owner = Top().scene;
    return owner && owner->IsLoaded() ? owner : nullptr;
}

Ref<Transform> SceneObject::GetTransform() const {
    return &OwnTransform();
}

Ref<RectTransform> SceneObject::GetRectTransform() const {
    return OwnTransform().AsRect();
}

// A root hangs from the scene's hidden top, yet reports no parent.
Ref<SceneObject> SceneObject::Parent() const {
    return parent && !parent->scene ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> value, Keep keep) {
    if (isDying) {
        return;
    }
    // IsInside counts the object itself, so this rejects both itself and its descendants as the
    // new parent.
    if (value && value->IsInside(this)) {
        throw std::invalid_argument(fmt::format("{} cannot become a child of itself", Path()));
    }
    if (!GetScene() || (value && !value->GetScene())) {
        throw std::invalid_argument(fmt::format("{} cannot be moved into or out of a template", Path()));
    }
    // No parent means becoming a root of the scene the object is in now, not of the active scene.
    MoveUnder(value ? *value : Top().scene->Top(), keep);
}

void SceneObject::MoveUnder(SceneObject& newParent, Keep keep) {
    if (&newParent == parent) {
        return;
    }

    // Kept here because LeaveParent clears the parent pointer.
    SceneObject& oldParent = *parent;
    OwnTransform().Reparent(keep, [&] { newParent.Adopt(LeaveParent()); });

    Lifecycle::TellChildrenChanged(oldParent);
    Lifecycle::TellChildrenChanged(newParent);
    Lifecycle::TellParentChanged(*this);
    // Comes last, so the messages above go by the running state from before the move: components
    // that ran under the old parent hear of it even if the new one is inactive.
    Lifecycle::RefreshActivation(*this);
}

bool SceneObject::IsInside(Ref<SceneObject> ancestor) const {
    return ancestor == this || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) {
        list.emplace_back(child.get());
    }
    return list;
}

// Takes one name per level, so "Body/Arm" looks for Body among the children and then for Arm
// within it. Only the first child of a given name is followed, even if a later one of that name
// would hold the rest of the path. Inactive objects are found too.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

int SceneObject::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent || index == SiblingIndex()) {
        return;
    }

    SceneObject& home = *parent;
    std::unique_ptr<SceneObject> self = LeaveParent();
    parent = &home;
    // The index counts places after the object has left. In A, B, C, D, moving A to 2 gives B, C,
    // A, D. Clamping turns a negative index into the front and a huge one into the end, which
    // SetAsLastSibling uses.
    home.children.insert(home.children.begin() + std::clamp(index, 0, home.ChildCount()), std::move(self));
    Lifecycle::TellChildrenChanged(home);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component) {
    // The cast catches derived transforms such as RectTransform as well.
    if (dynamic_cast<Transform*>(component.get())) {
        throw std::invalid_argument(fmt::format("{} has a transform already", Path()));
    }

    Component& added = ObjectFactory::Attach(*this, std::move(component));
    // Needs the owner and the order numbers that Attach has just set.
    Lifecycle::Sync(added);
    return &added;
}

// Shows components to the visitor until it returns true, and returns whether it did. An object
// comes before its children, and the starting object is not tested for activity unless the reach
// is Ancestors.
bool SceneObject::Visit(Reach reach, Search search, const Visitor& visitor) const {
    // A template is active nowhere, so within one it is each object's own switch that counts.
    const auto takesPart = [search](const SceneObject& object) {
        return search == Search::IncludeInactive || object.isActive;
    };
    const auto visitOwn = [&visitor](const SceneObject& object) {
        return !object.scene &&
               std::ranges::any_of(object.components, [&](const auto& own) { return visitor(*own); });
    };

    if (reach == Reach::Ancestors) {
        for (const SceneObject* level = this; level; level = level->parent) {
            // An inactive level is passed over, but the climb goes on above it.
            if ((search == Search::IncludeInactive || level->isActiveInHierarchy) && visitOwn(*level)) {
                return true;
            }
        }
        return false;
    }

    return visitOwn(*this) ||
           (reach == Reach::Descendants && std::ranges::any_of(children, [&](const auto& child) {
                // A child that does not take part hides its whole subtree, even descendants whose
                // own switch is on.
                return takesPart(*child) && child->Visit(reach, search, visitor);
            }));
}

Transform& SceneObject::OwnTransform() const {
    return static_cast<Transform&>(*components.front());
}

const SceneObject& SceneObject::Top() const {
    return parent ? parent->Top() : *this;
}

// Only links the child in at the end. It tells nobody, and the child must have left its former
// parent.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    children.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership is moved out before the erase, which then removes an empty pointer and not the
    // object. The caller must keep the result, or the object is deleted with it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Destroy(Ref<SceneObject> object) {
    Lifecycle::DestroyAtEndOfFrame(object);
}

void Destroy(Ref<Component> component) {
    Lifecycle::DestroyAtEndOfFrame(component);
}

// Acts at once instead of at the end of the frame. Null is ignored, while an object outside a
// loaded scene is refused.
void DestroyNow(Ref<SceneObject> object) {
    if (object && !object->GetScene()) {
        throw std::invalid_argument(fmt::format("The template {} cannot be destroyed", object->Path()));
    }
    if (object) {
        Lifecycle::Destroy(*object);
    }
}

void DestroyNow(Ref<Component> component) {
    // OwnTransform reads the first component without a check, so an object may not lose its
    // transform alone.
    if (component.As<Transform>()) {
        throw std::invalid_argument(
            fmt::format("The transform of {} goes only with its object", component->Name()));
    }
    if (component) {
        Lifecycle::Destroy(*component);
    }
}

}  // namespace Engine
