#pragma once

#include "puzzle/board/Box.h"
#include "puzzle/level/PrefabPooling.h"

namespace Carrowind {

/// Keeps the level's boxes for reuse, one pool for each kind: `BoxPooling::Instance()->Get(BoxType::NORMAL)`.
/// A box that comes back has nothing pending, and sits hidden at scale zero under the container.
class BoxPooling : public PrefabPooling<BoxPooling, BoxType, Box> {
public:
    static void Describe(Engine::Type<BoxPooling>& type);
    static BoxType KeyOf(const Box& box) { return box.BoxType(); }

    Pools& BoxPoolings() { return Poolings(); }

    void BeforeParking(Engine::Ref<Box> box) { box->ClearForPool(); }
};

}  // namespace Carrowind
