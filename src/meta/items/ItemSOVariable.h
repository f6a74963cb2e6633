#pragma once

#include <memory>

#include "core/data/Variable.h"
#include "meta/items/ItemSO.h"

/// A variable that holds an item and starts each run at an authored one.
class ItemSOVariable : public Variable<std::shared_ptr<ItemSO>> {};

/// A variable that holds an item and starts each run at none.
class ItemSOVariableReference : public VariableReference<std::shared_ptr<ItemSO>> {};
