#include <gtest/gtest.h>

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "presentation/PresentationGame.h"
#include "support/LogWatch.h"

using namespace Engine;

namespace {

/// The components of the kit, by their names in content.
std::vector<std::string> KitComponents() {
    TypeRegistry kit;
    Presentation::RegisterTypes(kit);
    std::vector<std::string> names;
    for (const TypeInfo* type : kit.All()) {
        if (type->create && type->IsOrDerivesFrom("Component")) {
            names.push_back(type->name);
        }
    }
    return names;
}

}  // namespace

// Each component is placed as an author would first try it, with nothing set, on a canvas and on a plain
// object. What it cannot do without its references may be told once, as a missing reference, but nothing else
// may go wrong, and the game plays on.
TEST(PlacingTest, EveryComponentOfTheKitCanBePlacedFromContentWithNothingSet) {
    const std::vector<std::string> components = KitComponents();
    ASSERT_GE(components.size(), 40u) << "the kit is bigger than that";

    for (const std::string& component : components) {
        SCOPED_TRACE(component);
        PresentationGame game;
        const auto canvas = game.Spawn("{name: Canvas, rect: {}, components: [Canvas, GraphicRaycaster]}");
        game.Spawn(fmt::format("{{name: Placed, rect: {{}}, components: [{}]}}", component))
            ->SetParent(canvas);
        game.Spawn(fmt::format("{{name: Plain, components: [{}]}}", component));
        game.Press({100, 100});
        game.MoveTo({160, 130}, 4);
        game.Release();
        game.Step(120);

        const std::vector<std::string> errors = LogWatch::TakeErrors();
        EXPECT_LE(errors.size(), 2u) << "told once for each of the two, not on every frame";
        for (const std::string& error : errors) {
            EXPECT_NE(error.find("is empty, or its object was destroyed"), std::string::npos) << error;
        }
    }
}
