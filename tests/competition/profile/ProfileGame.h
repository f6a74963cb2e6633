#pragma once

#include <memory>

#include "competition/FakeIdentity.h"
#include "competition/RegisterTypes.h"
#include "core/data/ListVariable.h"
#include "core/events/EventCodeAttribute.h"
#include "meta/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A list of players that content can write, as the player database is one.
class PlayerList : public ListVariable<std::shared_ptr<PersonalInfo>> {};

/// The codes on which a test's avatar and frame managers tell the item put in use.
enum class LookCode { AvatarUsed, FrameUsed };

/// A test game of the competition, with identities written on the spot.
class ProfileGame : public ShellGame {
public:
    ProfileGame()
        : ShellGame([](Engine::TypeRegistry& types) {
              Meta::RegisterTypes(types);
              Competition::RegisterTypes(types);
              types.Add<FakeIdentity, PlayerList>();
              types.AddEnum<LookCode, EventCodeAttribute>();
          }) {}
};
