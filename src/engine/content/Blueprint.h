#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/content/Reader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct ObjectPlan;

/// The objects that one use of one file brings with it. A reference written in that file sees only these,
/// so a template means the same wherever it is used.
struct NameScope {
    /// The objects whose path ends in `path`.
    std::vector<ObjectPlan*> Search(std::string_view path) const;

    std::vector<ObjectPlan*> objects;
};

/// What one file says about the fields of a component or an asset.
struct FieldLayer {
    const DataNode* fields;
    const NameScope* scope = nullptr;
};

struct ComponentPlan {
    TypedNode type;
    std::vector<FieldLayer> layers;  ///< The innermost template's first.
};

/// A scene object as its templates and their overrides together describe it.
struct ObjectPlan {
    /// The object that `path` leads to from here, by names, "." and "..", or null.
    ObjectPlan* Follow(std::string_view path);

    std::string name;
    ObjectPlan* parent = nullptr;
    std::vector<const DataNode*> layers;  ///< Each map that describes it, the innermost template's first.
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan*> children;
    SceneObject* object = nullptr;  ///< Once it is built.
};

/// Lays the templates that a scene or a template is made from over one another, before any object exists.
class Blueprint {
public:
    explicit Blueprint(ContentFiles& files) : files(files) {}

    // Each returns the roots, and throws DataError.
    std::vector<ObjectPlan*> PlanScene(const std::string& file);
    ObjectPlan& PlanTemplate(const std::string& file);

private:
    ObjectPlan& AddObject(const DataNode& node, ObjectPlan* parent, NameScope& scope);
    void ApplyTemplate(const std::string& file, const DataNode& usedAt, ObjectPlan& plan,
                       NameScope* outerScope);
    void Apply(const DataNode& node, ObjectPlan& plan, NameScope& scope);
    void ApplyComponents(const DataNode& list, ObjectPlan& plan, const NameScope& scope);
    void ApplyOverrides(const DataNode& overrides, ObjectPlan& plan, NameScope& scope);

    ContentFiles& files;
    std::deque<ObjectPlan> objects;
    std::deque<NameScope> scopes;
    std::vector<std::string> openTemplates;
    int depth = 0;
    int steps = 0;
};

}  // namespace Engine
