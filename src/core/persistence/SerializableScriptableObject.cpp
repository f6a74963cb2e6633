/*
 * Describes the authored guid; left empty, it gives way to the asset's name.
 */
#include "core/persistence/SerializableScriptableObject.h"

#include "engine/content/Type.h"

void SerializableScriptableObject::Describe(Engine::Type<SerializableScriptableObject>& type) {
    type.Field("guid", &SerializableScriptableObject::m_guid);
}
