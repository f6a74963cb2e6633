#pragma once

#include <stdexcept>

#include "engine/content/Type.h"
#include "engine/scene/Component.h"

/// The base of a component of which content may put only one on an object. Its Describe calls
/// `type.Check(&T::CheckIsAlone)`.
template <class T>
class OnePerObject : public Engine::Component {
protected:
    void CheckIsAlone() const {
        if (GetComponents<T>().size() > 1) {
            throw std::invalid_argument("an object can have only one " + Engine::TypeOf<T>().name);
        }
    }
};
