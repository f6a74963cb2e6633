/*
 * Inspects the live scene and describes, one sentence each, whatever contradicts the game's rules,
 * so an empty list means nothing was found. One set of checks covers transforms, boxes, drones and
 * balances; the other is meant for a game that has been left alone for a while. The box and drone
 * checks work alike: they gather, under each object's id, every place that claims it, then report
 * the ids claimed more than once. The dock is looked up once and handed to both, and it may be
 * null.
 */
#include "playtest/Invariants.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/routines/Time.h"
#include "engine/scene/Scenes.h"
#include "playtest/LevelView.h"
#include "playtest/Sight.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/goals/Dock.h"
#include "shell/ads/AdsManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;
using namespace Carrowind;

namespace Playtest {
namespace {

// Each name serves twice: as the last part of the content path in Currency, and as the word
// printed in the messages.
constexpr const char* currencies[] = {"coins", "gems", "medals"};

Ref<CurrencySO> Currency(const char* name) {
    return Content::Load<CurrencySO>(std::string("currencies/") + name);
}

// The world matrix is tested, so a bad value in a parent also shows in the children, with one
// message for each object. Infinity fails the test as well as NaN.
void CheckTransforms(std::vector<std::string>& broken) {
    for (const Ref<Transform> transform : FindAllOfType<Transform>()) {
        const Matrix4& matrix = transform->LocalToWorld();
        bool isFinite = true;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                isFinite = isFinite && std::isfinite(matrix[column][row]);
            }
        }
        if (!isFinite) {
            broken.push_back(fmt::format("'{}' is placed at a NaN", transform->GetObject()->Path()));
        }
    }
}

/// A box stands on one slot, or hangs under one drone of the dock; never two of these at once.
void CheckBoxes(std::vector<std::string>& broken, const Ref<Dock>& dock) {
    // Keyed by box id, so a box claimed by slot 2,3 and by a parked drone gathers two entries and
    // is reported with both places named.
    std::map<ObjectId, std::vector<std::string>> places;
    for (const Ref<BoardSlot> slot : FindAllOfType<BoardSlot>()) {
        if (const Ref<Box> box = slot->BoxOnSlot()) {
            const Vector2Int index = slot->SlotIndex();
            places[box.Id()].push_back(fmt::format("slot {},{}", index.x, index.y));
            // The link has to agree in both directions. The message gives the index of the slot
            // that holds the box, not the one the box believes in.
            if (box->SlotIndex() != index) {
                broken.push_back(
                    fmt::format("the box on slot {},{} thinks it is on another", index.x, index.y));
            }
        }
    }
    // Without a dock only the slots are compared, which still finds one box standing on two of
    // them.
    if (dock) {
        const auto addHeld = [&](const Dock::Record& record, const char* where) {
            if (const Ref<Box> box = record->Drone()->HoldingBox()) {
                places[box.Id()].push_back(where);
            }
        };
        for (const auto& [color, records] : dock->DronesOnDock()) {
            for (const Dock::Record& record : records) {
                addHeld(record, "a drone in the dock");
            }
        }
        for (const Dock::Record& record : dock->MovingDrones()) {
            addHeld(record, "a drone flying to a truck");
        }
    }
    for (const auto& [box, where] : places) {
        if (where.size() > 1) {
            broken.push_back(
                fmt::format("a box is in {} places at once: {}", where.size(), fmt::join(where, ", ")));
        }
    }
}

/// A drone belongs to a shape, to the dock's parked or hovering drones, or to those flying to a truck. One
/// that has taken its box has left its shape, though it may still hang under the shape's object on its way.
void CheckDrones(std::vector<std::string>& broken, const Ref<Dock>& dock) {
    std::map<ObjectId, std::vector<std::string>> places;
    for (const Ref<DroneGroup> group : FindAllOfType<DroneGroup>()) {
        for (const DroneInfo& info : group->Drones()) {
            // The null test comes first because the later ones go through the drone. A drone that
            // is inactive, or sits under another parent, is not counted for this shape even while
            // the shape still lists it.
            if (info.Drone && !info.Drone->HoldingBox() && info.Drone->GetObject()->IsActiveInHierarchy() &&
                info.Drone->GetObject()->Parent() == group->GetObject()) {
                places[info.Drone.Id()].push_back("a shape");
            }
        }
    }
    // With no dock the check ends here, before anything gathered from the shapes is reported.
    if (!dock) {
        return;
    }
    std::map<ObjectId, int> slotsTaken;
    for (const auto& [color, records] : dock->DronesOnDock()) {
        for (const Dock::Record& record : records) {
            places[record->Drone().Id()].push_back("the dock");
            // Records without a slot are left out, so several of them can be in the dock together
            // without seeming to share one.
            if (record->Slot()) {
                ++slotsTaken[record->Slot().Id()];
            }
        }
    }
    for (const Dock::Record& record : dock->MovingDrones()) {
        places[record->Drone().Id()].push_back("the flights to the trucks");
    }
    for (const auto& [drone, where] : places) {
        if (where.size() > 1) {
            broken.push_back(
                fmt::format("a drone is in {} places at once: {}", where.size(), fmt::join(where, ", ")));
        }
    }
    for (const auto& [slot, count] : slotsTaken) {
        if (count > 1) {
            broken.push_back(fmt::format("{} drones park in one slot of the dock", count));
        }
    }
}

}  // namespace

std::vector<std::string> BrokenInvariants() {
    std::vector<std::string> broken;
    CheckTransforms(broken);
    const Ref<Dock> dock = FindOfType<Dock>();
    CheckBoxes(broken, dock);
    CheckDrones(broken, dock);
    for (const char* name : currencies) {
        if (const float balance = Currency(name)->GetValue(); balance < 0) {
            broken.push_back(fmt::format("the balance of {} is {}", name, balance));
        }
    }
    return broken;
}

// The result means something only after a wait. The monkey calls this after some seconds of
// stillness and repeats it while anything is still reported, since a late reward can clear a
// complaint.
std::vector<std::string> BrokenOnceSettled() {
    std::vector<std::string> broken;
    for (const char* name : currencies) {
        // A hidden amount of either sign is reported, not just one still to be added.
        if (const float hidden = Currency(name)->HiddenValue(); hidden != 0) {
            broken.push_back(fmt::format("{} {} stay hidden from the bar", hidden, name));
        }
    }

    using VantorGames::Monetization::AdsManager;
    const Ref<AdsManager> ads = AdsManager::Instance();
    // If there is no ads manager, a stopped clock is reported whatever the reason for it.
    if (Time::Scale() <= 0 && !(ads && ads->IsWatchingAd())) {
        broken.push_back("time stands still with no ad up");
    }

    const auto isUsable = [](const UiElement& element) {
        return element.isInteractable && !element.isCovered;
    };
    const std::vector<UiElement> ui = ListUi();
    // One uncovered, interactable control or one shape resting in the tray is enough. SeeLevel
    // leaves the tray empty while loading, so during that phase a usable control is needed.
    if (std::ranges::none_of(ui, isUsable) && SeeLevel().tray.empty()) {
        broken.push_back("there is nothing that the player can do");
    }
    return broken;
}

}  // namespace Playtest
