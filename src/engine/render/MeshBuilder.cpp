/*
 * Builds triangle meshes for simple solids and copies meshes into one another. The round shapes
 * describe a profile in the (radius, height) plane and hand it to Lathe, which turns it about Y; a
 * profile runs down the outside of the shape, and that order makes the triangles face outwards.
 * RoundedBox and Plane lay out their own grids of vertices instead. Append bakes a matrix and a
 * tint into the vertices it copies, which lets many placed props share one mesh. Nothing is kept
 * between calls.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Triangles wind so that cross(b - a, c - a) points out of the surface.
namespace {

constexpr float kPi = 3.14159265358979f;

/// A point of a profile turned about Y: distance from the axis, height, and the normal in the
/// (radial, up) plane.
struct ProfilePoint {
    float Radius;
    float Height;
    float NormalRadial;
    float NormalUp;
};

// Makes one row of vertices per profile point and joins neighbouring rows with quads. A row has
// segments + 1 vertices, its last repeating its first: 12 segments over 2 points give 26 vertices.
// A profile that ran up the outer side would turn the winding inwards. Fewer than 3 segments are
// raised to 3, the least that encloses anything.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    segments = std::max(segments, 3);
    Mesh mesh;
    const int columns = segments + 1;
    mesh.Reserve(profile.size() * static_cast<std::size_t>(columns), profile.size() * segments * 6);
    for (const ProfilePoint& point : profile) {
        for (int j = 0; j < columns; ++j) {
            // The remainder brings the last column back to angle 0 exactly, so rounding cannot
            // open a crack at the seam: with 12 segments, j = 12 gives the same angle as j = 0.
            const float angle = 2.0f * kPi * static_cast<float>(j % segments) / static_cast<float>(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            Vertex vertex;
            vertex.Position = {point.Radius * c, point.Height, point.Radius * s};
            vertex.Normal = glm::normalize(glm::vec3(point.NormalRadial * c, point.NormalUp, point.NormalRadial * s));
            mesh.AddVertex(vertex);
        }
    }
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const ProfilePoint& upper = profile[k];
        const ProfilePoint& lower = profile[k + 1];
        // Two profile points at one place only change the normal: a hard edge, no surface between.
        if (upper.Radius == lower.Radius && upper.Height == lower.Height) continue;
        for (int j = 0; j < segments; ++j) {
            const auto a = static_cast<std::uint32_t>(k * columns + j);
            const auto b = a + 1;
            const auto d = static_cast<std::uint32_t>((k + 1) * columns + j);
            const auto c = d + 1;
            // A row on the axis falls on one point, which leaves one of the quad's two triangles
            // without area. At a top pole a and b coincide and just a, c, d is added; at a bottom
            // pole c and d coincide and just a, b, c is.
            if (upper.Radius > 0.0f) mesh.AddTriangle(a, b, c);
            if (lower.Radius > 0.0f) mesh.AddTriangle(a, c, d);
        }
    }
    return mesh;
}

/// Quarter arc from the top pole (angle 0) down to the equator (angle 90), centred at height.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float height, int steps, bool top) {
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = (top ? t : 1.0f + t) * 0.5f * kPi;
        const float s = std::sin(angle);
        const float c = std::cos(angle);
        profile.push_back({radius * s, height + radius * c, s, c});
    }
}

}  // namespace

// Lays a grid on each face of the plain box and pulls its points towards an inner box that is
// smaller by radius on every side. The radius is held to the shortest half side, so size (2, 1, 4)
// allows at most 0.5 and the inner box cannot turn inside out. Faces meet at equal positions but
// do not share vertices.
Mesh MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments) {
    const glm::vec3 half = glm::max(size * 0.5f, glm::vec3(0.0f));
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const glm::vec3 inner = half - radius;

    // Lines across each axis: the flat middle is one cell, each rounded edge `segments` cells, spaced
    // by equal angles. Each face covers half of the quarter arc; its neighbour covers the other half.
    auto lines = [&](float halfSize) {
        std::vector<float> values;
        if (radius <= 0.0f) return std::vector<float>{-halfSize, halfSize};
        const float innerHalf = halfSize - radius;
        for (int i = 0; i <= segments; ++i) {
            const float angle = 0.25f * kPi * (1.0f - static_cast<float>(i) / static_cast<float>(segments));
            // Placing a line at radius * tan(angle) makes the normal there lean by that angle.
            // With half size 1, radius 0.2 and 2 segments the lines lie at -1, -0.883, -0.8, 0.8,
            // 0.883 and 1.
            values.push_back(-innerHalf - radius * std::tan(angle));
        }
        for (int i = segments; i >= 0; --i) {
            const float angle = 0.25f * kPi * (1.0f - static_cast<float>(i) / static_cast<float>(segments));
            values.push_back(innerHalf + radius * std::tan(angle));
        }
        // A side as short as two radii has no flat middle.
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    };

    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            // u and v run across the face so that cross(u, v) points out of it.
            const int uAxis = (axis + (sign > 0 ? 1 : 2)) % 3;
            const int vAxis = (axis + (sign > 0 ? 2 : 1)) % 3;
            const std::vector<float> us = lines(half[uAxis]);
            const std::vector<float> vs = lines(half[vAxis]);
            const auto first = static_cast<std::uint32_t>(mesh.Vertices().size());
            for (float v : vs) {
                for (float u : us) {
                    glm::vec3 point(0.0f);
                    point[axis] = static_cast<float>(sign) * half[axis];
                    point[uAxis] = u;
                    point[vAxis] = v;
                    Vertex vertex;
                    if (radius > 0.0f) {
                        // The nearest point of the inner box is the centre of the rounding. Over
                        // the flat middle it lies radius straight behind the face, so the point
                        // stays where it is; near an edge or corner the point is drawn in until it
                        // is radius away. The two are at least radius apart, so the normalisation
                        // has a length to divide by.
                        const glm::vec3 core = glm::clamp(point, -inner, inner);
                        vertex.Normal = glm::normalize(point - core);
                        vertex.Position = core + vertex.Normal * radius;
                    } else {
                        vertex.Position = point;
                        vertex.Normal = glm::vec3(0.0f);
                        vertex.Normal[axis] = static_cast<float>(sign);
                    }
                    mesh.AddVertex(vertex);
                }
            }
            const auto width = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t row = 0; row + 1 < vs.size(); ++row) {
                for (std::uint32_t column = 0; column + 1 < width; ++column) {
                    const std::uint32_t a = first + row * width + column;
                    mesh.AddTriangle(a, a + 1, a + 1 + width);
                    mesh.AddTriangle(a, a + 1 + width, a + width);
                }
            }
        }
    }
    return mesh;
}

Mesh MeshBuilder::Sphere(float radius, int segments, int rings) {
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // The sine of a float pi is not quite zero. Setting it puts the last row on the axis,
        // where Lathe leaves out the collapsed triangles; Capsule does the same to its last point.
        const float s = i == rings ? 0.0f : std::sin(angle);
        const float c = std::cos(angle);
        profile.push_back({radius * s, radius * c, s, c});
    }
    return Lathe(profile, segments);
}

Mesh MeshBuilder::Capsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(capRings, 1);
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below two
    // radii gives 0 and so a sphere; the two equator rows then coincide and Lathe makes no surface
    // between them.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    AddArc(profile, radius, straight, capRings, true);
    AddArc(profile, radius, -straight, capRings, false);
    profile.back().Radius = 0.0f;
    return Lathe(profile, segments);
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float top = height * 0.5f;
    // Both rims appear twice, once with the cap's normal and once with the side's, so light does
    // not blend round the edge.
    return Lathe({{0.0f, top, 0.0f, 1.0f},
                  {radius, top, 0.0f, 1.0f},
                  {radius, top, 1.0f, 0.0f},
                  {radius, -top, 1.0f, 0.0f},
                  {radius, -top, 0.0f, -1.0f},
                  {0.0f, -top, 0.0f, -1.0f}},
                 segments);
}

Mesh MeshBuilder::Cone(float radius, float height, int segments) {
    const float top = height * 0.5f;
    // Perpendicular to the slope: radius 3 and height 4 fall along (3, -4), and the normal is
    // (0.8, 0.6).
    const glm::vec2 side = glm::normalize(glm::vec2(height, radius));
    return Lathe({{0.0f, top, side.x, side.y},
                  {radius, -top, side.x, side.y},
                  {radius, -top, 0.0f, -1.0f},
                  {0.0f, -top, 0.0f, -1.0f}},
                 segments);
}

Mesh MeshBuilder::Ring(float radius, float tubeRadius, int segments, int tubeSegments) {
    tubeSegments = std::max(tubeSegments, 3);
    std::vector<ProfilePoint> profile;
    // From the top of the tube over the outside, under and back up the inside.
    for (int i = 0; i <= tubeSegments; ++i) {
        // The angle falls from 90 degrees, which goes down the outside as Lathe needs, and the
        // remainder makes the last point equal the first.
        const float angle = 0.5f * kPi - 2.0f * kPi * static_cast<float>(i % tubeSegments) / static_cast<float>(tubeSegments);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        profile.push_back({radius + tubeRadius * c, tubeRadius * s, c, s});
    }
    return Lathe(profile, segments);
}

Mesh MeshBuilder::Plane(float width, float depth, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh mesh;
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            Vertex vertex;
            vertex.Position = {width * (static_cast<float>(x) / static_cast<float>(cellsX) - 0.5f), 0.0f,
                               depth * (static_cast<float>(z) / static_cast<float>(cellsZ) - 0.5f)};
            mesh.AddVertex(vertex);
        }
    }
    const auto row = static_cast<std::uint32_t>(cellsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cellsZ); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cellsX); ++x) {
            const std::uint32_t a = z * row + x;
            // Stepping along z before x makes the cross product point to +Y, so the plane faces
            // up.
            mesh.AddTriangle(a, a + row, a + row + 1);
            mesh.AddTriangle(a, a + row + 1, a + 1);
        }
    }
    return mesh;
}

// Source and target must be two different meshes: target grows while source's triangles are being
// read.
void MeshBuilder::Append(Mesh& target, const Mesh& source, const glm::mat4& matrix, const glm::vec4& color) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A mirroring matrix, such as a scale of (-1, 1, 1), reverses the winding; swapping two
    // corners of each triangle below turns the faces outwards again.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
    const auto base = static_cast<std::uint32_t>(target.Vertices().size());
    target.Reserve(target.Vertices().size() + source.Vertices().size(), target.Indices().size() + source.Indices().size());
    for (const Vertex& vertex : source.Vertices()) {
        Vertex moved;
        moved.Position = glm::vec3(matrix * glm::vec4(vertex.Position, 1.0f));
        const glm::vec3 normal = normalMatrix * vertex.Normal;
        const float length = glm::length(normal);
        moved.Normal = length > 0.0f ? normal / length : vertex.Normal;
        const glm::vec4 tinted = glm::vec4(vertex.Color) * color;
        // Adding 0.5 before the cast rounds to nearest: 255 * 0.3 = 76.5 becomes 77. Clamping
        // first keeps 255.5 the highest value, which still fits a byte.
        moved.Color = glm::u8vec4(glm::clamp(tinted, 0.0f, 255.0f) + 0.5f);
        target.AddVertex(moved);
    }
    const auto& indices = source.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (mirrored) {
            target.AddTriangle(base + indices[i], base + indices[i + 2], base + indices[i + 1]);
        } else {
            target.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
        }
    }
}

}  // namespace engine
