#pragma once

#include <memory>

#include "core/data/ListVariable.h"
#include "meta/items/ItemSO.h"

/// A list of items.
class ItemListSO : public ListVariable<std::shared_ptr<ItemSO>> {};
