#include "engine/scene3d/BlobShadow.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

void BlobShadow::Describe(ClassBuilder<BlobShadow>& c) {
    c.Field<&BlobShadow::Radius>("radius").Field<&BlobShadow::Opacity>("opacity").Field<&BlobShadow::Ground>("ground");
}

Mesh BlobShadow::BuildDisc() {
    constexpr int kSegments = 12;
    // Dark to half way, then a fade to nothing at the rim: a soft edge from two rings.
    constexpr float kInner = 0.5f;
    constexpr std::uint8_t kInnerAlpha = 220;
    Mesh mesh;
    Vertex centre;
    centre.Color = {255, 255, 255, 255};
    const std::uint32_t middle = mesh.AddVertex(centre);
    for (int i = 0; i < kSegments; ++i) {
        const float angle = glm::radians(360.0f) * static_cast<float>(i) / static_cast<float>(kSegments);
        const glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
        Vertex inner;
        inner.Position = direction * kInner;
        inner.Color = {255, 255, 255, kInnerAlpha};
        mesh.AddVertex(inner);
        Vertex outer;
        outer.Position = direction;
        outer.Color = {255, 255, 255, 0};
        mesh.AddVertex(outer);
    }
    // Vertex 1 + 2i is the inner ring at step i, 2 + 2i the outer. Triangles run against the angle so
    // that they face up.
    for (int i = 0; i < kSegments; ++i) {
        const auto inner = static_cast<std::uint32_t>(1 + 2 * i);
        const auto next = static_cast<std::uint32_t>(1 + 2 * ((i + 1) % kSegments));
        mesh.AddTriangle(middle, next, inner);
        mesh.AddTriangle(inner, next, next + 1);
        mesh.AddTriangle(inner, next + 1, inner + 1);
    }
    return mesh;
}

}  // namespace engine
