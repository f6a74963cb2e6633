/*
 * Picks the colours of generated boxes from three pieces of shared state: the turn list, the count
 * for each colour and the list of fragile colours owed. Init must run before the first box is
 * asked for, and HandleOnUpdateStage swaps the turn list and the fragile list. GetInitBox and
 * GetRandomBox serve a fragile colour or choose a normal one and count it, and MakeBox fetches and
 * colours a pooled box. Moving a chosen colour to the end of the turn list spreads the colours
 * out.
 */
#include "puzzle/board/BoxController.h"

#include <algorithm>
#include <deque>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "puzzle/level/BoxPooling.h"

using namespace Engine;

namespace Carrowind {
namespace {

constexpr int oddsOutOf = 10;
constexpr ColorType allColors[] = {ColorType::Red,    ColorType::Blue, ColorType::Green, ColorType::Yellow,
                                   ColorType::Purple, ColorType::Pink, ColorType::Cyan};

bool IsWanted(const BoxController::ColorList& wanted, ColorType color) {
    return std::ranges::find(wanted, color) != wanted.end();
}

/// The colours that the trucks want, one entry a truck.
BoxController::ColorList ColorsOf(const BoxController::GoalList& goals) {
    BoxController::ColorList colors;
    for (const Ref<Goal> goal : goals) {
        if (goal) {
            colors.push_back(goal->ColorType());
        }
    }
    return colors;
}

}  // namespace

void BoxController::Describe(Type<BoxController>& type) {
    type.Field("initWeight", &BoxController::initWeight);
    type.Field("maxBoxPerColor", &BoxController::maxBoxPerColor);
    type.Field("fragileInitColor", &BoxController::fragileInitColor);
    type.Field("boxStages", &BoxController::boxStages);
    type.Field("goalDict", &BoxController::goalDict);
    type.Field("colorTargetPriority", &BoxController::colorTargetPriority);
    type.Field("minimumThreshold", &BoxController::minimumThreshold);
    type.Field("maxTurnToSpawnFragile", &BoxController::maxTurnToSpawnFragile);
}

void BoxController::Init() {
    roundRobinColor = boxStages.empty() ? ColorList() : boxStages.front().ColorInStage;
    for (const ColorType color : allColors) {
        if (initWeight.ContainsKey(color)) {
            storage.Set(color, 0);
        }
    }
}

void BoxController::HandleOnUpdateStage(int currentStage, std::shared_ptr<ColorList> fragileColor) {
    roundRobinColor = boxStages.at(static_cast<size_t>(currentStage)).ColorInStage;
    // An empty list stands in for none, so `fragileInitColor` can be dereferenced without a check.
    fragileInitColor = fragileColor ? std::move(fragileColor) : std::make_shared<ColorList>();
}

void BoxController::ReturnFragileColors(const ColorList& colors) {
    fragileInitColor->insert(fragileInitColor->end(), colors.begin(), colors.end());
}

// Fragile boxes do not pass through AddCount, so they use up none of a colour's cap.
Ref<Box> BoxController::GetInitBox() {
    // Every fragile box that is owed comes before any normal one.
    if (!fragileInitColor->empty()) {
        return TakeFragile();
    }

    const std::optional<ColorType> color = ChooseInitColor();
    if (!color) {
        Log::Error("Error in GetInitBox");
        return nullptr;
    }
    AddCount(*color);
    return MakeBox(BoxType::NORMAL, *color);
}

Ref<Box> BoxController::GetRandomBox(const GoalList& currentGoal) {
    // Even odds, but forced after too many misses: with a limit of 3, three turns without a
    // fragile box make the fourth one fragile if a colour is owed. Turns count even while none is
    // owed, so a colour returned later may be served at once.
    const bool isFragileTurn = Random::Range(0, 2) == 0 || turnNotSpawnFragile >= maxTurnToSpawnFragile;
    if (isFragileTurn && !fragileInitColor->empty()) {
        turnNotSpawnFragile = 0;
        return TakeFragile();
    }
    turnNotSpawnFragile += 1;

    const std::optional<ColorType> color = ChooseRefillColor(ColorsOf(currentGoal));
    if (!color) {
        Log::Error("Error in GetRandomBox");
        return nullptr;
    }
    AddCount(*color);
    return MakeBox(BoxType::NORMAL, *color);
}

Ref<Box> BoxController::TakeFragile() {
    ColorList& colors = *fragileInitColor;
    // The upper bound is exclusive, and the list must not be empty; both callers check that.
    const auto picked = colors.begin() + Random::Range(0, static_cast<int>(colors.size()));
    const ColorType color = *picked;
    colors.erase(picked);
    return MakeBox(BoxType::FRAGILE, color);
}

std::optional<ColorType> BoxController::ChooseInitColor() {
    // The loop walks a copy, because MoveToEnd reorders the original.
    const ColorList turns = roundRobinColor;
    for (size_t i = 0; i < turns.size(); ++i) {
        const ColorType color = turns[i];
        if (CountOf(color) >= maxBoxPerColor) {
            continue;
        }
        // The last turn needs no draw, so the loop ends with a colour unless that one is at its
        // cap.
        if (i + 1 == turns.size()) {
            return color;
        }
        int odds = 0;
        initWeight.TryGetValue(color, odds);
        // Odds of 7 win on draws 0 to 6, seven times in ten; a colour without odds cannot win
        // here.
        if (Random::Range(0, oddsOutOf) < odds) {
            MoveToEnd(color);
            return color;
        }
    }

    // Reached when the last colour is at its cap or there are no turns. The first colour that
    // merely lost its draw is taken then.
    const auto underCap =
        std::ranges::find_if(turns, [this](ColorType color) { return CountOf(color) < maxBoxPerColor; });
    if (underCap == turns.end()) {
        return std::nullopt;
    }
    MoveToEnd(*underCap);
    return *underCap;
}

std::optional<ColorType> BoxController::ChooseRefillColor(const ColorList& wanted) {
    if (const std::optional<ColorType> scarce = ScarceColor(wanted)) {
        MoveToEnd(*scarce);
        return scarce;
    }
    return LaggingColor(wanted);
}

std::optional<ColorType> BoxController::ScarceColor(const ColorList& wanted) const {
    // Wanted colours go to the front as they are met, so the last wanted one in turn order comes first.
    std::deque<ColorType> candidates;
    // With a threshold of 3, counts 0 to 2 are scarce. For turns Red, Blue, Green, all scarce,
    // with Red and Blue wanted, the queue becomes Blue, Red, Green, and Blue is chosen.
    for (const ColorType color : roundRobinColor) {
        if (CountOf(color) >= minimumThreshold) {
            continue;
        }
        if (IsWanted(wanted, color)) {
            candidates.push_front(color);
        } else {
            candidates.push_back(color);
        }
    }
    return candidates.empty() ? std::nullopt : std::optional(candidates.front());
}

std::optional<ColorType> BoxController::LaggingColor(const ColorList& wanted) {
    int highest = 0;
    for (const int count : storage.Values()) {
        highest = std::max(highest, count);
    }

    const ColorList turns = roundRobinColor;
    for (size_t i = 0; i < turns.size(); ++i) {
        const ColorType color = turns[i];
        if (i + 1 == turns.size()) {
            return color;
        }
        // A colour at the highest count that no truck wants has no chance here.
        const int weight = highest - CountOf(color) + (IsWanted(wanted, color) ? colorTargetPriority : 0);
        // With a highest count of 8, a count of 6 and a priority of 2, a wanted colour weighs 4
        // and wins on 1 to 3, three times in four. A weight of 1 could only draw 0, so it is
        // passed over like 0.
        const int draw = weight > 1 ? Random::Range(0, weight) : 0;
        if (draw != 0) {
            MoveToEnd(color);
            return color;
        }
    }
    // Only an empty turn list gets here.
    return std::nullopt;
}

int BoxController::CountOf(ColorType color) const {
    int count = 0;
    storage.TryGetValue(color, count);
    return count;
}

void BoxController::AddCount(ColorType color) {
    storage.Set(color, CountOf(color) + 1);
}

void BoxController::MoveToEnd(ColorType color) {
    const auto found = std::ranges::find(roundRobinColor, color);
    if (found != roundRobinColor.end()) {
        roundRobinColor.erase(found);
    }
    roundRobinColor.push_back(color);
}

Ref<Box> BoxController::MakeBox(BoxType type, ColorType color) {
    const Ref<Box> box = BoxPooling::Instance()->Get(type);
    if (box) {
        box->SetColor((*goalDict)[color]);
    }
    return box;
}

}  // namespace Carrowind
