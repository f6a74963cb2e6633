#pragma once

#include "core/data/DictionaryVariable.h"
#include "core/data/SerializedEnum.h"
#include "engine/render/Sprite.h"

/// A picture for each of some enum members, which may be of different enums.
class EnumIconDictionarySO
    : public DictionaryVariable<SerializedEnum<SerializeEnumAttribute>, Engine::Ref<Engine::Sprite>> {
public:
    using DictionaryVariable::Get;
    using DictionaryVariable::Set;

    /// Empty when the member has none.
    Engine::Ref<Engine::Sprite> Get(Engine::EnumValue member) const;
    /// Tells nobody, even of a new member.
    void Set(Engine::EnumValue member, Engine::Ref<Engine::Sprite> sprite);
};
