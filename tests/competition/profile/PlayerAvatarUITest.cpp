/*
 * Checks the view that shows a player's avatar inside a frame, each picture taken from its own
 * item manager. The fixture writes two families of items as content, and every manager gets its
 * own event code, by which it tells which item was put in use. The view starts from the items in
 * use and then changes the one picture that an event concerns. The content has to be written
 * before the view is spawned, because spawning loads the managers by path.
 */
#include "competition/profile/PlayerAvatarUI.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "competition/leaderboard/AvatarItemSO.h"
#include "competition/leaderboard/AvatarManagerSO.h"
#include "competition/profile/ProfileGame.h"
#include "core/events/GameEventHandler.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace {

/// Two avatars, the cat in use; two frames, the gold one in use and the plain one without a picture.
class PlayerAvatarUITest : public testing::Test {
protected:
    PlayerAvatarUITest() {
        WriteFamily("avatars", "AvatarUsed", {{"cat", "art/ui/card.svg"}, {"dog", "art/ui/badge.svg"}});
        WriteFamily("frames", "FrameUsed", {{"gold", "art/ui/gift.svg"}, {"plain", ""}});
        view = game.Spawn<PlayerAvatarUI>(R"(
            rect: stretch
            components: [Canvas, PlayerAvatarUI: {avatarImage: Avatar, frameImage: Frame, avatarManagerSO: avatars/manager, frameManagerSO: frames/manager}]
            children:
              - {name: Avatar, components: [Image]}
              - {name: Frame, components: [Image]}
        )");
        game.Step();
    }

    /// The first item is in use.
    void WriteFamily(const std::string& family, const std::string& code,
                     const std::vector<std::pair<std::string, std::string>>& items) {
        std::string names;
        for (const auto& [name, picture] : items) {
            // An empty picture gives an item without modules, and so without a thumbnail.
            const std::string modules =
                picture.empty() ? "[]" : "[MonoImageItemModule: {thumbnailImage: " + picture + "}]";
            game.Write(fmt::format("assets/{}/{}.yaml", family, name),
                       "AvatarItemSO: {itemModules: " + modules + "}");
            // Builds the manager's list with a comma before each name but the first, as in
            // "avatars/cat, avatars/dog".
            names += fmt::format("{}{}/{}", names.empty() ? "" : ", ", family, name);
        }
        game.Write("assets/" + family + "/in-use.yaml",
                   "PPrefItemSOVariable: {key: " + family + ", itemSOList: " + family +
                       "/manager, initialValue: " + family + "/" + items[0].first + "}");
        game.Write("assets/" + family + "/manager.yaml",
                   "AvatarManagerSO: {initialValue: [" + names + "], currentItemInUse: " + family +
                       "/in-use, itemUsedEventCode: LookCode." + code + "}");
    }

    static Ref<AvatarManagerSO> Manager(const std::string& family) {
        return Content::Load<AvatarManagerSO>(family + "/manager");
    }
    // Use and the events are given the item as a shared pointer, hence the Share.
    static std::shared_ptr<AvatarItemSO> Item(const std::string& path) {
        return Content::Load<AvatarItemSO>(path).Share();
    }
    Ref<Sprite> Shown(const std::string& image) const {
        return view->GetObject()->Find(image)->GetComponent<Image>()->GetSprite();
    }

    ProfileGame game;
    Ref<PlayerAvatarUI> view;
};

}  // namespace

TEST_F(PlayerAvatarUITest, ShowsTheAvatarAndFrameInUseAndFollowsEachManager) {
    EXPECT_EQ(Shown("Avatar"), Item("avatars/cat")->thumbnail());
    EXPECT_EQ(Shown("Frame"), Item("frames/gold")->thumbnail());
    // The comparison above would also hold if both sprites were null, so the picture itself is
    // checked too.
    EXPECT_TRUE(Shown("Frame"));

    Manager("avatars")->Use(Item("avatars/dog"));
    // The picture changes within Use, with no frame stepped, and the frame's picture stays as it
    // was.
    EXPECT_EQ(Shown("Avatar"), Item("avatars/dog")->thumbnail());
    EXPECT_EQ(Shown("Frame"), Item("frames/gold")->thumbnail());

    Manager("frames")->Use(Item("frames/plain"));
    EXPECT_FALSE(Item("frames/plain")->thumbnail()) << "an item without an image module has no picture";
    // The gold picture must be cleared, not kept, when the new item has none.
    EXPECT_FALSE(Shown("Frame"));
}

TEST_F(PlayerAvatarUITest, PassesOverAnEventWithoutAnItem) {
    // Three malformed events in turn: no item at all, a text in its place, and a null item. Each
    // must leave the cat on screen.
    GameEventHandler::Invoke(LookCode::AvatarUsed, {Manager("avatars")});
    GameEventHandler::Invoke(LookCode::AvatarUsed, {Manager("avatars"), "dog"});
    GameEventHandler::Invoke(LookCode::AvatarUsed, {Manager("avatars"), nullptr});
    EXPECT_EQ(Shown("Avatar"), Item("avatars/cat")->thumbnail());

    // The manager was not asked to use the plain frame, so the empty picture shows that the view
    // takes the item from the event and not from the manager.
    GameEventHandler::Invoke(LookCode::FrameUsed, {Manager("frames"), Item("frames/plain")});
    EXPECT_FALSE(Shown("Frame"));
    EXPECT_EQ(Shown("Avatar"), Item("avatars/cat")->thumbnail());
}
