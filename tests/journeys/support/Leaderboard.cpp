/*
 * Reads the leaderboard out of the live UI by matching parts of hierarchy paths. Rows are put
 * together from separate text elements, so the result depends on the order in which ListUi gives
 * them.
 */
#include "journeys/support/Leaderboard.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "playtest/Sight.h"

using namespace Engine;

std::vector<ShownRow> ShownRows(std::string_view part) {
    std::vector<ShownRow> rows;
    for (const Playtest::UiElement& element : Playtest::ListUi()) {
        if (element.path.find(part) == std::string::npos) {
            continue;
        }
        // Each row's badge comes first in it, and begins the next row.
        if (element.path.ends_with("/Badge/Rank")) {
            // A badge opens a row, and the name and medals that follow fill the latest one. Those
            // met before any badge are dropped, since there is no row to hold them.
            rows.push_back({.rank = element.text, .place = element.rect});
        } else if (!rows.empty() && element.path.ends_with("/Name")) {
            rows.back().name = element.text;
        } else if (!rows.empty() && element.path.ends_with("/Medals")) {
            rows.back().medals = element.text;
        }
    }
    return rows;
}

ShownRow RowOfRank(const std::vector<ShownRow>& rows, std::string_view rank) {
    for (const ShownRow& row : rows) {
        if (row.rank == rank) {
            return row;
        }
    }
    throw std::runtime_error("no row shows the rank " + std::string(rank));
}

std::string Reads(std::string_view path) {
    for (const Playtest::UiElement& element : Playtest::ListUi()) {
        if (element.path.ends_with(path)) {
            return element.text;
        }
    }
    // An element that shows an empty text gives the same answer as no element at all.
    return "";
}

Ref<Sprite> ShownPicture(std::string_view path) {
    for (const Ref<Image> image : FindAllOfType<Image>()) {
        // When several paths end alike, the first image found wins.
        if (image->GetObject()->Path().ends_with(path)) {
            return image->GetSprite();
        }
    }
    return nullptr;
}

void OpenLeaderboard(Playtest::Driver& driver) {
    driver.Tap("LeaderboardTab");
    driver.Wait(1);
}
