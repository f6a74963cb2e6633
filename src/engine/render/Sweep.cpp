/*
 * Builds meshes from two curves: an outline in x and z, and a profile of insets and heights. The
 * outline makers give each point a normal and an inward step, and the profile makers say how far
 * to go along that step at each height. Sides joins every level to the next, and Cap fills the
 * loop at a single level. Outlines must run anticlockwise, because normals, ear cutting and the
 * winding of the triangles all rest on it.
 */
#include "engine/render/Sweep.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace Engine::Sweep {
namespace {

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
constexpr float samePlace = 1e-5f;

Vector2 AtAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Above zero when the way from a over b to c bends to the left.
float Bend(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// On an anticlockwise loop the right-hand side is the outside: from (0, 0) to (1, 0) it gives (0,
// -1).
Vector2 RightOf(Vector2 from, Vector2 to) {
    return Normalized(Vector2(to.y - from.y, from.x - to.x));
}

void DropRepeats(std::vector<Vector2>& loop) {
    const auto isSame = [](Vector2 a, Vector2 b) { return glm::distance(a, b) < samePlace; };
    loop.erase(std::unique(loop.begin(), loop.end(), isSame), loop.end());
    // The pass above compares neighbours only, so the place where the loop closes needs its own
    // check.
    if (loop.size() > 1 && isSame(loop.front(), loop.back())) {
        loop.pop_back();
    }
}

void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto isApart = [&mesh](uint32_t from, uint32_t to) {
        return glm::distance(mesh.positions[from], mesh.positions[to]) >= samePlace;
    };
    // The two points of a sharp corner, or an inset that reaches the centre, would otherwise leave
    // triangles without area.
    if (isApart(a, b) && isApart(b, c) && isApart(c, a)) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
}

bool IsEar(const std::vector<Vector2>& loop, const std::vector<uint32_t>& left, size_t at) {
    const Vector2& a = loop[left[(at + left.size() - 1) % left.size()]];
    const Vector2& b = loop[left[at]];
    const Vector2& c = loop[left[(at + 1) % left.size()]];
    const auto isInside = [&](uint32_t index) {
        const Vector2& p = loop[index];
        // Points are compared by place, not index, so another point that lies exactly on a corner
        // does not block the ear. One on an edge does.
        return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
    };
    return Bend(a, b, c) > 0 && std::ranges::none_of(left, isInside);
}

/// Anticlockwise triangles that fill a loop, found by cutting off one corner after another.
std::vector<uint32_t> Triangulate(const std::vector<Vector2>& loop) {
    std::vector<uint32_t> left(loop.size());
    std::iota(left.begin(), left.end(), 0U);

    std::vector<uint32_t> triangles;
    // A full round without an ear ends the search, so a loop that crosses itself gives fewer
    // triangles instead of running for ever.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        if (!IsEar(loop, left, at)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {left[(at + left.size() - 1) % left.size()], left[at],
                                           left[(at + 1) % left.size()]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace

Outline RoundedRectangle(Vector2 size, float radius, int steps) {
    const Vector2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // Without a radius, the two points of a corner share one place but carry the normals of its
    // two sides, which keeps the edge sharp. With a radius, `steps` must be at least 1, as it
    // divides.
    steps = radius > 0 ? steps : 1;

    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const Vector2 normal = AtAngle((corner + static_cast<float>(step) / steps) * quarterTurn);
            // The arc's centre lies one radius in from both sides: size (4, 2) and radius 0.5 put
            // the first at (1.5, 0.5), with an arc from (2, 0.5) to (1.5, 1).
            outline.push_back({corners[corner] * (size / 2.0f - radius) + normal * radius, normal, -normal});
        }
    }
    return outline;
}

Outline Circle(float radius, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        const Vector2 normal = AtAngle(4 * quarterTurn * side / sides);
        outline.push_back({normal * radius, normal, -normal});
    }
    return outline;
}

Outline Polygon(std::vector<Vector2> corners) {
    constexpr float gentleBend = 0.8f;  // The cosine of some 37 degrees.
    DropRepeats(corners);
    const size_t count = corners.size();

    float area = 0;
    for (size_t i = 0; i < count; ++i) {
        // Adds up twice the signed area, which is negative for a clockwise loop.
        area += Bend({}, corners[i], corners[(i + 1) % count]);
    }
    if (area < 0) {
        std::ranges::reverse(corners);
    }

    Outline outline;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 before = RightOf(corners[(i + count - 1) % count], corners[i]);
        const Vector2 after = RightOf(corners[i], corners[(i + 1) % count]);
        // Moves both edges in by one unit for each unit of inset: normals (1, 0) and (0, 1) give
        // (-1, -1). The lower limit keeps the step at a needle-sharp corner below some 4.5 units.
        const Vector2 mitre = -(before + after) / std::max(1 + glm::dot(before, after), 0.1f);
        // A regular twelve-sided outline turns by 30 degrees, cosine 0.87, and is smoothed; a
        // hexagon turns by 60, cosine 0.5, and keeps its edges.
        if (glm::dot(before, after) > gentleBend) {
            outline.push_back({corners[i], Normalized(before + after), mitre});
        } else {
            outline.push_back({corners[i], before, mitre});
            outline.push_back({corners[i], after, mitre});
        }
    }
    return outline;
}

Profile RoundedWall(float height, float radius, int steps) {
    if (radius <= 0) {
        return {{0, -height / 2}, {0, height / 2}};
    }

    Profile profile;
    for (const int end : {-1, 1}) {
        for (int step = 0; step <= steps; ++step) {
            // The bottom edge turns from -90 degrees to 0 and the top one from 0 to 90. Height 2
            // and radius 0.5 lead from inset 0.5 at -1 over inset 0 at -0.5 and 0.5 to inset 0.5
            // at 1.
            const Vector2 normal =
                AtAngle((std::min(end, 0) + static_cast<float>(step) / steps) * quarterTurn);
            profile.push_back(
                {radius * (1 - normal.x), end * (height / 2 - radius) + radius * normal.y, normal});
        }
    }
    return profile;
}

Profile Tube(float radius, int sides) {
    Profile profile;
    // The first point is repeated at the end, because Sides closes the outline but not the
    // profile.
    for (int side = 0; side <= sides; ++side) {
        const Vector2 normal = AtAngle(4 * quarterTurn * side / sides);
        profile.push_back({radius * (1 - normal.x), radius * normal.y, normal});
    }
    return profile;
}

MeshData Sides(const Outline& outline, const Profile& profile) {
    MeshData mesh;
    for (const ProfilePoint& level : profile) {
        for (const OutlinePoint& point : outline) {
            const Vector2 place = point.position + point.inward * level.inset;
            const Vector2 outward = point.normal * level.normal.x;
            mesh.positions.emplace_back(place.x, level.height, place.y);
            mesh.normals.emplace_back(outward.x, level.normal.y, outward.y);
        }
    }

    const auto around = static_cast<uint32_t>(outline.size());
    for (uint32_t low = 0; low + around < mesh.positions.size(); ++low) {
        // Wraps round within one level: with 4 points around, 7 is followed by 4, not 8.
        const uint32_t next = low - low % around + (low + 1) % around;
        AddTriangle(mesh, low, low + around, next + around);
        AddTriangle(mesh, low, next + around, next);
    }
    return mesh;
}

MeshData Cap(const Outline& outline, const ProfilePoint& level, bool facesUp) {
    std::vector<Vector2> loop;
    for (const OutlinePoint& point : outline) {
        loop.push_back(point.position + point.inward * level.inset);
    }
    // Sharp corners come as two points, and a corner without area is never an ear.
    DropRepeats(loop);

    MeshData mesh;
    for (const Vector2& place : loop) {
        mesh.positions.emplace_back(place.x, level.height, place.y);
        mesh.normals.push_back(facesUp ? Direction::up : -Direction::up);
    }
    mesh.indices = Triangulate(loop);
    if (facesUp) {
        // Anticlockwise in x and z faces down. Reversing the whole list flips each triangle and
        // keeps its three indices together: 0 1 2 0 2 3 becomes 3 2 0 2 1 0.
        std::ranges::reverse(mesh.indices);
    }
    return mesh;
}

}  // namespace Engine::Sweep
