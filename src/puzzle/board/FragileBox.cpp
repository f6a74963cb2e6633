/*
 * Passes a colour on to the base box and then dresses the decal to match, leaving the decal alone
 * when no look is given.
 */
#include "puzzle/board/FragileBox.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace Carrowind {

void FragileBox::Describe(Type<FragileBox>& type) {
    type.Base<Box>();
    type.Field("decal", &FragileBox::decal);
}

void FragileBox::SetColor(Ref<GoalSO> goalSO) {
    Box::SetColor(goalSO);
    if (goalSO) {
        decal->SetSharedMaterial(goalSO->FragileDecal());
    }
}

}  // namespace Carrowind
