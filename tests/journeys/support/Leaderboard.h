#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "playtest/Driver.h"

/// One row of the leaderboard as the player reads it. Its place is its rank badge's, in screen pixels.
struct ShownRow {
    std::string rank;
    std::string name;
    std::string medals;
    Engine::Rect place;
};

/// The visible rows of the board's list ("/List/Rows/") or of its pinned section ("/PlayerSection/"), top
/// down in the hierarchy's order.
std::vector<ShownRow> ShownRows(std::string_view part);

/// The row of that rank among them; throws when none shows it.
ShownRow RowOfRank(const std::vector<ShownRow>& rows, std::string_view rank);

/// What the visible text whose path ends so reads; empty when none shows.
std::string Reads(std::string_view path);

/// The picture of the active image whose path ends so; none when there is no such image.
Engine::Ref<Engine::Sprite> ShownPicture(std::string_view path);

/// From the home screen: chooses the leaderboard's tab and waits until the board has slid in.
void OpenLeaderboard(Playtest::Driver& driver);
