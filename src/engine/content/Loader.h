#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/object/Asset.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Everything that has been loaded, by file.
struct Library {
    std::map<std::string, Ref<Asset>> assetsByFile;
    std::map<std::string, Ref<SceneObject>> templatesByFile;
    std::vector<std::shared_ptr<Asset>> assets;
    std::vector<std::unique_ptr<Scene>> templateHolders;
};

/// One load: a file and all that it refers to. Objects are first made empty and filled afterwards, so that
/// files may refer to each other in circles. Nothing reaches the library unless Finish succeeds.
/// Every operation throws DataError.
class Loader {
public:
    Loader(ContentFiles& files, Library& library) : files(files), library(library) {}

    /// Whether the document describes an asset: it names a class, where a template names an object's keys.
    static bool IsAssetDocument(const DataNode& document);

    /// The asset, or the part of the template's root, that `name` means. Empty when there is no such file.
    Ref<Object> Load(const DataNode& name, const ReferenceKind& kind);
    /// An asset written where it is used.
    Ref<Asset> LoadInline(const DataNode& node);
    std::unique_ptr<Scene> LoadScene(const std::string& file, std::string_view name);

    /// Fills, checks and keeps what was loaded, and enables the assets.
    void Finish();

    ContentFiles& Files() const { return files; }

private:
    /// A component or an asset whose fields are still to be read.
    struct Unfilled {
        Object* object;
        const DataNode* typeNode;
        std::vector<FieldLayer> layers;
        ObjectPlan* plan = nullptr;
        /// Part of the scene being loaded, which each load of it makes anew; what is written inline in it
        /// belongs to the scene too.
        bool isOfScene = false;
    };

    Ref<Object> LoadDocument(const std::string& file, const DataNode& name, const ReferenceKind& kind);
    Ref<Asset> LoadAsset(const std::string& file);
    Ref<Asset> ImportAsset(const DataNode& name, const ReferenceKind& kind);
    Ref<Asset> FindAsset(const std::string& key) const;
    Ref<Asset> AddAsset(const DataNode& document, std::string name, bool isOfScene = false);
    Ref<SceneObject> LoadTemplate(const std::string& file);
    void AddComponents(ObjectPlan& plan, bool isOfScene);
    void Fill(const Unfilled& job);
    void Check(const Unfilled& job) const;

    ContentFiles& files;
    Library& library;
    Library loaded;
    std::deque<Blueprint> blueprints;
    std::deque<DataNode> keptNodes;
    std::deque<Unfilled> unfilled;
    const Unfilled* filling = nullptr;
    /// The scene being loaded, and the assets that go with it rather than into the library.
    Scene* scene = nullptr;
    std::vector<std::shared_ptr<Asset>> sceneAssets;
};

/// The part of `object` that a reference asks for: itself, or its first component that fits. `typeName`, if
/// not empty, narrows that to one class. Throws DataError at `node` when nothing fits.
Ref<Object> SelectPart(SceneObject& object, std::string_view typeName, const ReferenceKind& kind,
                       const DataNode& node);

/// Splits "Path/To/Object:Type" at the colon.
std::pair<std::string_view, std::string_view> SplitReference(std::string_view reference);

}  // namespace Engine
