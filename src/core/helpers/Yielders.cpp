#include "core/helpers/Yielders.h"

#include <unordered_map>

#include "engine/base/Static.h"

using namespace Engine;

namespace {

Static<std::unordered_map<float, Wait>> timeInterval;

}  // namespace

const Wait& Yielders::Get(float seconds) {
    return timeInterval->try_emplace(seconds, Seconds(seconds)).first->second;
}

const Wait& Yielders::EndOfFrame() {
    static const Wait endOfFrame = Engine::EndOfFrame();
    return endOfFrame;
}

const Wait& Yielders::FixedUpdate() {
    static const Wait fixedUpdate = PhysicsStep();
    return fixedUpdate;
}
