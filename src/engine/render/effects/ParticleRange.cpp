/*
 * Reads a range from content, as a map, a pair or a single number, and draws values between its
 * bounds.
 */
#include "engine/render/effects/ParticleRange.h"

#include "engine/base/Random.h"
#include "engine/content/Type.h"

namespace Engine {
namespace {

DataNode NameBounds(const DataNode& node) {
    if (node.IsMap()) {
        return node;
    }
    if (!node.IsScalar() && node.Items().size() != 2) {
        throw DataError(node, "expected a number or [min, max]");
    }

    DataNode fields = DataNode::Map(node.GetPlace());
    // A plain 3 makes both bounds 3, while [1, 5] gives a min of 1 and a max of 5.
    fields.Add("min", node.IsScalar() ? node : node.Items()[0]);
    fields.Add("max", node.IsScalar() ? node : node.Items()[1]);
    return fields;
}

}  // namespace

void ParticleRange::Describe(Type<ParticleRange>& type) {
    type.Shorthand(&NameBounds);
    type.Field("min", &ParticleRange::min);
    type.Field("max", &ParticleRange::max);
}

float ParticleRange::Draw(RandomSource& random) const {
    return random.Range(min, max);
}

}  // namespace Engine
