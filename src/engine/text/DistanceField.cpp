/*
 * Turns closed outlines into a grid of bytes that tell how far each texel's centre is from the
 * edge and on which side. `MakeDistanceField` cuts the contours into short segments and sizes the
 * grid around them. It then measures distances and sides separately: segments that form the
 * visible edge lower a shared buffer of squared distances, while a running winding number along
 * each row gives the sign. Coordinates are in texels throughout.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

struct Segment {
    /// Where it crosses the level line at `y`, if it does.
    std::optional<float> CrossingAt(float y) const {
        // An end exactly at `y` counts as below it, so a corner that two segments share is not
        // crossed twice. A level segment never crosses, which also keeps the division from being
        // by zero.
        if ((from.y <= y) == (to.y <= y)) {
            return std::nullopt;
        }
        return from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x);
    }

    int Winding() const { return to.y > from.y ? 1 : -1; }

    Vector2 from;
    Vector2 to;
};

/// Long lines are cut up, so that the part of one that another contour covers can be left out.
std::vector<Segment> CutUp(const std::vector<Contour>& contours) {
    constexpr float longest = 4;

    std::vector<Segment> segments;
    for (const Contour& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vector2& from = contour[i];
            const Vector2& to = contour[(i + 1) % contour.size()];
            // A line of length 10 gives 3 pieces. Two equal points give none, so a repeated point
            // adds no segment without a direction.
            const int pieces = static_cast<int>(std::ceil(glm::distance(from, to) / longest));
            Vector2 start = from;
            for (int piece = 1; piece <= pieces; ++piece) {
                const float share = static_cast<float>(piece) / static_cast<float>(pieces);
                // The last piece takes `to` itself, not a rounded sum, so that neighbouring
                // segments meet exactly and the crossings of a closed contour still cancel out.
                const Vector2 end = piece == pieces ? to : from + (to - from) * share;
                segments.push_back({start, end});
                start = end;
            }
        }
    }
    return segments;
}

bool IsInside(const std::vector<Segment>& segments, Vector2 point) {
    int winding = 0;
    for (const Segment& segment : segments) {
        const std::optional<float> x = segment.CrossingAt(point.y);
        // Only crossings to the left of the point count, upward ones as 1 and downward ones as -1.
        winding += x && *x < point.x ? segment.Winding() : 0;
    }
    return winding != 0;
}

/// Whether it runs through the shape's inside, where it is no edge.
bool IsBuried(const std::vector<Segment>& segments, const Segment& segment) {
    // Probes 0.02 texels to both sides, near each end. All four points must be inside, so a
    // segment that is only partly covered stays an edge.
    const Vector2 along = Normalized(segment.to - segment.from);
    const Vector2 aside = Vector2(-along.y, along.x) * 0.02f;
    return std::ranges::all_of(std::array{0.1f, 0.9f}, [&](float share) {
        const Vector2 point = glm::mix(segment.from, segment.to, share);
        return IsInside(segments, point + aside) && IsInside(segments, point - aside);
    });
}

DistanceField FieldAround(const std::vector<Segment>& segments, int spread) {
    // Needs at least one segment. Looking at `from` alone is enough, since in a closed contour
    // each end is also the start of a segment.
    Vector2 min = segments.front().from;
    Vector2 max = min;
    for (const Segment& segment : segments) {
        min = glm::min(min, segment.from);
        max = glm::max(max, segment.from);
    }

    DistanceField field;
    field.origin = Vector2Int(glm::floor(min)) - spread;
    // With x from 3.4 to 10.2 and a spread of 14, the origin is 3 - 14 = -11 and the width 11 + 14
    // + 11 = 36.
    field.size = Vector2Int(glm::ceil(max)) + spread - field.origin;
    field.values.resize(static_cast<size_t>(field.size.x) * field.size.y);
    return field;
}

/// Lowers the squared distances of the texels within reach of the segment.
void Approach(const DistanceField& field, const Segment& segment, int spread, std::vector<float>& nearest) {
    // The half texel makes whole values of `x` and `y` below stand for texel centres.
    const Vector2 from = segment.from - Vector2(field.origin) - 0.5f;
    const Vector2 step = segment.to - segment.from;
    const float perLength = 1 / std::max(SquaredLength(step), 1e-12f);
    const Vector2Int first = glm::max(Vector2Int(glm::min(from, from + step)) - spread, 0);
    // Texels outside this box are farther away than `spread`, and the buffer already holds that
    // limit for them.
    const Vector2Int last = glm::min(Vector2Int(glm::max(from, from + step)) + spread, field.size - 1);

    for (int y = first.y; y <= last.y; ++y) {
        float* row = &nearest[static_cast<size_t>(y) * field.size.x];
        const float dy = static_cast<float>(y) - from.y;
        for (int x = first.x; x <= last.x; ++x) {
            const float dx = static_cast<float>(x) - from.x;
            // The nearest point of the segment, as a share of its length: 0 is its start, 1 its
            // end.
            const float share = std::min(std::max((dx * step.x + dy * step.y) * perLength, 0.0f), 1.0f);
            const float awayX = dx - step.x * share;
            const float awayY = dy - step.y * share;
            row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
        }
    }
}

/// How the winding number changes on the way into each texel of a row.
std::vector<int> WindingSteps(const DistanceField& field, const std::vector<Segment>& segments, int row) {
    std::vector<int> steps(field.size.x);
    for (const Segment& segment : segments) {
        if (const auto x = segment.CrossingAt(static_cast<float>(field.origin.y + row) + 0.5f)) {
            // A crossing at 2.3 takes effect from texel 2, whose centre is at 2.5, and one at 2.7
            // from texel 3. The margin around the shape keeps the index within the row.
            steps[std::lround(*x - static_cast<float>(field.origin.x))] += segment.Winding();
        }
    }
    return steps;
}

}  // namespace

DistanceField MakeDistanceField(const std::vector<Contour>& contours, int spread) {
    const std::vector<Segment> segments = CutUp(contours);
    if (segments.empty()) {
        return {};
    }

    DistanceField field = FieldAround(segments, spread);
    // Starting at the square of the spread caps every distance, so far texels come out as exactly
    // 0 or 255.
    std::vector<float> nearest(field.values.size(), static_cast<float>(spread * spread));
    for (const Segment& segment : segments) {
        // Buried segments are left out of the distances only. `WindingSteps` still gets them all,
        // because the sign needs whole contours.
        if (!IsBuried(segments, segment)) {
            Approach(field, segment, spread, nearest);
        }
    }

    size_t texel = 0;
    for (int row = 0; row < field.size.y; ++row) {
        int winding = 0;
        for (const int step : WindingSteps(field, segments, row)) {
            winding += step;
            const float distance = std::sqrt(nearest[texel]) / static_cast<float>(spread);
            // The extra half rounds, as the cast cuts off: full distance inside gives 255.5 and so
            // 255, outside 0.5 and so 0. At 7 of 14 texels inside it is 191.
            field.values[texel++] =
                static_cast<uint8_t>(128 + 127.5f * (winding != 0 ? distance : -distance));
        }
    }
    return field;
}

}  // namespace Engine
