/*
 * Turns the nodes of one file into object references, event bindings and file paths. A reference
 * is sought among the objects of its own scope first and then through the Loader. Bindings build
 * on that: the target is read as a reference, it and its components become the possible receivers,
 * and the first with a fitting overload is bound. Names that lead nowhere throw a DataError at
 * their node.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Codec.h"

namespace Engine {
namespace {

using EventArguments = std::span<const std::type_info* const>;

bool TakesEventArguments(const OperationInfo& operation, EventArguments arguments) {
    // Differing lengths compare as unequal, and types must match exactly and in order; no
    // conversion is considered.
    return std::ranges::equal(
        operation.parameters, arguments,
        [](const auto& parameter, const auto* argument) { return *parameter.type == *argument; });
}

/// With fixed arguments, an overload that content can spell; without, one that takes the event's own
/// arguments, else one that takes none.
const OperationInfo* ChooseOverload(std::vector<const OperationInfo*> overloads, const DataNode* with,
                                    EventArguments arguments) {
    // Takes the first overload that passes, so the order of `overloads` decides between several
    // that fit.
    const auto first = [&overloads](auto fits) -> const OperationInfo* {
        const auto found =
            std::ranges::find_if(overloads, [&](const OperationInfo* operation) { return fits(*operation); });
        return found == overloads.end() ? nullptr : *found;
    };

    if (with) {
        return first([with](const OperationInfo& operation) {
            // A single parameter receives the whole node, even a list; more need a list of just
            // that length. So [1, 2] suits an overload with two parameters or with one, and an
            // overload with none is never chosen here.
            const size_t count = operation.parameters.size();
            return std::ranges::all_of(operation.parameters,
                                       [](const auto& parameter) { return parameter.read; }) &&
                   (count == 1 || (count > 1 && with->IsList() && with->Items().size() == count));
        });
    }

    const OperationInfo* exact =
        first([arguments](const auto& operation) { return TakesEventArguments(operation, arguments); });
    return exact ? exact : first([](const OperationInfo& operation) { return operation.parameters.empty(); });
}

/// An object as a target stands for itself and all its components.
std::vector<Ref<Object>> Receivers(Ref<Object> target) {
    // The target stands first, so its own operation is preferred to one of the same name on a
    // component.
    std::vector<Ref<Object>> receivers{target};
    if (const auto object = target.As<SceneObject>()) {
        std::ranges::copy(object->GetComponents<Object>(), std::back_inserter(receivers));
    }
    return receivers;
}

}  // namespace

Ref<Object> ContentReader::ReadReference(const DataNode& node, const ReferenceKind& kind) {
    // A map describes an asset in place. Where only something in the scene will do, it falls
    // through to Text, which refuses it.
    if (node.IsMap() && kind.family != ReferenceKind::Family::InScene) {
        const Ref<Asset> asset = loader.LoadInline(node);
        if (!kind.accepts(*asset)) {
            throw DataError(node, fmt::format("a {} does not fit here", Instance::Of(*asset).type->name));
        }
        return asset;
    }

    const auto [path, typeName] = SplitReference(node.Text());
    // A field that wants an asset skips the tree, so an object of the same name cannot get in its
    // way. For the other kinds an object found in the tree hides loaded content.
    if (SceneObject* found = kind.family == ReferenceKind::Family::Asset ? nullptr : FindInTree(node, path)) {
        return SelectPart(*found, typeName, kind, node);
    }
    if (const Ref<Object> loaded = loader.Load(node, kind)) {
        return loaded;
    }

    // Indexed by the value of the family, so the phrases must stay in the order of that enum.
    constexpr std::string_view sought[] = {"asset", "object or template", "object, asset or template"};
    throw DataError(node, fmt::format("there is no {} '{}'", sought[static_cast<int>(kind.family)], path));
}

SceneObject* ContentReader::FindInTree(const DataNode& node, std::string_view path) const {
    if (!object) {
        return nullptr;
    }
    // A path followed from the referring object counts only if it ends at an object of this scope;
    // otherwise the wider search takes over.
    if (const ObjectPlan* relative = object->Follow(path); std::ranges::count(scope->objects, relative) > 0) {
        return relative->object;
    }

    // Of several with that name, one under the referring object is meant rather than one elsewhere.
    std::vector<ObjectPlan*> found = scope->Search(path);
    // A single match is taken wherever it lies. With two named "Door", the one inside the
    // referring object wins; if neither or both are inside, the name is refused as ambiguous.
    if (found.size() > 1) {
        std::erase_if(found,
                      [this](const ObjectPlan* plan) { return !plan->object->IsInside(object->object); });
        if (found.size() != 1) {
            throw DataError(node, fmt::format("several objects are named '{}'; give more of the path", path));
        }
    }
    return found.empty() ? nullptr : found[0]->object;
}

std::vector<Binding> ContentReader::ReadBindings(const DataNode& node, EventArguments eventArguments) {
    // A lone binding may be written without a list around it; a null node gives no bindings.
    if (node.IsMap()) {
        return {ReadBinding(node, eventArguments)};
    }

    std::vector<Binding> bindings;
    for (const DataNode& item : node.Items()) {
        bindings.push_back(ReadBinding(item, eventArguments));
    }
    return bindings;
}

Binding ContentReader::ReadBinding(const DataNode& node, EventArguments eventArguments) {
    const DataNode* target = node.Find("target");
    const DataNode* call = node.Find("call");
    const DataNode* with = node.Find("with");
    // Comparing the number of entries catches stray names: a misspelt 'with' is not found, so
    // three entries stand against the two allowed.
    if (!target || !call || node.Entries().size() != (with ? 3 : 2)) {
        throw DataError(node, "a binding has a 'target', a 'call' and perhaps a 'with'");
    }

    // Remembers whether any receiver knew the name, which decides between the two messages at the
    // end.
    bool hasName = false;
    for (const Ref<Object> receiver : Receivers(ReadReference(*target, ReferenceKindOf<Object>()))) {
        const auto overloads = Instance::Of(*receiver).FindOperations(call->Text());
        hasName = hasName || !overloads.empty();

        // A receiver whose overloads do not fit is passed over, and the search goes on with the
        // next component.
        if (const OperationInfo* operation = ChooseOverload(overloads, with, eventArguments)) {
            if (with) {
                return {receiver, operation, false, ReadArguments(*with, *operation)};
            }
            // The flag is set when the chosen overload has parameters, and without a 'with' those
            // are exactly the event's own. Fixed arguments leave it false.
            return {receiver, operation, !operation->parameters.empty()};
        }
    }
    throw DataError(*call, hasName ? fmt::format("'{}' cannot be called with these arguments", call->Text())
                                   : fmt::format("the target has no operation '{}'", call->Text()));
}

std::vector<Value> ContentReader::ReadArguments(const DataNode& with, const OperationInfo& operation) {
    std::vector<Value> arguments;
    arguments.reserve(operation.parameters.size());
    for (const OperationInfo::Parameter& parameter : operation.parameters) {
        // One value is added each turn, so the size so far is the index of the current parameter.
        // ChooseOverload has already matched the list's length to the parameters.
        arguments.push_back(
            parameter.read(*this, operation.parameters.size() == 1 ? with : with.Items()[arguments.size()]));
    }
    return arguments;
}

std::filesystem::path ContentReader::ReadFilePath(const DataNode& node) {
    // Locate also refuses paths not in their plain spelling, and these are reported as missing
    // files too.
    if (const auto path = loader.Files().Locate(node.Text())) {
        return *path;
    }
    throw DataError(node, fmt::format("there is no file '{}'", node.Text()));
}

void ContentReader::HandleUnknownField(const DataNode& field, const TypeInfo& type) {
    // Built from the place and not the node, whose constructor would put the field's name in front
    // a second time.
    throw DataError(field.GetPlace(), fmt::format("{} has no field '{}'", type.name, field.Key()));
}

}  // namespace Engine
