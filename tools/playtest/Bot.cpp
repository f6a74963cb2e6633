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
void Route(Move& move, const std::vector<const SlotView*>& slots, std::map<ColorType, Room> room,
           const LevelView& view) {
    for (const SlotView* slot : slots) {
        Room& free = room[*slot->box];
        int& places = slot->isFragile ? free.fragile : free.normal;
        if (places > 0) {
            --places;
            ++move.toTrucks;
        } else {
            ++move.toDock;
            const auto isAwaited = [&](const TruckView& truck) { return truck.color == *slot->box; };
            move.toAwaited += std::ranges::any_of(view.queued, isAwaited) ? 1 : 0;
        }
    }
}

int Score(const Move& move, const LevelView& view) {
    constexpr int perDelivery = 10;
    constexpr int perDrone = 1;
    constexpr int perAwaitedBox = 2;
    constexpr int perUnwantedBox = 6;
    constexpr int filled = -30;
    constexpr int overfilled = -1000;

    // A box that a queued truck wants leaves the dock when that truck comes up; another may stay for good.
    int score = move.toTrucks * perDelivery + static_cast<int>(move.drones) * perDrone -
                move.toAwaited * perAwaitedBox - (move.toDock - move.toAwaited) * perUnwantedBox;
    // A dock that would have to let a drone hover loses the level unless a truck frees it first; a full one
    // leaves no room for the next mistake.
    if (move.toDock > view.dock.Free()) {
        score += overfilled;
    } else if (move.toDock > 0 && move.toDock == view.dock.Free()) {
        score += filled;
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
                Move move{.shape = shape, .slot = slot.index, .drones = view.tray[shape].drones.size()};
                Route(move, *landing, room, view);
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
