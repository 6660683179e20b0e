#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

class Mesh;
class Material;

/// Meshes and materials shared by every renderer that asks for the same key, kept for the life of
/// the scene renderer (the toy shapes of a game are a few dozen).
class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    const Shared<Mesh>& GetMesh(const std::string& key, const std::function<Mesh()>& build);
    const Shared<Material>& GetMaterial(const std::string& key, const std::function<Material()>& build);
    std::size_t MeshCount() const { return _meshes.size(); }
    std::size_t MaterialCount() const { return _materials.size(); }

private:
    std::unordered_map<std::string, Shared<Mesh>> _meshes;
    std::unordered_map<std::string, Shared<Material>> _materials;
};

}  // namespace engine
