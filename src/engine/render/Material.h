#pragma once
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The built-in programs. Lit: sky light, sun and shadow. Unlit: flat colour. Ghost: a pale,
/// see-through preview of something not yet built (drawn after opaque things, no shadow).
enum class ShaderKind : std::uint8_t { Lit, Unlit, Ghost };

/// How a surface looks: a palette colour and named values that reach the shader's uniforms of the
/// same name (unknown names are ignored). The lit program reads `_Color`, `_Emission` (rgb, raised
/// by the global `_Night`: warm windows and lamps) and `_Glow` (emission by day and night, 0..1).
class Material {
public:
    explicit Material(const glm::vec4& color = glm::vec4(1.0f), ShaderKind shader = ShaderKind::Lit);

    ShaderKind Shader() const { return _shader; }
    void SetShader(ShaderKind shader);
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { SetColor("_Color", color); }

    void SetFloat(const std::string& name, float value);
    void SetColor(const std::string& name, const glm::vec4& value);
    void SetVector(const std::string& name, const glm::vec4& value);
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    glm::vec4 GetVector(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;

    struct Property {
        std::string Name;
        glm::vec4 Value{0.0f};
        int Components = 4;
    };
    const std::vector<Property>& Properties() const { return _properties; }
    /// A number unique to this material, for sorting draws.
    std::uint64_t Id() const { return _id; }
    /// Changes whenever a property does.
    std::uint32_t Version() const { return _version; }

private:
    void Put(const std::string& name, const glm::vec4& value, int components);

    ShaderKind _shader;
    glm::vec4 _color;
    std::vector<Property> _properties;
    std::uint64_t _id;
    std::uint32_t _version = 1;
};

/// Values every program sees, set by name (`_Night` 0..1, `_Time`); a program without a uniform
/// of that name ignores it.
class GlobalShaderValues {
public:
    void SetGlobalFloat(const std::string& name, float value);
    void SetGlobalVector(const std::string& name, const glm::vec4& value);
    void SetGlobalColor(const std::string& name, const glm::vec4& value) { SetGlobalVector(name, value); }
    float GetGlobalFloat(const std::string& name, float fallback = 0.0f) const;

    const std::vector<Material::Property>& Values() const { return _values; }
    std::uint32_t Version() const { return _version; }

private:
    std::vector<Material::Property> _values;
    std::uint32_t _version = 1;
};

}  // namespace engine
