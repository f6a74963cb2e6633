#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

namespace Engine {

class Component;
class RectTransform;
class Scene;
class Transform;
template <class T>
class Type;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// What an object keeps when it gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of a scene. It owns its children and its components, the first of which is its Transform.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new, active object at its parent's origin; without a parent, a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// The same with a RectTransform, for use on a canvas.
    static Ref<SceneObject> CreateRect(std::string name, Ref<SceneObject> parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from its root down to itself, joined by slashes.
    std::string Path() const;

    /// "Untagged" until it is given one.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    /// This object only, not its children. Throws for a number that is no layer.
    void SetLayer(int value);

    /// Its own switch. It takes part in the game only when all its ancestors' are on too.
    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// The components that this wakes, enables or disables are told before it returns.
    void SetActive(bool value);

    /// Empty for a template.
    Ref<Scene> GetScene() const;
    Ref<Transform> GetTransform() const;
    /// Empty when its transform is a plain one.
    Ref<RectTransform> GetRectTransform() const;

    /// Empty for a root.
    Ref<SceneObject> Parent() const;
    /// Becomes the last child of `value`, or with none a root of its scene.
    void SetParent(Ref<SceneObject> value, Keep keep = Keep::WorldPlacement);
    /// True for the object itself too.
    bool IsInside(Ref<SceneObject> ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
    std::vector<Ref<SceneObject>> Children() const;
    /// The descendant at a path of names such as "Body/Lamp", or none.
    Ref<SceneObject> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// On an active object the new component wakes before this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return Ref<T>::FromId(AddComponent(std::make_unique<T>()).Id());
    }
    Ref<Component> AddComponent(std::unique_ptr<Component> component);

    // T is a component class or an interface. Searches go depth first in child order, or upwards, and
    // begin with the object's own components.

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Search::IncludeInactive);
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Reach::Descendants, search);
    }

    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return First<T>(Reach::Ancestors, search);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Search::IncludeInactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Reach::Descendants, search);
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectFactory;
    friend class RectTransform;
    friend class Scene;
    friend class Transform;

    enum class Reach { Self, Descendants, Ancestors };

    /// Returns true to end the search.
    using Visitor = std::function<bool(Component&)>;

    SceneObject(std::string name, std::unique_ptr<Transform> transform);

    template <class T>
    Ref<T> First(Reach reach, Search search) const {
        Ref<T> found;
        Visit(reach, search, [&found](auto& component) {
            found = dynamic_cast<T*>(&component);
            return static_cast<bool>(found);
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Search search) const {
        std::vector<Ref<T>> found;
        Visit(reach, search, [&found](auto& component) {
            if (const T* match = dynamic_cast<T*>(&component)) {
                found.emplace_back(match);
            }
            return false;
        });
        return found;
    }

    bool Visit(Reach reach, Search search, const Visitor& visitor) const;

    Transform& OwnTransform() const;
    const SceneObject& Top() const;
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void MoveUnder(SceneObject& newParent, Keep keep);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isDying = false;

    /// Every object but a scene's hidden top has a parent; only that top has `scene`.
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

/// Destroys an object with all that is under it, or one component, at the end of this frame.
/// Destroying nothing does nothing.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

/// The same at once. The memory lasts until the frame ends, so a callback may destroy its own object.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

}  // namespace Engine
