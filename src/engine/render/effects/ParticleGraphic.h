#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows the ParticleSystem of its object on a canvas. The system adds it by itself.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { SetRaycastTarget(false); }

protected:
    void FillMesh(CanvasMesh& mesh) override;
};

}  // namespace Engine
