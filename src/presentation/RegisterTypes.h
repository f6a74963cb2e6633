#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Presentation {

/// Adds the components and assets of the presentation kit: state machines, animations, widgets, tweens,
/// motion and views.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Presentation
