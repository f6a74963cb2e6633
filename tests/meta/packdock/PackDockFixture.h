/*
 * Gives the dock tests a game with three packs and a three-slot dock, a recorder for the events
 * sent on the bus, and short ways to the slots, the save file and the clock. Constructing the
 * fixture only writes the asset files; the dock runs once a test calls SpawnDock, so a record
 * meant to be loaded must be written before that. Advance moves the clock alone, and a test then
 * calls CheckToUnlockSlots to let the slots catch up.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/GameEventHandler.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Json.h"
#include "engine/storage/SaveFiles.h"
#include "meta/MetaGame.h"
#include "meta/gacha/GachaPack.h"
#include "meta/packdock/GachaPackDockEventCode.h"
#include "meta/packdock/PackDockManager.h"
#include "meta/unpack/UnpackEventCode.h"

/// What the dock and the pack opening heard on the bus while it lasts.
class DockEvents : public Engine::Record {
public:
    using Packs = std::vector<std::shared_ptr<GachaSystem::Core::GachaPack>>;

    // Hears only what is sent after its construction, so create it after the setup steps whose
    // events should not count.
    DockEvents() {
        using Quenloft::Events::GameEventHandler;
        GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnGachaPackDockUpdated,
                                         Engine::Listener<>(this, [this] { ++updates; }));
        GameEventHandler::AddActionEvent(
            GachaPackDockEventCode::OnAddPackToDock,
            Engine::Listener<const Engine::Payload&>(this, [this](const Engine::Payload& payload) {
                added.push_back(payload.TryGet<GachaPackDockSlot>(0));
            }));
        GameEventHandler::AddActionEvent(
            UnpackEventCode::OnUnpackStart,
            Engine::Listener<const Engine::Payload&>(this, [this](const Engine::Payload& payload) {
                // The packs travel in the second place of the payload, and the places around it
                // are expected to be empty. A change in that layout fails the test that happens to
                // open a pack.
                EXPECT_TRUE(payload[0].IsNone());
                EXPECT_TRUE(payload[2].IsNone());
                unpacked.push_back(payload[1].Get<Packs>());
            }));
    }

    // The listeners hold the address of this object, so a copy would record nothing by itself.
    DockEvents(const DockEvents&) = delete;
    DockEvents& operator=(const DockEvents&) = delete;

    int updates = 0;
    std::vector<Engine::Ref<GachaPackDockSlot>> added;
    std::vector<Packs> unpacked;
};

/// Three packs that the game knows ("wood" of an hour, "stone" of two, "gold" of four), and a dock of three
/// slots that finds them by guid.
class PackDockFixture : public testing::Test {
protected:
    using State = GachaPackDockSlotState;
    using Slot = std::shared_ptr<GachaPackDockSlot>;

    PackDockFixture() {
        AuthorPack("wood", "Wood Pack", 3600, "art/icons/lock.svg");
        AuthorPack("stone", "Stone Pack", 7200, "art/icons/ad.svg");
        AuthorPack("gold", "Gold Pack", 14400, "art/icons/plus.svg");
        game.Write("assets/dock-packs.yaml", "GachaPacksList: {packs: [wood, stone, gold]}");
        // The saveFileName has to match the name that WriteRecord and ReadRecord use, or they
        // would work on a file that the dock does not touch.
        game.Write("assets/dock.yaml",
                   "GachaPackDockSO: {saveFileName: dock, gachaPacksList: dock-packs, slotAmount: 3}");
    }

    // The guid is the name with "-guid" added, which is what tests look for in slots and records.
    // The values go into brace-style YAML unquoted, so a comma or brace in the display name or
    // picture would break the asset.
    void AuthorPack(const std::string& name, const std::string& displayName, int seconds,
                    const std::string& picture) {
        game.Write("assets/" + name + ".yaml",
                   "GachaPack: {guid: " + name + "-guid, unlockedDuration: " + std::to_string(seconds) +
                       ", itemModules: [NameItemModule: {displayName: " + displayName +
                       "}, MonoImageItemModule: {thumbnailImage: " + picture + "}]}");
    }

    /// The authored pack itself.
    static std::shared_ptr<GachaSystem::Core::GachaPack> Pack(const std::string& name) {
        return Engine::Content::Load<GachaSystem::Core::GachaPack>(name).Share();
    }

    /// A run-time copy with its own unlock time.
    static std::shared_ptr<GachaSystem::Core::GachaPack> CopyOf(const std::string& name, int seconds) {
        // The time is set on the copy, so the authored pack keeps its own. The copy also keeps the
        // guid it was made from.
        const auto copy = Engine::Instantiate(Engine::Content::Load<GachaSystem::Core::GachaPack>(name));
        copy->SetUnlockedDuration(seconds);
        return copy;
    }

    // These helpers look their object up on each call, so a test can go on using them after a
    // Relaunch and a new SpawnDock.
    static Engine::Ref<GachaPackDockSO> DockAsset() { return Engine::Content::Load<GachaPackDockSO>("dock"); }
    static Engine::Ref<PackDockManager> Dock() { return PackDockManager::Instance(); }
    static Slot SlotAt(int index) { return Dock()->GetGachaPackDockSlot(index); }

    /// Started: its first frame has run.
    Engine::Ref<PackDockManager> SpawnDock() {
        const auto dock =
            game.Spawn<PackDockManager>("components: [PackDockManager: {gachaPackDockSO: dock}]");
        // The dock's start-up check runs in this frame; without it, saved unlocks would not have
        // caught up with the clock yet.
        game.Step();
        return dock;
    }

    /// Leaves a record in the dock's file as another version of the game, or a damaged file, would have.
    static void WriteRecord(std::string_view json) {
        // Name and encryption must be the same here, in ReadRecord and in the dock's asset.
        Engine::SaveFiles::SaveRecord("default", Engine::ParseJson(json, "record"),
                                      {"dock", Engine::EncryptionType::None, ""});
    }

    static Engine::DataNode ReadRecord() {
        // Needs a record to exist, so save the dock or call WriteRecord first.
        return Engine::SaveFiles::LoadRecord("default", {"dock", Engine::EncryptionType::None, ""}).value();
    }

    // A negative number puts the clock back.
    void Advance(double seconds) { game.clock->Advance(Engine::TimeSpan::FromSeconds(seconds)); }

    // Lists the states in slot order. Comparing the whole list also catches a change to a slot
    // that a test did not mean to touch.
    static std::vector<State> States() {
        std::vector<State> states;
        for (const Slot& slot : Dock()->GetGachaPackDockData()->gachaPackDockSlots) {
            states.push_back(slot->State());
        }
        return states;
    }

    MetaGame game;
};
