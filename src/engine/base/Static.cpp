/*
 * Keeps a stack of the statics that hold a value: creation pushes an entry with its reset
 * function, and ResetStatics empties the stack from the top.
 */
#include "engine/base/Static.h"

#include <vector>

namespace Engine {
namespace {

struct LiveStatic {
    void* variable;
    void (*reset)(void*);
};

constinit std::vector<LiveStatic> liveStatics;

}  // namespace

void Detail::ResetWithApplication(void* variable, void (*reset)(void*)) {
    liveStatics.push_back({variable, reset});
}

void ResetStatics() {
    while (!liveStatics.empty()) {
        const LiveStatic last = liveStatics.back();
        // Removed before the call, since a destructor may create a static again and push a new
        // entry, which the loop then resets too.
        liveStatics.pop_back();
        last.reset(last.variable);
    }
}

}  // namespace Engine
