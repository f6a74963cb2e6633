#pragma once

#include <memory>

#include "engine/object/CallbackList.h"
#include "engine/object/Object.h"
#include "engine/scene/Scenes.h"
#include "shell/startup/IAsyncTask.h"

/// A scene load or unload of the engine as a task. Its listeners run after whatever was subscribed to the
/// operation before the task was made.
class SceneOperationTask : public Engine::Record, public IAsyncTask<std::shared_ptr<Engine::SceneOperation>> {
public:
    explicit SceneOperationTask(std::shared_ptr<Engine::SceneOperation> operation);

    void AddOnCompleted(Engine::Listener<> listener) override;
    void RemoveOnCompleted(const Engine::Listener<>& listener) override;
    bool IsCompleted() const override { return asyncOperation->isDone; }
    float PercentageComplete() const override { return asyncOperation->progress; }
    std::shared_ptr<Engine::SceneOperation> Result() const override { return asyncOperation; }

    const std::shared_ptr<Engine::SceneOperation>& AsyncOperation() const { return asyncOperation; }

private:
    void HandleOperationCompleted();

    std::shared_ptr<Engine::SceneOperation> asyncOperation;
    Engine::CallbackList<> _onCompleted;
};

/// A scene that loads over a few frames.
class LoadSceneAsyncTask final : public SceneOperationTask {
public:
    using SceneOperationTask::SceneOperationTask;
};

/// A scene that unloads over a few frames.
class UnloadSceneAsyncTask final : public SceneOperationTask {
public:
    using SceneOperationTask::SceneOperationTask;
};
