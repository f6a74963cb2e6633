/*
 * Passes the end of a scene operation on to the task's own listeners, which sit in a list separate
 * from the operation's.
 */
#include "shell/startup/SceneOperationTasks.h"

using namespace Engine;

SceneOperationTask::SceneOperationTask(std::shared_ptr<SceneOperation> operation)
    : asyncOperation(std::move(operation)) {
    asyncOperation->completed.Add({this, &SceneOperationTask::HandleOperationCompleted});
}

void SceneOperationTask::AddOnCompleted(Listener<> listener) {
    _onCompleted.Add(listener);
    // A listener added to a finished operation runs at once, inside this call, and also stays in
    // the list.
    if (IsCompleted()) {
        listener();
    }
}

void SceneOperationTask::RemoveOnCompleted(const Listener<>& listener) {
    _onCompleted.Remove(listener);
}

void SceneOperationTask::HandleOperationCompleted() {
    _onCompleted.Invoke();
}
