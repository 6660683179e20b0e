/*
 * Holds triangle data on the CPU and mirrors it into GL buffers on demand. Edits touch only the
 * vectors, the bounds and a dirty flag; Bind later creates the GL objects if needed and uploads
 * once, however many edits came before. ReleaseGpu returns the mesh to the state before its first
 * Bind, and both Bind and the release of existing buffers need the GL context to be current.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>

#include <cstddef>
#include <utility>

#include "engine/render/Gl.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    Set(std::move(vertices), std::move(indices));
}

Mesh::~Mesh() { ReleaseGpu(); }

Mesh::Mesh(Mesh&& other) noexcept { *this = std::move(other); }

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    // Must run before the handles below are overwritten, or this mesh's old buffers would leak.
    ReleaseGpu();
    _vertices = std::move(other._vertices);
    _indices = std::move(other._indices);
    _bounds = other._bounds;
    // The handles change owner; the zeros left behind make the source's ReleaseGpu do nothing.
    _vao = std::exchange(other._vao, 0);
    _vbo = std::exchange(other._vbo, 0);
    _ibo = std::exchange(other._ibo, 0);
    _gpuVertexCapacity = std::exchange(other._gpuVertexCapacity, 0);
    _gpuIndexCapacity = std::exchange(other._gpuIndexCapacity, 0);
    _dirty = true;
    other._bounds = Bounds();
    return *this;
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _bounds = Bounds();
    // Bounds start again from empty here, whereas AddVertex can only grow them.
    for (const Vertex& vertex : _vertices) _bounds.Encapsulate(vertex.Position);
    _dirty = true;
}

void Mesh::Clear() { Set({}, {}); }

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    _bounds.Encapsulate(vertex.Position);
    _dirty = true;
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

// Indices are stored as given, so they must refer to vertices that exist by the time the mesh is
// drawn.
void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _indices.insert(_indices.end(), {a, b, c});
    _dirty = true;
}

void Mesh::Reserve(std::size_t vertices, std::size_t indices) {
    _vertices.reserve(vertices);
    _indices.reserve(indices);
}

void Mesh::Tint(const glm::vec4& color) {
    for (Vertex& vertex : _vertices) {
        glm::vec4 tinted = glm::vec4(vertex.Color) * color;
        // Clamping comes first because 255 * 1.5 would not fit a byte; adding 0.5 makes the
        // truncating conversion round to nearest. 255 * 0.5 = 127.5 becomes 128.
        vertex.Color = glm::u8vec4(glm::clamp(tinted, 0.0f, 255.0f) + 0.5f);
    }
    _dirty = true;
}

std::uint32_t Mesh::Bind() const {
    if (_vao == 0) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        // The vertex array must be bound first, since it records the index buffer and the
        // attribute layout set up below.
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, Normal)));
        glEnableVertexAttribArray(2);
        // Normalised, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, Color)));
    } else {
        glBindVertexArray(_vao);
    }
    if (_dirty) {
        // The array buffer binding is not part of the vertex array state, so it is set again here;
        // the index buffer came back with the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        const auto vertexBytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex));
        const auto indexBytes = static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t));
        // Storage is replaced when the data outgrows it or fills less than half. With room for 100
        // vertices, 60 are written into the existing buffer, while 40 or 101 allocate anew.
        if (_vertices.size() > _gpuVertexCapacity || _vertices.size() * 2 < _gpuVertexCapacity) {
            glBufferData(GL_ARRAY_BUFFER, vertexBytes, _vertices.data(), GL_STATIC_DRAW);
            _gpuVertexCapacity = _vertices.size();
        } else if (vertexBytes > 0) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, _vertices.data());
        }
        if (_indices.size() > _gpuIndexCapacity || _indices.size() * 2 < _gpuIndexCapacity) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, _indices.data(), GL_STATIC_DRAW);
            _gpuIndexCapacity = _indices.size();
        } else if (indexBytes > 0) {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, _indices.data());
        }
        _dirty = false;
    }
    return _vao;
}

void Mesh::ReleaseGpu() {
    if (_vao == 0) return;
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    // With the handle at 0 a later Bind builds everything again, and the zero capacities match
    // buffers that hold no storage yet.
    _vao = _vbo = _ibo = 0;
    _gpuVertexCapacity = _gpuIndexCapacity = 0;
}

}  // namespace engine
