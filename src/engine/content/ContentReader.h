#pragma once

#include "engine/content/Loader.h"
#include "engine/content/Reader.h"

namespace Engine {

/// Reads what one file says of one component or asset: resolves its references and refuses unknown fields.
class ContentReader final : public Reader {
public:
    /// `object` and `scope` are null for an asset.
    ContentReader(Loader& loader, ObjectPlan* object, const NameScope* scope)
        : loader(loader), object(object), scope(scope) {}

    Ref<Object> ReadReference(const DataNode& node, const ReferenceKind& kind) override;
    std::vector<Binding> ReadBindings(const DataNode& node,
                                      std::span<const std::type_info* const> eventArguments) override;
    std::filesystem::path ReadFilePath(const DataNode& node) override;

private:
    void HandleUnknownField(const DataNode& field, const TypeInfo& type) override;

    SceneObject* FindInTree(const DataNode& node, std::string_view path) const;
    Binding ReadBinding(const DataNode& node, std::span<const std::type_info* const> eventArguments);
    std::vector<Value> ReadArguments(const DataNode& with, const OperationInfo& operation);

    Loader& loader;
    ObjectPlan* object;
    const NameScope* scope;
};

}  // namespace Engine
