#pragma once

#include <memory>

#include "core/data/Variable.h"

/// A variable that holds a collection of T. The game works on a copy of the authored collection, made when
/// it is first read; after ResetValue it works on the authored one itself.
template <class GenericCollection, class T>
class CollectionVariable : public Variable<std::shared_ptr<GenericCollection>> {
public:
    static void Describe(Engine::Type<CollectionVariable>& type) {
        type.template Base<Variable<std::shared_ptr<GenericCollection>>>();
        type.Operation("Clear", &CollectionVariable::Clear);
    }

    /// The live collection, never null. A change made to it directly tells nobody.
    std::shared_ptr<GenericCollection> GetValue() const override {
        if (!this->m_RuntimeValue) {
            this->m_RuntimeValue = CopyOfInitial();
        }
        return this->m_RuntimeValue;
    }

    void OnBeforeSerialize() override {
        if (this->m_InitialValue) {
            this->m_RuntimeValue = CopyOfInitial();
        }
    }

    void OnAfterDeserialize() override {}

    virtual int Count() const = 0;
    /// Raises onItemCleared even when there was nothing to remove, and onItemRemoved never.
    virtual void Clear() = 0;

    Engine::CallbackList<T> onItemAdded;
    Engine::CallbackList<T> onItemRemoved;
    Engine::CallbackList<> onItemCleared;

private:
    std::shared_ptr<GenericCollection> CopyOfInitial() const {
        return this->m_InitialValue ? std::make_shared<GenericCollection>(*this->m_InitialValue)
                                    : std::make_shared<GenericCollection>();
    }
};
