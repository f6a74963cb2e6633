/*
 * Loads assets, templates and scenes, with what they refer to, in two stages. The load calls
 * create blank objects and queue a job for each component and asset; Finish then reads the fields,
 * which can load further files and lengthen the queue, and runs the finishing and checking passes.
 * New things stay in the loader's own library until those passes succeed. Jobs point into
 * documents, plans and kept nodes, so these have to stay in place until Finish returns.
 */
#include "engine/content/Loader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/TypeName.h"
#include "engine/content/Codec.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/ObjectFactory.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The number of bases an asset may have through 'from'. The layer list starts with the asset's
// own, so the 33rd base is refused.
constexpr size_t maxAssetChain = 32;
constexpr size_t maxObjectsInOneLoad = 200'000;

std::string StemOf(std::string_view file) {
    return std::filesystem::path(file).stem();
}

std::string WantedName(const ReferenceKind& kind) {
    return std::string(ShortName(FullNameOf(*kind.type)));
}

template <class T>
std::unique_ptr<T> CreateAs(const TypedNode& typed, std::string_view expected) {
    std::unique_ptr<Object> object = typed.Create();
    // Transforms are refused because BuildObjects already gives each object its own. The test
    // precedes the release, so a rejected object is still destroyed by its pointer.
    if (!dynamic_cast<T*>(object.get()) || dynamic_cast<Transform*>(object.get())) {
        throw DataError(typed.node->GetPlace(), fmt::format("'{}' is not {}", typed.typeName, expected));
    }
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

/// The one entry of an asset's document that names its class.
const DataNode& FindTypeEntry(const DataNode& document) {
    const DataNode* found = nullptr;
    for (const DataNode& entry : document.Entries()) {
        if (entry.Key() == "name" || entry.Key() == "from") {
            continue;
        }
        if (found || !TypedNode::IsTypeName(entry.Key())) {
            throw DataError(entry.GetPlace(), fmt::format("unknown key '{}' in an asset", entry.Key()));
        }
        found = &entry;
    }
    if (!found) {
        throw DataError(document, "expected an asset, as in 'Type: {field: value}'");
    }
    return *found;
}

/// The last place where content set the field, else where it named the class.
const DataNode& PlaceOf(const InvalidField& error, const std::vector<FieldLayer>& layers,
                        const DataNode& typeNode) {
    // Later layers overwrite earlier ones, so the search goes backwards to find the value that
    // took effect.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (const DataNode* field = layer->fields->Find(error.field)) {
            // An item number outside the written list, such as -1, or 3 in a list of three, falls
            // back to the place of the whole field.
            const bool hasItem =
                field->IsList() && error.item >= 0 && error.item < std::ssize(field->Items());
            return hasItem ? field->Items()[error.item] : *field;
        }
    }
    return layers.empty() ? typeNode : *layers.back().fields;
}

}  // namespace

bool Loader::IsAssetDocument(const DataNode& document) {
    return document.IsMap() && std::ranges::any_of(document.Entries(), TypedNode::IsTypeName, &DataNode::Key);
}

Ref<Object> Loader::Load(const DataNode& name, const ReferenceKind& kind) {
    using Family = ReferenceKind::Family;
    const std::string_view path = SplitReference(name.Text()).first;

    // A document under assets is preferred to a raw file, and both to a template. An in-scene
    // reference skips the first two.
    if (kind.family != Family::InScene) {
        if (const auto file = files.FindDocument("assets", path)) {
            return LoadDocument(*file, name, kind);
        }
        if (files.Locate(name.Text())) {
            return ImportAsset(name, kind);
        }
    }
    if (const auto file = files.FindDocument("templates", path)) {
        return LoadDocument(*file, name, kind);
    }
    return nullptr;
}

Ref<Object> Loader::LoadDocument(const std::string& file, const DataNode& name, const ReferenceKind& kind) {
    // The folder decides where it can. A file outside both folders is an asset if it is already
    // loaded as one, or else if its document has the keys of one.
    const bool isAsset = file.starts_with("assets/") || FindAsset(file) ||
                         (!file.starts_with("templates/") && IsAssetDocument(files.Document(file)));
    if (!isAsset) {
        return SelectPart(*LoadTemplate(file), SplitReference(name.Text()).second, kind, name);
    }

    const Ref<Asset> asset = LoadAsset(file);
    if (!kind.accepts(*asset)) {
        throw DataError(name, fmt::format("'{}' is a {}, not a {}", name.Text(),
                                          Instance::Of(*asset).type->name, WantedName(kind)));
    }
    return asset;
}

Ref<Asset> Loader::FindAsset(const std::string& key) const {
    for (const Library* place : {static_cast<const Library*>(&library), &loaded}) {
        if (const auto found = place->assetsByFile.find(key); found != place->assetsByFile.end()) {
            return found->second;
        }
    }
    return nullptr;
}

Ref<Asset> Loader::LoadAsset(const std::string& file) {
    if (const Ref<Asset> known = FindAsset(file)) {
        return known;
    }
    // The right side is evaluated first, so a throw in AddAsset leaves no empty entry. Fields are
    // read only in Finish, by when the entry is there for files that refer back to this one.
    return loaded.assetsByFile[file] = AddAsset(files.Document(file), StemOf(file));
}

// Each call makes a new asset, named after its key unless the node gives a name. It belongs to the
// scene when the object being filled does.
Ref<Asset> Loader::LoadInline(const DataNode& node) {
    // The node may be the passing expansion of a shorthand.
    return AddAsset(keptNodes.emplace_back(node), node.Key(), filling && filling->isOfScene);
}

Ref<Asset> Loader::ImportAsset(const DataNode& name, const ReferenceKind& kind) {
    const std::string extension = std::filesystem::path(name.Text()).extension();
    for (const TypeInfo* type : Types().All()) {
        // The extension is compared first, so that a trial instance is created only for types that
        // claim it. The first type that fits wins.
        if (std::ranges::count(type->fileExtensions, extension) == 0 || !kind.accepts(*type->create())) {
            continue;
        }

        // With the type in the key, one file can be imported as several kinds of asset.
        const std::string key = fmt::format("{}:{}", name.Text(), type->fullName);
        if (const Ref<Asset> known = FindAsset(key)) {
            return known;
        }

        // Builds the document 'Type: {file: name}', so that an import is filled and checked like a
        // written asset.
        DataNode fields = DataNode::Map(name.GetPlace());
        fields.Add("file", name);
        DataNode& document = keptNodes.emplace_back(DataNode::Map(name.GetPlace()));
        document.Add(type->name, std::move(fields));
        return loaded.assetsByFile[key] = AddAsset(document, StemOf(name.Text()));
    }
    throw DataError(name, fmt::format("the file '{}' cannot serve as a {}", name.Text(), WantedName(kind)));
}

Ref<Asset> Loader::AddAsset(const DataNode& document, std::string name, bool isOfScene) {
    const DataNode& typeEntry = FindTypeEntry(document);
    const auto asset =
        AssetLifecycle::Adopt(CreateAs<Asset>({typeEntry.Key(), &typeEntry, &typeEntry}, "an asset"));
    const DataNode* givenName = document.Find("name");
    if (givenName) {
        asset->SetName(givenName->Text());
    } else {
        asset->SetName(std::move(name));
    }

    // Each base goes to the front: if A is made from B and B from C, the layers are C, B, A, and
    // reading them in that order lets A override.
    std::vector<FieldLayer> layers{{&typeEntry}};
    for (const DataNode* from = document.Find("from"); from;) {
        const std::optional<std::string> file = files.FindDocument("assets", from->Text());
        if (!file) {
            throw DataError(*from, fmt::format("there is no asset '{}'", from->Text()));
        }
        if (layers.size() > maxAssetChain) {
            throw DataError(*from, fmt::format("the asset '{}' is made from itself", from->Text()));
        }
        layers.insert(layers.begin(), {&FindTypeEntry(files.Document(*file))});
        from = files.Document(*file).Find("from");
    }

    // Kept in the library, a scene's own would pile up there with every load of it.
    (isOfScene ? sceneAssets : loaded.assets).push_back(asset);
    unfilled.push_back({asset.get(), &typeEntry, std::move(layers), nullptr, isOfScene});
    return asset;
}

Ref<SceneObject> Loader::LoadTemplate(const std::string& file) {
    for (const Library* place : {&library, &loaded}) {
        if (const auto found = place->templatesByFile.find(file); found != place->templatesByFile.end()) {
            return found->second;
        }
    }

    // A deque keeps its elements in place as it grows, which the plan pointers in the queued jobs
    // rely on.
    ObjectPlan& root = blueprints.emplace_back(files).PlanTemplate(file);
    BuildObjects(root, loaded.templateHolders.emplace_back(std::make_unique<Scene>(file))->Top());
    AddComponents(root, false);
    // Registered before any field is read, so that a template can refer to itself.
    return loaded.templatesByFile[file] = root.object;
}

std::unique_ptr<Scene> Loader::LoadScene(const std::string& file, std::string_view name) {
    auto built = std::make_unique<Scene>(std::string(name));
    // The caller owns the scene and must keep it alive until Finish, which still fills its
    // components and hands it its assets.
    scene = built.get();
    for (ObjectPlan* root : blueprints.emplace_back(files).PlanScene(file)) {
        BuildObjects(*root, built->Top());
        AddComponents(*root, true);
    }
    return built;
}

void Loader::AddComponents(ObjectPlan& plan, bool isOfScene) {
    for (const ComponentPlan& planned : plan.components) {
        Component& component = ObjectFactory::Attach(
            *plan.object, CreateAs<Component>(planned.type, "a component that can be added"));
        unfilled.push_back({&component, planned.type.node, planned.layers, &plan, isOfScene});
    }
    for (ObjectPlan* child : plan.children) {
        AddComponents(*child, isOfScene);
    }
}

void Loader::Finish() {
    // By index: filling one may add more.
    for (size_t i = 0; i < unfilled.size(); ++i) {
        // An inline asset is made anew for each reading, so one made from the asset that contains
        // it would add jobs without end.
        if (i > maxObjectsInOneLoad) {
            throw DataError(*unfilled[i].typeNode, "too much to load: does an asset contain itself?");
        }
        // Adding to the end of a deque leaves references valid, so the job stays usable while the
        // queue grows.
        Fill(unfilled[i]);
    }
    // Last met, first finished: what a thing refers to is mostly met after it.
    for (auto job = unfilled.rbegin(); job != unfilled.rend(); ++job) {
        Detail::FinishReading(*job->typeNode, Instance::Of(*job->object));
    }
    for (const Unfilled& job : unfilled) {
        Check(job);
    }

    // The library changes only from here on, so a throw in the passes above leaves it as it was.
    library.assetsByFile.merge(loaded.assetsByFile);
    library.templatesByFile.merge(loaded.templatesByFile);
    // Copied rather than moved, because the loop below still goes through the loaded list.
    library.assets.insert(library.assets.end(), loaded.assets.begin(), loaded.assets.end());
    std::ranges::move(loaded.templateHolders, std::back_inserter(library.templateHolders));

    for (auto asset = loaded.assets.rbegin(); asset != loaded.assets.rend(); ++asset) {
        AssetLifecycle::Enable(**asset);
    }
    for (auto asset = sceneAssets.rbegin(); asset != sceneAssets.rend(); ++asset) {
        AssetLifecycle::Enable(**asset);
    }
    if (scene) {
        scene->KeepAssets(std::move(sceneAssets));
    }
}

void Loader::Fill(const Unfilled& job) {
    // Tells LoadInline, which can be reached from ReadFields, whose fields are being read.
    filling = &job;
    for (const FieldLayer& layer : job.layers) {
        ContentReader(*this, job.plan, layer.scope).ReadFields(*layer.fields, Instance::Of(*job.object));
    }
    filling = nullptr;
}

void Loader::Check(const Unfilled& job) const {
    const Instance instance = Instance::Of(*job.object);
    try {
        // Goes from the object's own class up through its bases, giving each check the address of
        // its own level.
        for (Instance level = instance; level; level = level.Base()) {
            if (level.type->check) {
                level.type->check(level.address);
            }
        }
    } catch (const InvalidField& error) {
        // Blamed on another object of this load: report the place of that object's field.
        const auto owner = std::ranges::find_if(unfilled, [&error](const Unfilled& other) {
            return error.owner && other.object->Id() == *error.owner;
        });
        const Unfilled& blamed = owner == unfilled.end() ? job : *owner;
        throw DataError(PlaceOf(error, blamed.layers, *blamed.typeNode).GetPlace(),
                        fmt::format("{}: {}", error.field, error.what()));
    } catch (const std::exception& error) {
        const DataNode& node = job.layers.empty() ? *job.typeNode : *job.layers.back().fields;
        throw DataError(node.GetPlace(), fmt::format("{}: {}", instance.type->name, error.what()));
    }
}

Ref<Object> SelectPart(SceneObject& object, std::string_view typeName, const ReferenceKind& kind,
                       const DataNode& node) {
    // Without a type name the object itself comes before its components; with one, only components
    // are considered.
    if (typeName.empty() && kind.accepts(object)) {
        return &object;
    }
    for (const Ref<Component> component : object.GetComponents<Component>()) {
        if (kind.accepts(*component) &&
            (typeName.empty() || Instance::Of(*component).type->IsOrDerivesFrom(typeName))) {
            return component;
        }
    }
    throw DataError(
        node, fmt::format("'{}' has no {}", object.Name(), typeName.empty() ? WantedName(kind) : typeName));
}

// 'Door:Hinge' gives 'Door' and 'Hinge', 'Door' gives 'Door' and an empty part, and 'A:B:C' splits
// at the first colon only. The parts are views into the argument's characters, which must outlive
// them.
std::pair<std::string_view, std::string_view> SplitReference(std::string_view reference) {
    const size_t colon = reference.find(':');
    return {reference.substr(0, colon),
            colon == std::string_view::npos ? std::string_view() : reference.substr(colon + 1)};
}

}  // namespace Engine
