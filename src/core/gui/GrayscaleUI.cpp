/*
 * Swaps the materials of a set of graphics for a grey one and back. The first Init, from waking or
 * from SetGrayscale, fixes the set and stores each material at its graphic's index, a pairing that
 * both lists must keep.
 */
#include "core/gui/GrayscaleUI.h"

#include "engine/content/Type.h"
#include "engine/render/Material.h"

using namespace Engine;

void GrayscaleUI::Describe(Type<GrayscaleUI>& type) {
    type.Field("grayscaleMat", &GrayscaleUI::grayscaleMat);
    type.Field("excludeList", &GrayscaleUI::excludeList);
    type.Operation("Init", &GrayscaleUI::Init);
    type.Operation("SetGrayscale", &GrayscaleUI::SetGrayscale);
}

void GrayscaleUI::Init() {
    if (graphics) {
        return;
    }

    graphics = GetComponentsInChildren<Graphic>(Search::IncludeInactive);
    for (const Ref<Graphic> excluded : excludeList) {
        std::erase(*graphics, excluded);
    }
    for (const Ref<Graphic> graphic : *graphics) {
        baseMats.push_back(graphic->GetMaterial().Share());
    }
}

void GrayscaleUI::SetGrayscale(bool shouldBeGrayscale) {
    Init();
    for (size_t i = 0; i < graphics->size(); ++i) {
        // A graphic that is gone is skipped but keeps its slot, so the indexes still match.
        if (const Ref<Graphic> graphic = (*graphics)[i]) {
            graphic->SetMaterial(shouldBeGrayscale ? grayscaleMat : Ref(baseMats[i]));
        }
    }
}
