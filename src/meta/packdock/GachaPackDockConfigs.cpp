/*
 * Hands out one shared, changeable set of pack dock settings by reference.
 */
#include "meta/packdock/GachaPackDockConfigs.h"

#include "engine/base/Static.h"

namespace {

Engine::Static<GachaPackDockConfigs> current;

}  // namespace

GachaPackDockConfigs& GachaPackDockConfigs::Current() {
    return *current;
}
