#include "competition/RegisterTypes.h"

#include "competition/profile/NationalFlagManagerSO.h"
#include "competition/profile/NationalFlagUI.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace {

void RegisterPlayers(Engine::TypeRegistry& types) {
    types.Add<NationalFlagManagerSO, NationalFlagManagerSO::CountryInfo, NationalFlagUI>();
}

}  // namespace

namespace Competition {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterPlayers(types);
}

}  // namespace Competition
