#pragma once

#include "core/data/DictionaryVariable.h"
#include "shell/economy/CurrencySO.h"

/// The currency asset of each type, shared by the manager, the icon emitter and the views. A type that is
/// missing gives no asset.
class CurrencyDictionarySO : public DictionaryVariable<CurrencyType, Engine::Ref<CurrencySO>> {};
