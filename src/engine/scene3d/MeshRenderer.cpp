/*
 * Turns a shape, its measures and its look into a mesh and a material that equal renderers share
 * through the MeshLibrary. The setters raise one revision number; GetMesh and GetMaterial compare
 * it with the revision of their last fetch and go to the library only when it has moved. The
 * library looks up a text key and runs the build only for a new one. KeyFor and BuildFor must
 * therefore use the same measures and fallbacks, or different shapes would share one mesh.
 */
#include "engine/scene3d/MeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene3d/MeshLibrary.h"

namespace engine {

void MeshRenderer::Describe(ClassBuilder<MeshRenderer>& c) {
    c.Field<&MeshRenderer::_shape>("shape")
        .Field<&MeshRenderer::_size>("size")
        .Field<&MeshRenderer::_cornerRadius>("cornerRadius")
        .Field<&MeshRenderer::_radius>("radius")
        .Field<&MeshRenderer::_height>("height")
        .Field<&MeshRenderer::_tubeRadius>("tubeRadius")
        .Field<&MeshRenderer::_segments>("segments")
        .Field<&MeshRenderer::_rings>("rings")
        .Field<&MeshRenderer::_color>("color")
        .Field<&MeshRenderer::_emission>("emission")
        .Field<&MeshRenderer::_glow>("glow")
        .Field<&MeshRenderer::_surface>("surface")
        .Field<&MeshRenderer::_properties>("properties")
        .Field<&MeshRenderer::_static>("static")
        .Field<&MeshRenderer::_castShadows>("castShadows")
        .Field<&MeshRenderer::_receiveShadows>("receiveShadows")
        .Field<&MeshRenderer::_visible>("visible")
        .Field<&MeshRenderer::_lodSegments>("lodSegments")
        .Field<&MeshRenderer::_lodRings>("lodRings")
        .Field<&MeshRenderer::_lodBelowPixelsPerUnit>("lodBelowPixelsPerUnit");
}

void MeshRenderer::SetShape(MeshShape shape) { Assign(_shape, shape); }
void MeshRenderer::SetColor(const Color& color) { Assign(_color, color); }
void MeshRenderer::SetEmission(const Color& emission) { Assign(_emission, emission); }
void MeshRenderer::SetSurface(SurfaceKind surface) { Assign(_surface, surface); }
void MeshRenderer::SetGlow(float glow) { Assign(_glow, glow); }
// Unlike the Assign setters this counts a change even when the value is the same, so a static
// renderer is merged again after each call.
void MeshRenderer::SetFloat(const std::string& name, float value) {
    _properties.insert_or_assign(name, value);
    Changed();
}
void MeshRenderer::SetVisible(bool visible) { Assign(_visible, visible); }
void MeshRenderer::SetStatic(bool isStatic) { Assign(_static, isStatic); }
void MeshRenderer::SetCastsShadows(bool casts) { Assign(_castShadows, casts); }

// Each value that differs counts its own change, so one call can raise the revision by up to
// three; the getters only test whether it moved.
void MeshRenderer::SetLod(int segments, int rings, float belowPixelsPerUnit) {
    Assign(_lodSegments, segments);
    Assign(_lodRings, rings);
    Assign(_lodBelowPixelsPerUnit, belowPixelsPerUnit);
}

// Needs a coarser count, a positive limit and a known scale. With a limit of 30, 20 pixels per
// unit uses the coarser mesh and exactly 30 does not; the default scale of 0 never does.
bool MeshRenderer::UsesLod(float pixelsPerUnit) const {
    return (_lodSegments > 0 || _lodRings > 0) && _lodBelowPixelsPerUnit > 0.0f && pixelsPerUnit > 0.0f &&
           pixelsPerUnit < _lodBelowPixelsPerUnit;
}

namespace {
// Zero or less takes the shape's fallback and larger counts stop at 64: with a fallback of 12, 0
// gives 12 and 100 gives 64.
int Or(int value, int fallback) { return value > 0 ? std::min(value, 64) : fallback; }
}  // namespace

std::string MeshRenderer::MeshKey() const { return KeyFor(_segments, _rings); }

// The counts go through Or before they are written, so a sphere left at 0 segments and one set to
// 12 get the same key. A default sphere's key begins "Sphere:0.5,12,8:", followed by its colour.
std::string MeshRenderer::KeyFor(int segments, int rings) const {
    // Only the parameters the shape uses, so equal shapes with stray fields still share a mesh.
    std::string params;
    switch (_shape) {
        case MeshShape::RoundedBox:
            params = fmt::format("{},{},{},{},{}", _size.x, _size.y, _size.z, _cornerRadius, Or(segments, 2));
            break;
        case MeshShape::Sphere: params = fmt::format("{},{},{}", _radius, Or(segments, 12), Or(rings, 8)); break;
        case MeshShape::Capsule:
            params = fmt::format("{},{},{},{}", _radius, _height, Or(segments, 12), Or(rings, 3));
            break;
        case MeshShape::Cylinder:
        // Both shapes write the same parameters; the shape name put in front below keeps their
        // keys apart.
        case MeshShape::Cone: params = fmt::format("{},{},{}", _radius, _height, Or(segments, 12)); break;
        case MeshShape::Ring:
            params = fmt::format("{},{},{},{}", _radius, _tubeRadius, Or(segments, 16), Or(rings, 8));
            break;
        // A plane lies in X and Z, so the Y size is left out and does not split the key.
        case MeshShape::Plane: params = fmt::format("{},{},{},{}", _size.x, _size.z, Or(segments, 1), Or(rings, 1)); break;
    }
    return fmt::format("{}:{}:{}", EnumName(_shape), params, _color.ToHex());
}

std::string MeshRenderer::MaterialKey() const {
    // A Lit material leaves its colour out, since the mesh vertices carry it: a red and a blue lit
    // prop share one material. Unlit and Ghost carry the colour in the material, so there it is
    // part of the key.
    std::string key = fmt::format("{}:{}:{}:{}:{}", EnumName(_surface), _emission.ToHex(), _glow, _receiveShadows,
                                  _surface == SurfaceKind::Lit ? std::string() : _color.ToHex());
    // The map keeps insertion order, so the same values set in another order make another key and
    // a second, equal material.
    for (const auto& [name, value] : _properties) key += fmt::format(":{}={}", name, value);
    return key;
}

Mesh MeshRenderer::BuildMesh() const { return BuildFor(_segments, _rings); }
Mesh MeshRenderer::BuildLodMesh() const { return BuildFor(LodSegments(), LodRings()); }

// The fallback counts here repeat those in KeyFor; change both together.
Mesh MeshRenderer::BuildFor(int segments, int rings) const {
    Mesh mesh;
    switch (_shape) {
        case MeshShape::RoundedBox: mesh = MeshBuilder::RoundedBox(_size, _cornerRadius, Or(segments, 2)); break;
        case MeshShape::Sphere: mesh = MeshBuilder::Sphere(_radius, Or(segments, 12), Or(rings, 8)); break;
        case MeshShape::Capsule: mesh = MeshBuilder::Capsule(_radius, _height, Or(segments, 12), Or(rings, 3)); break;
        case MeshShape::Cylinder: mesh = MeshBuilder::Cylinder(_radius, _height, Or(segments, 12)); break;
        case MeshShape::Cone: mesh = MeshBuilder::Cone(_radius, _height, Or(segments, 12)); break;
        case MeshShape::Ring: mesh = MeshBuilder::Ring(_radius, _tubeRadius, Or(segments, 16), Or(rings, 8)); break;
        case MeshShape::Plane: mesh = MeshBuilder::Plane(_size.x, _size.z, Or(segments, 1), Or(rings, 1)); break;
    }
    // The colour lives in the vertices, so that one white material serves every lit prop and static
    // props of all colours merge into one batch.
    if (_surface == SurfaceKind::Lit) mesh.Tint({_color.R, _color.G, _color.B, _color.A});
    return mesh;
}

Material MeshRenderer::BuildMaterial() const {
    ShaderKind kind = _surface == SurfaceKind::Unlit   ? ShaderKind::Unlit
                      : _surface == SurfaceKind::Ghost ? ShaderKind::Ghost
                                                       : ShaderKind::Lit;
    // White for Lit, because the colour is already in the vertices and would otherwise be applied
    // twice.
    glm::vec4 color = _surface == SurfaceKind::Lit ? glm::vec4(1.0f) : glm::vec4(_color.R, _color.G, _color.B, _color.A);
    Material material(color, kind);
    material.SetColor("_Emission", {_emission.R, _emission.G, _emission.B, 1.0f});
    material.SetFloat("_Glow", _glow);
    material.SetFloat("_ReceiveShadows", _receiveShadows ? 1.0f : 0.0f);
    // The named values are set after the built-in ones above.
    for (const auto& [name, value] : _properties) material.SetFloat(name, value);
    return material;
}

// Keeps the fine and the coarse mesh in separate caches, so zooming back and forth over the limit
// fetches neither again. The revision starts at 1 and the cached ones at 0, which makes the first
// call fetch.
const Shared<Mesh>& MeshRenderer::GetMesh(MeshLibrary& library, float pixelsPerUnit) const {
    if (UsesLod(pixelsPerUnit)) {
        if (_lodRevision != _revision || !_lodMesh) {
            // A count that has no coarser value falls back to the fine one: with only lodSegments
            // set, the rings stay as they are.
            _lodMesh = library.GetMesh(KeyFor(LodSegments(), LodRings()), [this] { return BuildLodMesh(); });
            _lodRevision = _revision;
        }
        return _lodMesh;
    }
    if (_meshRevision != _revision || !_mesh) {
        _mesh = library.GetMesh(MeshKey(), [this] { return BuildMesh(); });
        _meshRevision = _revision;
    }
    return _mesh;
}

const Shared<Material>& MeshRenderer::GetMaterial(MeshLibrary& library) const {
    // The revision is shared with the mesh, so a change of shape alone also comes here; the key is
    // then the same and the library hands back the same material.
    if (_materialRevision != _revision || !_material) {
        _material = library.GetMaterial(MaterialKey(), [this] { return BuildMaterial(); });
        _materialRevision = _revision;
    }
    return _material;
}

}  // namespace engine
