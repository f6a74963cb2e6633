/*
 * Loads, finds and unloads scenes, which it holds together with a queue of operations in one
 * World. Loads end in Open and removals from the loaded list in Unload, whether they run at once
 * or as an operation. LoadAsync and UnloadAsync only queue a step function; RunOperations runs
 * each queued one once per call and keeps those that are not finished.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/content/Content.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

constexpr float builtProgress = 0.9f;

struct PendingOperation {
    std::shared_ptr<SceneOperation> operation;
    /// Does this frame's share of the work; true when that was the last.
    std::function<bool(SceneOperation&)> advance;
};

struct World {
    World() { kept->Open(); }

    std::unique_ptr<Scene> kept = std::make_unique<Scene>("");
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::vector<PendingOperation> operations;
};

Static<World> world;

void Close(std::unique_ptr<Scene> scene) {
    scene->Close();
    Lifecycle::Bury(std::move(scene));
}

// A scene that is not in the loaded list, such as the holder of kept objects or one already gone,
// is left alone.
void Unload(Ref<Scene> scene) {
    auto& loaded = world->loaded;
    const auto place = std::ranges::find(loaded, scene.Get(), &std::unique_ptr<Scene>::get);
    if (place == loaded.end()) {
        return;
    }

    // Off the list first, so that nothing finds it, or puts new objects into it, while it goes.
    std::unique_ptr<Scene> leaving = std::move(*place);
    loaded.erase(place);
    if (world->active == scene) {
        world->active = nullptr;
    }
    Close(std::move(leaving));
}

void UnloadLoaded() {
    // The list is read afresh on each pass, because callbacks of a closing scene may load or
    // create another, which must go too.
    while (!world->loaded.empty()) {
        Unload(world->loaded.back().get());
    }
}

Ref<Scene> Open(std::unique_ptr<Scene> built, LoadSceneMode mode) {
    Scene& scene = *built;
    if (mode == LoadSceneMode::Single) {
        UnloadLoaded();
        // Active before it opens, so objects that its components create while waking go into this
        // scene.
        world->active = &scene;
    }
    world->loaded.push_back(std::move(built));
    scene.Open();
    return &scene;
}

std::shared_ptr<SceneOperation> Begin(std::function<bool(SceneOperation&)> advance) {
    world->operations.push_back({std::make_shared<SceneOperation>(), std::move(advance)});
    return world->operations.back().operation;
}

}  // namespace

Ref<Scene> Scenes::Load(std::string_view name, LoadSceneMode mode) {
    return Open(Content::BuildScene(name), mode);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    // std::function needs a copyable callable, so the move-only scene sits behind a shared_ptr
    // that lasts from one step to the next.
    const auto built = std::make_shared<std::unique_ptr<Scene>>();
    return Begin([name = std::string(name), mode, built](SceneOperation& operation) {
        if (!*built) {
            *built = Content::BuildScene(name);
            operation.progress = builtProgress;
            return false;
        }
        if (!operation.allowSceneActivation) {
            return false;
        }
        Open(std::move(*built), mode);
        return true;
    });
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string_view name) {
    return Begin([name = std::string(name)](SceneOperation&) {
        // Looked up when the step runs, not when it was asked for, so a scene loaded in between is
        // found.
        const Ref<Scene> scene = Find(name);
        if (!scene) {
            throw std::invalid_argument(
                fmt::format("The scene {} cannot be unloaded: it is not loaded", name));
        }
        Unload(scene);
        return true;
    });
}

Ref<Scene> Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(world->loaded, name, &Scene::Name);
    return found == world->loaded.end() ? nullptr : found->get();
}

Ref<Scene> Scenes::Active() {
    if (!world->active) {
        world->active = world->loaded.empty() ? Open(std::make_unique<Scene>(""), LoadSceneMode::Additive)
                                              : world->loaded.back().get();
    }
    return world->active;
}

void Scenes::SetActive(Ref<Scene> scene) {
    world->active = scene;
}

void Scenes::KeepAcrossLoads(Ref<SceneObject> object) {
    world->kept->Take(*object);
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> all{world->kept.get()};
    for (const auto& scene : world->loaded) {
        all.emplace_back(scene.get());
    }
    return all;
}

void Scenes::RunOperations() {
    // Taken out first, so an operation begun by a callback joins a fresh queue and waits for the
    // next call. Priorities 0, 5, 0 run as 5, then the two zeros in queue order.
    std::vector<PendingOperation> due = std::exchange(world->operations, {});
    std::ranges::stable_sort(due, std::greater(),
                             [](const auto& pending) { return pending.operation->priority; });

    for (PendingOperation& pending : due) {
        SceneOperation& operation = *pending.operation;
        operation.hasFailed = !Guarded([&] { operation.isDone = pending.advance(operation); });
        if (!operation.isDone && !operation.hasFailed) {
            world->operations.push_back(std::move(pending));
            continue;
        }

        // A failed operation also counts as done, with progress 1; only hasFailed tells the two
        // apart.
        operation.isDone = true;
        operation.progress = 1;
        Guarded([&] { std::exchange(operation.completed, {}).Invoke(); });
    }
}

void Scenes::UnloadAll() {
    // Operations still queued are dropped without becoming done or calling completed.
    world->operations.clear();
    UnloadLoaded();

    auto emptyHolder = std::make_unique<Scene>("");
    emptyHolder->Open();
    // The new holder is in place before the old one closes, so callbacks that keep an object or
    // list the scenes still find one.
    Close(std::exchange(world->kept, std::move(emptyHolder)));

    // Whatever the kept objects made as they went.
    UnloadLoaded();
}

}  // namespace Engine
