/*
 * Compares floats so that NaN matches NaN, and builds the vector and colour comparisons on that,
 * component by component; a Value is compared by its own Equals.
 */
#include "core/data/DefaultEquality.h"

#include <cmath>

using namespace Engine;

bool DefaultEquals(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool DefaultEquals(const Vector3& a, const Vector3& b) {
    return DefaultEquals(a.x, b.x) && DefaultEquals(a.y, b.y) && DefaultEquals(a.z, b.z);
}

bool DefaultEquals(const Color& a, const Color& b) {
    return DefaultEquals(a.r, b.r) && DefaultEquals(a.g, b.g) && DefaultEquals(a.b, b.b) &&
           DefaultEquals(a.a, b.a);
}

template <>
bool DefaultEquals(const Value& a, const Value& b) {
    return a.Equals(b);
}
