#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

/// One corner of a triangle: 28 bytes, since the vertex stage is what a software driver pays for.
struct Vertex {
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    /// Multiplied with the material colour; white keeps the material's. Merged meshes carry the
    /// colour of each part here.
    glm::u8vec4 Color{255, 255, 255, 255};
};

/// Indexed triangles in CPU memory, uploaded to the GPU the first time they are drawn after a change.
/// GPU buffers belong to the GL context current when drawn: free meshes before the window.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    bool IsEmpty() const { return _indices.empty(); }
    const Bounds& GetBounds() const { return _bounds; }

    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    void Clear();
    /// Adds a vertex and returns its index, for builders.
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Reserve(std::size_t vertices, std::size_t indices);
    /// Every vertex colour multiplied by the colour (for tinting a generated shape).
    void Tint(const glm::vec4& color);

    /// Renderer plumbing: uploads if changed and returns the vertex array object.
    std::uint32_t Bind() const;

private:
    void ReleaseGpu();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    mutable std::uint32_t _vao = 0;
    mutable std::uint32_t _vbo = 0;
    mutable std::uint32_t _ibo = 0;
    mutable std::size_t _gpuVertexCapacity = 0;
    mutable std::size_t _gpuIndexCapacity = 0;
    mutable bool _dirty = true;
};

}  // namespace engine
