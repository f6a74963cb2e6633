/*
 * Turns a scene or template document into a tree of object plans, in which the data of a template
 * lies beneath that of the node that uses it. Apply is the centre: it handles the template named
 * by `from` first, then the node's own layer, components, overrides and children, and most of
 * these lead back to Apply. Plans and scopes live in deques, so pointers to them stay valid while
 * more are added. The plans also point into the documents, which therefore have to outlive them.
 */
#include "engine/content/Blueprint.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

namespace Engine {
namespace {

// Limits far beyond any real content, so that templates that multiply are an error instead of a hang.
constexpr int maxDepth = 128;
// Counts each node applied and each component listed, over the whole life of the Blueprint;
// `depth` counts only the nodes that are open at the moment.
constexpr int maxSteps = 50'000;

constexpr std::array<std::string_view, 12> objectKeys{"name", "from",       "active",   "layer",
                                                      "tag",  "position",   "rotation", "scale",
                                                      "rect", "components", "children", "overrides"};

// Makes a misspelt key an error at its own place in the data, where it would otherwise have no
// effect.
void CheckKeys(const DataNode& node, std::span<const std::string_view> allowed) {
    for (const DataNode& entry : node.Entries()) {
        if (std::ranges::count(allowed, entry.Key()) == 0) {
            throw DataError(entry.GetPlace(), fmt::format("unknown key '{}'", entry.Key()));
        }
    }
}

// Compares from the end: "Arm/Hand" needs a plan named "Hand" whose parent is "Arm", whatever lies
// above. A path longer than the chain of parents arrives at null and fails.
bool HasPathEnding(const ObjectPlan* plan, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (!plan || plan->name != path.substr(slash + 1)) {
        return false;
    }
    return slash == std::string_view::npos || HasPathEnding(plan->parent, path.substr(0, slash));
}

// Leaves out the plan itself, so an override cannot name the object that it is written on.
void CollectDescendants(const ObjectPlan& plan, NameScope& found) {
    for (ObjectPlan* child : plan.children) {
        found.objects.push_back(child);
        CollectDescendants(*child, found);
    }
}

ObjectPlan& FindOverridden(ObjectPlan& plan, const DataNode& entry) {
    NameScope below;
    CollectDescendants(plan, below);
    std::vector<ObjectPlan*> found = below.Search(entry.Key());

    // An exact path from the object settles a tie: with both "Hand" and "Arm/Hand" below it,
    // "Hand" means the direct child. The count also rules out null and an object that is not among
    // the matches.
    if (ObjectPlan* exact = plan.Follow(entry.Key()); std::ranges::count(found, exact) > 0) {
        return *exact;
    }
    if (found.size() != 1) {
        throw DataError(entry, found.empty() ? "there is no such object to override"
                                             : "several objects have this name; give more of the path");
    }
    return *found[0];
}

}  // namespace

std::vector<ObjectPlan*> NameScope::Search(std::string_view path) const {
    std::vector<ObjectPlan*> found;
    std::ranges::copy_if(objects, std::back_inserter(found),
                         [path](auto* plan) { return HasPathEnding(plan, path); });
    return found;
}

ObjectPlan* ObjectPlan::Follow(std::string_view path) {
    ObjectPlan* at = this;
    // At the last step `end` is the size of the path, so `start` passes it and the loop stops. An
    // empty path is a single step that looks for an empty name.
    for (size_t start = 0; at && start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        start = end + 1;

        if (step == "..") {
            // Above a root this is null, which ends the walk with null.
            at = at->parent;
        } else if (step != ".") {
            // Where several children share a name, the first one is taken.
            const auto child = std::ranges::find(at->children, step, &ObjectPlan::name);
            at = child == at->children.end() ? nullptr : *child;
        }
    }
    return at;
}

std::vector<ObjectPlan*> Blueprint::PlanScene(const std::string& file) {
    constexpr std::array<std::string_view, 1> sceneKeys{"objects"};
    const DataNode& document = files.Document(file);
    CheckKeys(document, sceneKeys);

    std::vector<ObjectPlan*> roots;
    // One scope serves the whole file, so references can cross from one root to another.
    NameScope& scope = scopes.emplace_back();
    if (const DataNode* list = document.Find("objects")) {
        for (const DataNode& node : list->Items()) {
            roots.push_back(&AddObject(node, nullptr, scope));
        }
    }
    return roots;
}

ObjectPlan& Blueprint::PlanTemplate(const std::string& file) {
    ObjectPlan& root = objects.emplace_back();
    // No outer scope, because no other file uses the template here and its objects need not be
    // passed on.
    ApplyTemplate(file, files.Document(file), root, nullptr);
    return root;
}

ObjectPlan& Blueprint::AddObject(const DataNode& node, ObjectPlan* parent, NameScope& scope) {
    ObjectPlan& plan = objects.emplace_back();
    // Linked to its parent and entered in the scope before its data is applied, so that a scope
    // lists an object ahead of the children it gains.
    plan.parent = parent;
    if (parent) {
        parent->children.push_back(&plan);
    }
    scope.objects.push_back(&plan);

    Apply(node, plan, scope);
    // Checked only now, since the name may come from a template or from the template's file name.
    if (plan.name.empty()) {
        throw DataError(node, "an object needs a name");
    }
    return plan;
}

void Blueprint::ApplyTemplate(const std::string& file, const DataNode& usedAt, ObjectPlan& plan,
                              NameScope* outerScope) {
    // Only templates still being applied are in this list, so one may be used many times side by
    // side, but not inside itself.
    if (std::ranges::count(openTemplates, file) > 0) {
        throw DataError(usedAt, fmt::format("the template {} includes itself", file));
    }

    // The scope starts with the object itself, so that the template can refer to its own root. The
    // outer scope holds that object already, which is why it is skipped when the others are passed
    // on below.
    NameScope& scope = scopes.emplace_back(NameScope{{&plan}});
    openTemplates.push_back(file);
    Apply(files.Document(file), plan, scope);
    openTemplates.pop_back();

    // Only a fallback: a name from an inner template stands, and the node that uses this template
    // can still replace it.
    if (plan.name.empty()) {
        plan.name = std::filesystem::path(file).stem();
    }
    if (outerScope) {
        outerScope->objects.insert(outerScope->objects.end(), scope.objects.begin() + 1, scope.objects.end());
    }
}

void Blueprint::Apply(const DataNode& node, ObjectPlan& plan, NameScope& scope) {
    if (++depth > maxDepth || ++steps > maxSteps) {
        throw DataError(node, "too many objects, or nested too deeply");
    }
    CheckKeys(node, objectKeys);

    if (const DataNode* from = node.Find("from")) {
        const std::optional<std::string> file = files.FindDocument("templates", from->Text());
        if (!file) {
            throw DataError(*from, fmt::format("there is no template '{}'", from->Text()));
        }
        ApplyTemplate(*file, *from, plan, &scope);
    }

    // Added after the template's layers, so that the node's own values come later and lie over
    // them.
    plan.layers.push_back(&node);
    if (const DataNode* name = node.Find("name")) {
        plan.name = name->Text();
    }
    if (const DataNode* components = node.Find("components")) {
        ApplyComponents(*components, plan, scope);
    }
    // Done before the children are added, so that an override cannot pick an object from this
    // node's own `children`.
    if (const DataNode* overrides = node.Find("overrides")) {
        ApplyOverrides(*overrides, plan, scope);
    }
    if (const DataNode* children = node.Find("children")) {
        for (const DataNode& child : children->Items()) {
            AddObject(child, &plan, scope);
        }
    }
    --depth;
}

/// The nth component of a type in the list is laid over the nth of that type that the object has already.
void Blueprint::ApplyComponents(const DataNode& list, ObjectPlan& plan, const NameScope& scope) {
    // Holds for each type where the search goes on. If the object has two components of a type and
    // the list names three, the first two are laid over those and the third is added.
    std::map<std::string_view, size_t> searchFrom;
    for (const DataNode& item : list.Items()) {
        if (++steps > maxSteps) {
            throw DataError(item, "too many components");
        }

        const TypedNode typed = TypedNode::From(item);
        size_t& index = searchFrom[typed.typeName];
        while (index < plan.components.size() && plan.components[index].type.typeName != typed.typeName) {
            ++index;
        }
        if (index == plan.components.size()) {
            plan.components.push_back({typed});
        }
        // A component listed without fields is still added to the object; it just brings no layer.
        if (typed.fields) {
            // The scope travels with the fields, because a name in them means an object of the
            // file that wrote it.
            plan.components[index].layers.push_back({typed.fields, &scope});
        }
        ++index;
    }
}

void Blueprint::ApplyOverrides(const DataNode& overrides, ObjectPlan& plan, NameScope& scope) {
    for (const DataNode& entry : overrides.Entries()) {
        // A new name would break the references that the template makes to the old one.
        if (entry.Find("name") || entry.Find("from")) {
            throw DataError(entry, "an override cannot change an object's name or template");
        }
        // Applied in the scope of the overriding file, so references and added children belong to
        // that file and not to the template.
        Apply(entry, FindOverridden(plan, entry), scope);
    }
}

}  // namespace Engine
