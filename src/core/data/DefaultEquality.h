#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/object/Value.h"

/// Whether two values count as the same in a variable or a container: by `==`, so handles by identity, but
/// with NaN equal to itself.
template <class T>
bool DefaultEquals(const T& a, const T& b) {
    return a == b;
}

bool DefaultEquals(float a, float b);
bool DefaultEquals(const Engine::Vector3& a, const Engine::Vector3& b);
bool DefaultEquals(const Engine::Color& a, const Engine::Color& b);

template <>
bool DefaultEquals(const Engine::Value& a, const Engine::Value& b);
