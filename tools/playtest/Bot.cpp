#include "playtest/Bot.h"

#include <algorithm>
#include <map>

#include "host/system/CommandLine.h"

using namespace Engine;
using Carrowind::ColorType;

namespace Playtest {
namespace {

/// The places that the current trucks keep free, by colour.
struct Room {
    int normal = 0;
    int fragile = 0;
};

std::map<ColorType, Room> RoomOnTrucks(const LevelView& view) {
    std::map<ColorType, Room> room;
    for (const TruckView& truck : view.trucks) {
        room[truck.color].normal += std::max(truck.needed - truck.fragileNeeded, 0);
        room[truck.color].fragile += truck.fragileNeeded;
    }
    return room;
}

/// The slots under the drones of a shape whose anchor is over `anchor`, or nothing when a drone would not
/// land on a box that it may take.
std::optional<std::vector<const SlotView*>> Landing(const LevelView& view, const ShapeView& shape,
                                                    Vector2Int anchor) {
    std::vector<const SlotView*> slots;
    const Vector2Int anchorOffset = shape.drones.front().offset;
    for (const ShapeView::Drone& drone : shape.drones) {
        const SlotView* slot = view.At(anchor + drone.offset - anchorOffset);
        if (!slot || !slot->box || !slot->isSettled || slot->chains > 0 ||
            (drone.color && *drone.color != *slot->box)) {
            return std::nullopt;
        }
        slots.push_back(slot);
    }
    return slots;
}

/// Where the boxes go once taken, as the dock routes them.
void Route(Move& move, const std::vector<const SlotView*>& slots, std::map<ColorType, Room> room) {
    for (const SlotView* slot : slots) {
        Room& free = room[*slot->box];
        int& places = slot->isFragile ? free.fragile : free.normal;
        if (places > 0) {
            --places;
            ++move.toTrucks;
        } else {
            ++move.toDock;
        }
    }
}

int Score(const Move& move, const LevelView& view) {
    constexpr int perDelivery = 10;
    constexpr int perWaitingBox = 4;
    constexpr int overfilled = -1000;

    int score = move.toTrucks * perDelivery - move.toDock * perWaitingBox;
    // A dock that would have to let a drone hover loses the level unless a truck frees it first.
    if (move.toDock > view.dock.Free()) {
        score += overfilled;
    }
    return score;
}

}  // namespace

BotKind BotNamed(std::string_view name) {
    if (name == "careful") {
        return BotKind::Careful;
    }
    if (name == "random") {
        return BotKind::Random;
    }
    throw UsageError(fmt::format("expected careful or random, not '{}'", name));
}

std::vector<Move> LegalMoves(const LevelView& view) {
    const std::map<ColorType, Room> room = RoomOnTrucks(view);

    std::vector<Move> moves;
    for (size_t shape = 0; shape < view.tray.size(); ++shape) {
        if (view.tray[shape].drones.empty()) {
            continue;
        }
        for (const SlotView& slot : view.board) {
            if (const auto landing = Landing(view, view.tray[shape], slot.index)) {
                Move move{.shape = shape, .slot = slot.index};
                Route(move, *landing, room);
                move.score = Score(move, view);
                moves.push_back(move);
            }
        }
    }
    return moves;
}

std::vector<Move> RankMoves(const LevelView& view, BotKind kind, RandomSource& random) {
    std::vector<Move> moves = LegalMoves(view);
    // Shuffled first, so that the careful bot too breaks its ties by the seed.
    for (size_t i = moves.size(); i > 1; --i) {
        std::swap(moves[i - 1], moves[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
    }
    if (kind == BotKind::Careful) {
        std::ranges::stable_sort(moves, std::greater{}, &Move::score);
    }
    return moves;
}

}  // namespace Playtest
