/*
 * Lets a plain scene template serve as an item's model, with its transform standing in as the
 * component that the base module's lookups start from.
 */
#include "meta/items/ModelPrefabItemModule.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

using namespace Engine;

void GameObjectModelPrefabItemModule::Describe(Type<GameObjectModelPrefabItemModule>& type) {
    type.Base<ModelPrefabItemModule<>>();
    type.Field("modelPrefab", &GameObjectModelPrefabItemModule::m_ModelPrefab);
}

Ref<Component> GameObjectModelPrefabItemModule::ModelPrefabComponent() const {
    return m_ModelPrefab ? Ref<Component>(m_ModelPrefab->GetTransform()) : nullptr;
}
