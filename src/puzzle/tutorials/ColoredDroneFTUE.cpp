/*
 * Remembers one drone group from the first spawn event that carries a list of groups, then lights
 * it together with the boxes that match its first coloured drone. The group has to be captured
 * before the hint calls LightUp, which does nothing without it. Passing does not depend on the
 * hint: a grab event that carries a ColoredDrone passes the lesson even during the delay.
 */
#include "puzzle/tutorials/ColoredDroneFTUE.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/drones/DroneGroup.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {

void ColoredDroneFTUE::Describe(Type<ColoredDroneFTUE>& type) {
    type.Base<BoardHintFTUE>();
    type.Field("highlightDroneIndex", &ColoredDroneFTUE::highlightDroneIndex);
}

void ColoredDroneFTUE::OnWake() {
    BoardHintFTUE::OnWake();
    if (IsSetUp()) {
        GameEventHandler::AddActionEvent(TrayEventCode::OnSpawnDrone,
                                         {this, &ColoredDroneFTUE::HandleOnRetrieveDrone});
        GameEventHandler::AddActionEvent(DroneEventCode::OnCompleteGrab,
                                         {this, &ColoredDroneFTUE::HandleOnCheckColoredDrone});
    }
}

void ColoredDroneFTUE::OnDestroy() {
    BoardHintFTUE::OnDestroy();
    if (IsSetUp()) {
        GameEventHandler::RemoveActionEvent(TrayEventCode::OnSpawnDrone,
                                            {this, &ColoredDroneFTUE::HandleOnRetrieveDrone});
        GameEventHandler::RemoveActionEvent(DroneEventCode::OnCompleteGrab,
                                            {this, &ColoredDroneFTUE::HandleOnCheckColoredDrone});
    }
}

void ColoredDroneFTUE::HandleOnRetrieveDrone(const Payload& parameters) {
    // A payload without the list leaves the subscription in place, so a later spawn event can
    // still supply the group.
    const auto groups = parameters.TryGet<std::vector<Ref<DroneGroup>>>(0);
    if (!groups) {
        return;
    }
    // The index counts from 0, so 1 keeps the second group; at() throws for an index outside the
    // list.
    currentHighlightDrone = groups->at(highlightDroneIndex);
    // Dropping the subscription keeps later deals from replacing the group chosen here.
    GameEventHandler::RemoveActionEvent(TrayEventCode::OnSpawnDrone,
                                        {this, &ColoredDroneFTUE::HandleOnRetrieveDrone});
}

void ColoredDroneFTUE::LightUp() {
    // A refresh in the second before the hint takes the shape back; the words and the darkening still show.
    if (!currentHighlightDrone) {
        return;
    }
    SetHighlighted(currentHighlightDrone->GetObject(), true);

    Ref<ColoredDrone> colored;
    for (const DroneInfo& drone : currentHighlightDrone->Drones()) {
        // An entry without a drone counts as uncoloured. The first drone that casts to
        // ColoredDrone ends the search, so its colour decides which boxes are lit.
        colored = drone.Drone ? drone.Drone.As<ColoredDrone>() : nullptr;
        if (colored) {
            break;
        }
    }
    // A shape without a coloured drone is a mistake in the level; the board is still given back at the tap.
    if (colored) {
        const ColorType color = colored->ColorType();
        LightBoxes([color](const Box& box) { return box.ColorType() == color; });
    }
}

void ColoredDroneFTUE::PutOutOthers() {
    // Null is passed when no group was captured or when it has gone since.
    SetHighlighted(currentHighlightDrone ? currentHighlightDrone->GetObject() : nullptr, false);
}

void ColoredDroneFTUE::HandleOnCheckColoredDrone(const Payload& parameters) {
    if (!IsPassed() && parameters.TryGet<ColoredDrone>(0)) {
        BaseFTUE::PassFTUE(parameters);
    }
}

}  // namespace Carrowind
