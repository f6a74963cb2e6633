#include "competition/leaderboard/LeaderboardRow.h"

#include <gtest/gtest.h>

#include "competition/CompetitionGame.h"
#include "engine/content/Content.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

class LeaderboardRowTest : public testing::Test {
protected:
    Ref<LeaderboardRow> SpawnRow() { return game.Spawn<LeaderboardRow>("from: leaderboard/row"); }

    static Ref<RichText> Label(Ref<LeaderboardRow> row, std::string_view path) {
        return row->GetObject()->Find(path)->GetComponent<RichText>();
    }

    CompetitionGame game;
};

}  // namespace

TEST_F(LeaderboardRowTest, ARankBeyondTheCapReadsAsTheCapAndAPlus) {
    const struct {
        int rank, cap;
        const char* text;
    } cases[] = {{1, 200, "#1"}, {57, 200, "#57"}, {200, 200, "#200"}, {250, 200, "#200+"}, {4, 3, "#3+"}};
    const Ref<LeaderboardRow> row = SpawnRow();
    for (const auto& [rank, cap, text] : cases) {
        row->SetRankCap(cap);
        row->SetRank(rank);

        EXPECT_EQ(Label(row, "Badge/Rank")->ShownText(), text) << rank << ", " << cap;
        EXPECT_EQ(row->Rank(), rank);
    }
}

TEST_F(LeaderboardRowTest, ANameShowsItsFirstTenCharactersAsTypedTagsAndAll) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Abcdefghijklm", "Abcdefghij..."}, {"Abcdefghij", "Abcdefghij"}, {"ÆØÅæøåÉèüß€x", "ÆØÅæøåÉèüß..."},
        {"<sprite=0>Bo", "<sprite=0>..."},  {"<size=90>", "<size=90>"},
    };
    // A rich text that reads tags, as the row's texts are.
    const Ref<LeaderboardRow> row = game.Spawn<LeaderboardRow>(R"(
        components: [LeaderboardRow: {nameText: Name}]
        children: [{name: Name, rect: {size: [600, 80]}, components: [RichText]}]
    )");
    for (const auto& [name, shown] : cases) {
        row->SetName(name);

        EXPECT_EQ(row->Name(), shown) << name;
        EXPECT_EQ(Label(row, "Name")->ShownText(), shown) << name;
    }
}

TEST_F(LeaderboardRowTest, MedalsAreFollowedByTheMedalsPictureAndTheFlagShows) {
    const Ref<LeaderboardRow> row = SpawnRow();
    const Ref<Sprite> flag = Content::Load<Sprite>("art/ui/check.svg");

    row->SetMedal(1250);
    row->SetNationalFlag(flag);

    EXPECT_EQ(Label(row, "Medals")->GetText(), "1250<sprite name=medal>");
    EXPECT_EQ(row->Medal(), 1250);
    EXPECT_EQ(row->NationalFlag(), flag);
}

TEST_F(LeaderboardRowTest, ARowGivenNoFrameAfterThePlayersShowsTheFrameThatItWasMadeWith) {
    const Ref<Sprite> players = Content::Load<Sprite>("art/frames/gold.svg");
    const Ref<Sprite> authored = Content::Load<Sprite>("art/frames/wood.svg");
    const Ref<LeaderboardRow> plain = SpawnRow();
    const Ref<LeaderboardRow> framed = game.Spawn<LeaderboardRow>(R"(
        components: [LeaderboardRow: {avatarFrame: Frame}]
        children: [{name: Frame, rect: {size: [100, 100]}, components: [Image: {sprite: art/frames/wood.svg}]}]
    )");
    const struct {
        Ref<LeaderboardRow> row;
        const char* framePath;
        Ref<Sprite> shownAfter;
        bool isDrawnAfter;
    } cases[] = {{plain, "Avatar/Frame", nullptr, false}, {framed, "Frame", authored, true}};

    for (const auto& [row, framePath, shownAfter, isDrawnAfter] : cases) {
        const Ref<Image> frame = row->GetObject()->Find(framePath)->GetComponent<Image>();
        row->SetAvatarFrame(players);
        EXPECT_EQ(row->AvatarFrame(), players);
        EXPECT_TRUE(frame->IsEnabled());

        row->SetAvatarFrame(nullptr);
        EXPECT_EQ(row->AvatarFrame(), shownAfter);
        EXPECT_EQ(frame->IsEnabled(), isDrawnAfter);
    }
}
