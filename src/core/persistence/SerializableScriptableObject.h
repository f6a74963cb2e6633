#pragma once

#include <string>

#include "engine/object/Asset.h"

/// An asset with an identity that stored data can refer to from one run to the next.
class SerializableScriptableObject : public Engine::Asset {
public:
    static void Describe(Engine::Type<SerializableScriptableObject>& type);

    /// The authored identity, or else the asset's name. Changing it orphans what players have stored.
    const std::string& Guid() const { return m_guid.empty() ? Name() : m_guid; }

protected:
    SerializableScriptableObject() = default;

private:
    std::string m_guid;
};
