#pragma once

#include "engine/object/Listener.h"

template <class T = void>
class IAsyncTask;

/// An operation that runs over several frames and can be waited for.
template <>
class IAsyncTask<> {
public:
    virtual ~IAsyncTask() = default;

    /// A listener added once the task is complete is called at once, and stays subscribed.
    virtual void AddOnCompleted(Engine::Listener<> listener) = 0;
    virtual void RemoveOnCompleted(const Engine::Listener<>& listener) = 0;

    virtual bool IsCompleted() const = 0;
    /// From 0 to 1.
    virtual float PercentageComplete() const = 0;
};

/// The same, with what the operation gives.
template <class T>
class IAsyncTask : public IAsyncTask<> {
public:
    virtual T Result() const = 0;
};
