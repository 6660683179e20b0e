/*
 * Stores named shader values as small lists in which a name occurs once, for single materials and
 * for the globals. Each write goes through PutValue and then raises a version counter, so a reader
 * can compare versions to notice changes. Floats and vectors share one storage form, a vec4 with a
 * component count.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {

// Counts up from 1, so 0 is never handed out.
std::uint64_t NextMaterialId() {
    static std::uint64_t next = 0;
    return ++next;
}

void PutValue(std::vector<Material::Property>& values, const std::string& name, const glm::vec4& value,
              int components) {
    // A known name is overwritten in place, keeping its position in the list; its component count
    // follows the latest write.
    for (Material::Property& property : values) {
        if (property.Name != name) continue;
        property.Value = value;
        property.Components = components;
        return;
    }
    values.push_back({name, value, components});
}

const Material::Property* Find(const std::vector<Material::Property>& values, const std::string& name) {
    for (const Material::Property& property : values) {
        if (property.Name == name) return &property;
    }
    return nullptr;
}

}  // namespace

// Putting the colour into the list as well lets it travel like any other property; the write takes
// a new material to version 2.
Material::Material(const glm::vec4& color, ShaderKind shader) : _shader(shader), _color(color), _id(NextMaterialId()) {
    Put("_Color", color, 4);
}

void Material::SetShader(ShaderKind shader) {
    _shader = shader;
    // Raised even when the kind stays the same.
    ++_version;
}

void Material::SetFloat(const std::string& name, float value) { Put(name, glm::vec4(value, 0.0f, 0.0f, 0.0f), 1); }
void Material::SetColor(const std::string& name, const glm::vec4& value) { Put(name, value, 4); }
void Material::SetVector(const std::string& name, const glm::vec4& value) { Put(name, value, 4); }

float Material::GetFloat(const std::string& name, float fallback) const {
    const Property* property = Find(_properties, name);
    // For a value stored as a vector this yields its first component.
    return property ? property->Value.x : fallback;
}

glm::vec4 Material::GetVector(const std::string& name, const glm::vec4& fallback) const {
    const Property* property = Find(_properties, name);
    return property ? property->Value : fallback;
}

void Material::Put(const std::string& name, const glm::vec4& value, int components) {
    // Keeps the cached colour equal to the property whichever setter was used; without it Color()
    // would return an outdated value.
    if (name == "_Color") _color = value;
    PutValue(_properties, name, value, components);
    ++_version;
}

void GlobalShaderValues::SetGlobalFloat(const std::string& name, float value) {
    PutValue(_values, name, glm::vec4(value, 0.0f, 0.0f, 0.0f), 1);
    ++_version;
}

void GlobalShaderValues::SetGlobalVector(const std::string& name, const glm::vec4& value) {
    PutValue(_values, name, value, 4);
    ++_version;
}

float GlobalShaderValues::GetGlobalFloat(const std::string& name, float fallback) const {
    const Material::Property* property = Find(_values, name);
    return property ? property->Value.x : fallback;
}

}  // namespace engine
