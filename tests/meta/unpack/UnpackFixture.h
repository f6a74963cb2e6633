#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/SubPackInfo.h"
#include "shell/ShellGame.h"

/// A game of the shell with the meta-game's types, and a few of its own for the pack opening: a card reward
/// that writes what it grants, a pack that lists its cards, a card view and stand-ins for the card states.
class UnpackGame : public ShellGame {
public:
    UnpackGame();
};

/// A pack opening with the full graph of states, its card and summary states played by stand-ins, and packs
/// and cards to open: "gold" holds two coins and a gem and is called "Gold Pack - Free", "silver" a gem,
/// "empty" nothing.
class UnpackFixture : public testing::Test {
protected:
    using Cards = VantorGames::UnpackAnimation::OpenPackAnimationSM::Cards;
    using Packs = VantorGames::UnpackAnimation::OpenPackAnimationSM::Packs;
    using Offers = VantorGames::UnpackAnimation::OpenPackAnimationSM::Offers;

    UnpackFixture() : UnpackFixture(nullptr) {}
    /// `moreContent` writes over the fixture's content before the opening is made.
    explicit UnpackFixture(const std::function<void(TestGame&)>& moreContent);

    /// A pack asset of the fixture.
    static std::shared_ptr<GachaSystem::Core::GachaPack> Pack(const std::string& name);
    /// A fresh copy of the card "coin" or "gem".
    static std::shared_ptr<GachaSystem::Core::GachaCard> Card(const std::string& name);

    /// Raises OnUnpackStart with the three lists, none where absent.
    static void Open(std::optional<Cards> cards, std::optional<Packs> packs = {},
                     std::optional<Offers> offers = {});
    void Tap() const;
    void Skip() const;
    /// Steps frames until the state starts; false when it has not within the frames.
    bool StepUntil(const std::string& state, int frames = 600);

    /// What the cards granted, in order, and forgets it.
    static std::vector<std::string> TakeGrants();
    /// The states that started, in order, and forgets them.
    static std::vector<std::string> TakeStates();

    Engine::Ref<Engine::SceneObject> Find(std::string_view path) const { return opening->Find(path); }
    Engine::Ref<Engine::SceneObject> Presentation() const { return Find("Presentation"); }

    UnpackGame game;
    Engine::Ref<Engine::SceneObject> opening;
    Engine::Ref<VantorGames::UnpackAnimation::OpenPackAnimationSM> controller;
    int doneCount = 0;
    std::shared_ptr<const VantorGames::UnpackAnimation::SubPackInfos> reported;
};
