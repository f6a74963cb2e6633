#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "meta/items/ItemModule.h"

template <class T = void>
class ModelPrefabItemModule;

/// The 3D model of an item, as a template that screens copy into their scene.
template <>
class ModelPrefabItemModule<> : public ItemModule {
public:
    /// The template's component of that kind; none when the template is no T or there is no template.
    template <class T>
    Engine::Ref<T> GetModelPrefab() const {
        return ModelPrefabComponent().template As<T>();
    }

    /// The template itself; none without one.
    virtual Engine::Ref<Engine::SceneObject> GetModelPrefabAsGameObject() const {
        const Engine::Ref<Engine::Component> model = ModelPrefabComponent();
        return model ? model->GetObject() : nullptr;
    }

    virtual Engine::Ref<Engine::SceneObject> ModelPrefabAsGameObject() const {
        return GetModelPrefabAsGameObject();
    }

protected:
    ModelPrefabItemModule() = default;

    /// The component that stands for the template: the one held, or the template's transform.
    virtual Engine::Ref<Engine::Component> ModelPrefabComponent() const = 0;
};

/// A model held as the component of its template that the item's screens work with.
template <class T>
class ModelPrefabItemModule : public ModelPrefabItemModule<> {
public:
    static void Describe(Engine::Type<ModelPrefabItemModule>& type) {
        type.template Base<ModelPrefabItemModule<>>();
        type.Field("modelPrefab", &ModelPrefabItemModule::m_ModelPrefab);
    }

protected:
    ModelPrefabItemModule() = default;

    Engine::Ref<Engine::Component> ModelPrefabComponent() const override { return m_ModelPrefab; }

private:
    Engine::Ref<T> m_ModelPrefab;
};

/// A model held as a plain template.
class GameObjectModelPrefabItemModule : public ModelPrefabItemModule<> {
public:
    static void Describe(Engine::Type<GameObjectModelPrefabItemModule>& type);

    void SetModelPrefab(Engine::Ref<Engine::SceneObject> value) { m_ModelPrefab = value; }

protected:
    Engine::Ref<Engine::Component> ModelPrefabComponent() const override;

private:
    Engine::Ref<Engine::SceneObject> m_ModelPrefab;
};
