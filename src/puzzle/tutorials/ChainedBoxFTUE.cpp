/*
 * Lights the boxes that still carry chains and passes the lesson on the OnUnlock event, to which
 * it listens from OnWake to OnDestroy.
 */
#include "puzzle/tutorials/ChainedBoxFTUE.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {

void ChainedBoxFTUE::Describe(Type<ChainedBoxFTUE>& type) {
    type.Base<BoardHintFTUE>();
}

void ChainedBoxFTUE::OnWake() {
    BoardHintFTUE::OnWake();
    if (IsSetUp()) {
        GameEventHandler::AddActionEvent(BoxEventCode::OnUnlock, {this, &ChainedBoxFTUE::PassFTUE});
    }
}

void ChainedBoxFTUE::OnDestroy() {
    BoardHintFTUE::OnDestroy();
    if (IsSetUp()) {
        GameEventHandler::RemoveActionEvent(BoxEventCode::OnUnlock, {this, &ChainedBoxFTUE::PassFTUE});
    }
}

void ChainedBoxFTUE::LightUp() {
    // A box with a ChainLayer of 1 or 2 is lit, one with 0 stays dark.
    LightBoxes([](const Box& box) { return box.ChainLayer() > 0; });
}

}  // namespace Carrowind
