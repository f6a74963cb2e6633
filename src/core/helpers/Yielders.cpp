/*
 * Hands out shared Wait objects by reference, each made once and then reused.
 */
#include "core/helpers/Yielders.h"

#include <unordered_map>

#include "engine/base/Static.h"

using namespace Engine;

namespace {

Static<std::unordered_map<float, Wait>> _timeInterval;

}  // namespace

const Wait& Yielders::Get(float seconds) {
    // An entry is added only for a new duration. References into an unordered_map survive later
    // insertions, so those handed out stay valid.
    return _timeInterval->try_emplace(seconds, Seconds(seconds)).first->second;
}

const Wait& Yielders::EndOfFrame() {
    static const Wait _endOfFrame = Engine::EndOfFrame();
    return _endOfFrame;
}

const Wait& Yielders::FixedUpdate() {
    static const Wait _fixedUpdate = PhysicsStep();
    return _fixedUpdate;
}
