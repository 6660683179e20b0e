/*
 * Builds meshes with each generator and checks them as geometry rather than against stored
 * vertices. Two helpers carry most of the work: one proves that a surface has no holes and is
 * wound consistently, the other that its winding agrees with its normals. A table of solids with
 * expected triangle counts runs through both, and later tests reuse them for clamped, flat and
 * merged meshes.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace engine {
namespace {

struct Shape {
    std::string Name;
    std::function<Mesh()> Make;
    std::size_t Triangles;
};

/// Positions welded, then every edge must be used once in each direction: closed and consistently wound.
::testing::AssertionResult IsClosed(const Mesh& mesh) {
    std::map<std::tuple<int, int, int>, int> welded;
    std::vector<int> ids;
    for (const Vertex& vertex : mesh.Vertices()) {
        // Vertices at one position may be stored separately because their normals differ, so edges
        // can only be matched by position. Rounding to 1/10000 of a unit absorbs float noise. A
        // new position gets the next free id, a known one returns the id it already has.
        const glm::ivec3 key(glm::round(vertex.Position * 1e4f));
        ids.push_back(welded.try_emplace({key.x, key.y, key.z}, static_cast<int>(welded.size())).first->second);
    }
    std::map<std::pair<int, int>, int> edges;
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const int a = ids[indices[i + corner]];
            const int b = ids[indices[i + (corner + 1) % 3]];
            if (a == b) return ::testing::AssertionFailure() << "degenerate triangle " << i / 3;
            // Edges are counted with their direction. Triangles (0, 1, 2) and (2, 1, 3) share an
            // edge, used as 1-2 by the first and 2-1 by the second. A hole leaves one direction
            // without its reverse, and a flipped neighbour uses the same direction twice.
            ++edges[{a, b}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) {
            return ::testing::AssertionFailure() << "edge " << edge.first << "-" << edge.second << " used " << count
                                                 << " times, its reverse " << (back == edges.end() ? 0 : back->second);
        }
    }
    return ::testing::AssertionSuccess();
}

/// Every triangle's right-hand normal agrees with its vertex normals.
bool FacesOutward(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = v[indices[i]];
        const Vertex& b = v[indices[i + 1]];
        const Vertex& c = v[indices[i + 2]];
        const glm::vec3 face = glm::cross(b.Position - a.Position, c.Position - a.Position);
        // The cross product's length is twice the triangle's area. For a sliver near zero its
        // direction is only rounding noise, so it is not judged.
        if (glm::length(face) < 1e-9f) continue;
        if (glm::dot(face, a.Normal + b.Normal + c.Normal) <= 0.0f) return false;
    }
    return true;
}

const std::vector<Shape>& Solids() {
    // The counts follow from the segment arguments. A box with n bevel segments has 6 faces of (2n
    // + 1)² quads: 12 triangles for n = 0, 108 for 1 and 300 for 2. The sphere has 12 * (8 - 1) *
    // 2 = 168 and the ring 16 * 6 * 2 = 192. The table stores functions, so each call of Make
    // builds a new mesh.
    static const std::vector<Shape> shapes = {
        {"plain box", [] { return MeshBuilder::RoundedBox({1.0f, 2.0f, 3.0f}, 0.0f); }, 12},
        {"bevelled box", [] { return MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}, 0.1f, 1); }, 108},
        {"rounded box", [] { return MeshBuilder::RoundedBox({2.0f, 1.0f, 1.0f}, 0.2f, 2); }, 300},
        {"sphere", [] { return MeshBuilder::Sphere(0.5f, 12, 8); }, 168},
        {"capsule", [] { return MeshBuilder::Capsule(0.3f, 1.2f, 10, 3); }, 10 * (2 * 3 - 2) * 2 + 20 + 20},
        {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 1.0f, 12); }, 48},
        {"cone", [] { return MeshBuilder::Cone(0.5f, 1.0f, 10); }, 20},
        {"ring", [] { return MeshBuilder::Ring(1.0f, 0.25f, 16, 6); }, 192},
    };
    return shapes;
}

TEST(MeshBuilder, SolidsAreClosedOutwardAndSmall) {
    for (const Shape& shape : Solids()) {
        SCOPED_TRACE(shape.Name);
        const Mesh mesh = shape.Make();
        EXPECT_EQ(mesh.TriangleCount(), shape.Triangles);
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_TRUE(FacesOutward(mesh));
        EXPECT_LT(mesh.Vertices().size(), mesh.Indices().size()) << "vertices are shared";
    }
}

TEST(MeshBuilder, ShapesKeepTheirSize) {
    // Box sizes are full extents centred on the origin, so a width of 1 ends at 0.5, and rounding
    // must not shrink them.
    const Mesh box = MeshBuilder::RoundedBox({1.0f, 2.0f, 3.0f}, 0.25f, 2);
    EXPECT_NEAR(box.GetBounds().Max.x, 0.5f, 1e-5f);
    EXPECT_NEAR(box.GetBounds().Min.y, -1.0f, 1e-5f);
    EXPECT_NEAR(box.GetBounds().Max.z, 1.5f, 1e-5f);
    const Mesh ring = MeshBuilder::Ring(1.0f, 0.25f);
    // The ring lies flat: it reaches 1 + 0.25 along x but only the tube's 0.25 along y.
    EXPECT_NEAR(ring.GetBounds().Max.x, 1.25f, 1e-5f);
    EXPECT_NEAR(ring.GetBounds().Max.y, 0.25f, 1e-5f);
    const Mesh capsule = MeshBuilder::Capsule(0.3f, 1.2f);
    // The height of 1.2 includes the round ends; if it covered only the straight part, the top
    // would be at 0.6 + 0.3 = 0.9.
    EXPECT_NEAR(capsule.GetBounds().Max.y, 0.6f, 1e-5f);
    // A radius larger than the box rounds it as far as it can, no further.
    const Mesh pebble = MeshBuilder::RoundedBox({1.0f, 0.5f, 1.0f}, 5.0f, 2);
    EXPECT_NEAR(pebble.GetBounds().Max.y, 0.25f, 1e-5f);
    EXPECT_TRUE(IsClosed(pebble));
}

TEST(MeshBuilder, PlaneFacesUp) {
    const Mesh plane = MeshBuilder::Plane(4.0f, 2.0f, 2, 1);
    EXPECT_EQ(plane.TriangleCount(), 4u);
    EXPECT_TRUE(FacesOutward(plane));
    EXPECT_FLOAT_EQ(plane.GetBounds().Max.x, 2.0f);
    EXPECT_FLOAT_EQ(plane.GetBounds().Min.z, -1.0f);
}

TEST(MeshBuilder, AppendMovesTintsAndKeepsWindingUnderMirrors) {
    const Mesh box = MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f});
    Mesh merged;
    MeshBuilder::Append(merged, box, glm::translate(glm::mat4(1.0f), {10.0f, 0.0f, 0.0f}), {1.0f, 0.0f, 0.0f, 1.0f});
    // A negative scale mirrors the box and would turn its triangles inside out, so Append has to
    // reverse their order for the checks below to pass. The scaled box spans x from -1 to 1, clear
    // of the first one at 9.5 to 10.5, so welding cannot join the two.
    MeshBuilder::Append(merged, box, glm::scale(glm::mat4(1.0f), {-2.0f, 1.0f, 1.0f}));
    EXPECT_EQ(merged.TriangleCount(), 24u);
    EXPECT_NEAR(merged.GetBounds().Max.x, 10.5f, 1e-5f);
    EXPECT_NEAR(merged.GetBounds().Min.x, -1.0f, 1e-5f);
    EXPECT_EQ(merged.Vertices().front().Color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(merged.Vertices().back().Color, glm::u8vec4(255, 255, 255, 255));
    EXPECT_TRUE(FacesOutward(merged));
    EXPECT_TRUE(IsClosed(merged));
}

}  // namespace
}  // namespace engine
