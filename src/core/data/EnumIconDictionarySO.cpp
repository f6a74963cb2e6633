/*
 * Wraps the member in the dictionary's key type and works on the live dictionary directly, past
 * the variable's own Add.
 */
#include "core/data/EnumIconDictionarySO.h"

using namespace Engine;

Ref<Sprite> EnumIconDictionarySO::Get(EnumValue member) const {
    return DictionaryHelper::Get(*GetValue(), Dictionary::key_type(member));
}

void EnumIconDictionarySO::Set(EnumValue member, Ref<Sprite> sprite) {
    DictionaryHelper::Set(*GetValue(), Dictionary::key_type(member), sprite);
}
