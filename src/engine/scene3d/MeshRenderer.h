#pragma once
#include <glm/vec3.hpp>
#include <tsl/ordered_map.h>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;
class Material;
class MeshLibrary;

ENGINE_ENUM(MeshShape, int, RoundedBox, Sphere, Capsule, Cylinder, Cone, Ring, Plane)
ENGINE_ENUM(SurfaceKind, int, Lit, Unlit, Ghost)

/// Draws one toy shape made from its parameters, in a palette colour, at its object's place. Equal
/// shapes share one mesh; a static renderer is merged with the world around it and is re-merged only
/// when its Transform changes. Parameters that a shape does not use are ignored; 0 segments or rings
/// take the shape's own default. With `lodSegments` or `lodRings` and `lodBelowPixelsPerUnit` set, a
/// coarser mesh of those counts is drawn while the camera shows fewer pixels than that per world
/// unit (zoomed out), where the finer one's extra triangles would not be seen.
class MeshRenderer : public Component {
    ENGINE_CLASS(MeshRenderer, Component)
public:
    static void Describe(ClassBuilder<MeshRenderer>& c);

    MeshShape Shape() const { return _shape; }
    void SetShape(MeshShape shape);
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    const Color& Emission() const { return _emission; }
    void SetEmission(const Color& emission);
    SurfaceKind Surface() const { return _surface; }
    void SetSurface(SurfaceKind surface);
    float Glow() const { return _glow; }
    void SetGlow(float glow);
    void SetFloat(const std::string& name, float value);
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic);
    bool CastsShadows() const { return _castShadows; }
    void SetCastsShadows(bool casts);
    /// Whether the coarser mesh stands in at this many screen pixels per world unit.
    bool UsesLod(float pixelsPerUnit) const;
    void SetLod(int segments, int rings, float belowPixelsPerUnit);

    /// The text that names the mesh in the library: shape, parameters and colour.
    std::string MeshKey() const;
    /// The text that names the material: surface and its named values.
    std::string MaterialKey() const;
    /// Counts changes of what is drawn (shape, colour, material, flags), so the scene renderer
    /// knows when to fetch the mesh again or re-merge a static one.
    unsigned Revision() const { return _revision; }

    /// The shared mesh and material, fetched from the library when the revision changed. Given the
    /// camera's pixels per world unit, the mesh is the coarser one where UsesLod says so.
    const Shared<Mesh>& GetMesh(MeshLibrary& library, float pixelsPerUnit = 0.0f) const;
    const Shared<Material>& GetMaterial(MeshLibrary& library) const;

    /// Builds the mesh these parameters describe, tinted by the colour.
    Mesh BuildMesh() const;
    /// The same with the coarser counts.
    Mesh BuildLodMesh() const;
    /// Makes the material these values describe.
    Material BuildMaterial() const;

private:
    std::string KeyFor(int segments, int rings) const;
    Mesh BuildFor(int segments, int rings) const;
    int LodSegments() const { return _lodSegments > 0 ? _lodSegments : _segments; }
    int LodRings() const { return _lodRings > 0 ? _lodRings : _rings; }
    void Changed() { ++_revision; }
    /// Sets a look field and counts a change only when the value differs.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }

    MeshShape _shape = MeshShape::RoundedBox;
    glm::vec3 _size{1.0f};
    float _cornerRadius = 0.0f;
    float _radius = 0.5f;
    float _height = 1.0f;
    float _tubeRadius = 0.15f;
    int _segments = 0;
    int _rings = 0;
    Color _color;
    Color _emission{0, 0, 0, 1};
    float _glow = 0.0f;
    SurfaceKind _surface = SurfaceKind::Lit;
    tsl::ordered_map<std::string, float> _properties;
    bool _static = false;
    bool _castShadows = true;
    bool _receiveShadows = true;
    bool _visible = true;
    int _lodSegments = 0;
    int _lodRings = 0;
    float _lodBelowPixelsPerUnit = 0.0f;

    unsigned _revision = 1;
    mutable unsigned _meshRevision = 0;
    mutable unsigned _materialRevision = 0;
    mutable Shared<Mesh> _mesh;
    mutable unsigned _lodRevision = 0;
    mutable Shared<Mesh> _lodMesh;
    mutable Shared<Material> _material;
};

}  // namespace engine
