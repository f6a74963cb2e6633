#pragma once

#include <memory>
#include <vector>

#include "engine/content/Type.h"
#include "engine/object/Object.h"
#include "meta/items/ItemModule.h"

/// One form that an item can take. Kinds of item that change form derive their forms from it.
class BaseForm : public Engine::Record {
protected:
    BaseForm() = default;
};

template <class T = void>
class FormItemModule;

/// The forms of an item. The item always stands in its first form.
template <>
class FormItemModule<> : public ItemModule {
public:
    virtual bool HasNextForm() const = 0;
    virtual int FormCount() const = 0;
    virtual int CurrentFormIndex() const = 0;

protected:
    FormItemModule() = default;
};

/// The forms of an item, of the kind T, in order.
template <class T>
class FormItemModule : public FormItemModule<> {
public:
    static void Describe(Engine::Type<FormItemModule>& type) {
        type.template Base<FormItemModule<>>();
        type.Field("forms", &FormItemModule::m_Forms);
    }

    bool HasNextForm() const override { return GetNextForm() != nullptr; }
    int FormCount() const override { return static_cast<int>(m_Forms.size()); }
    int CurrentFormIndex() const override { return 0; }

    virtual std::shared_ptr<T> GetCurrentForm() const { return GetForm(CurrentFormIndex()); }
    virtual std::shared_ptr<T> GetNextForm() const { return GetForm(CurrentFormIndex() + 1); }
    /// None outside the list.
    virtual std::shared_ptr<T> GetForm(int formIndex) const {
        return formIndex >= 0 && formIndex < FormCount() ? m_Forms[formIndex] : nullptr;
    }

protected:
    FormItemModule() = default;

    std::vector<std::shared_ptr<T>> m_Forms;
};
