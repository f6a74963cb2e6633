#pragma once

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

namespace Carrowind {

/// Reports a level's start, its cleared stages and its end from the level's codes on the bus, each at the end
/// of its frame. The level controller reports the same itself, so a scene that holds one of these as well
/// sends every level event twice.
class LevelEventLogger : public Engine::Component {
protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    enum class Report { Started, Step, Completed, Failed };

    void HandleLevelStarted();
    void HandleLevelEnded(const Engine::Payload& parameters);
    void HandleStageChanged();

    Engine::Routine ReportAtEndOfFrame(Report report);
};

}  // namespace Carrowind
