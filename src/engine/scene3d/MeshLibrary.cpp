/*
 * Keeps one mesh or material per text key and builds it on the first request.
 */
#include "engine/scene3d/MeshLibrary.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshLibrary::MeshLibrary() = default;
MeshLibrary::~MeshLibrary() = default;

// A known key returns without calling build, so the key must tell apart whatever build would make
// differently. The returned reference survives later insertions.
const Shared<Mesh>& MeshLibrary::GetMesh(const std::string& key, const std::function<Mesh()>& build) {
    auto it = _meshes.find(key);
    if (it != _meshes.end()) return it->second;
    return _meshes.emplace(key, MakeShared<Mesh>(build())).first->second;
}

const Shared<Material>& MeshLibrary::GetMaterial(const std::string& key, const std::function<Material()>& build) {
    auto it = _materials.find(key);
    if (it != _materials.end()) return it->second;
    return _materials.emplace(key, MakeShared<Material>(build())).first->second;
}

}  // namespace engine
