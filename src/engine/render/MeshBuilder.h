#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace engine {

/// Makes the toy shapes the world is built from, centred on the origin, with few triangles and
/// shared vertices. Segments count around a full circle (or a quarter for box corners).
class MeshBuilder {
public:
    /// A box of the given full size whose edges and corners are rounded by radius; segments=1
    /// bevels them; radius 0 gives a plain 12-triangle box.
    static Mesh RoundedBox(const glm::vec3& size, float radius = 0.0f, int segments = 2);
    static Mesh Sphere(float radius, int segments = 12, int rings = 8);
    /// Along Y: total height including both caps.
    static Mesh Capsule(float radius, float height, int segments = 12, int capRings = 3);
    /// Along Y, centred; capped top and bottom.
    static Mesh Cylinder(float radius, float height, int segments = 12);
    /// Along Y, base at -height/2, tip at +height/2.
    static Mesh Cone(float radius, float height, int segments = 12);
    /// A torus lying in the XZ plane: ring radius to the tube's centre, tube radius.
    static Mesh Ring(float radius, float tubeRadius, int segments = 16, int tubeSegments = 8);
    /// A flat quad in the XZ plane facing up, divided into cells.
    static Mesh Plane(float width, float depth, int cellsX = 1, int cellsZ = 1);

    /// Appends source's triangles to target, transformed by matrix and tinted by colour, so that
    /// things that never move share one mesh and one draw call.
    static void Append(Mesh& target, const Mesh& source, const glm::mat4& matrix,
                       const glm::vec4& color = glm::vec4(1.0f));
};

}  // namespace engine
