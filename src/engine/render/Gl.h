#pragma once
// The GL ES 3.0 API, for the renderer's source files only; no public header includes this.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

/// A compiled and linked program with its uniforms looked up by name once.
class Program {
public:
    Program() = default;
    /// Logs and leaves the program invalid if compiling or linking fails.
    Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(Program&& other) noexcept;
    Program& operator=(Program&& other) noexcept;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsValid() const { return _id != 0; }
    GLuint Id() const { return _id; }
    GLint Location(const char* name) const;

    struct Uniform {
        std::string Name;
        GLint Location = -1;
        GLenum Type = 0;
    };
    /// Every active uniform whose name starts with '_': material and global values.
    const std::vector<Uniform>& NamedUniforms() const { return _named; }
    /// Sets a uniform from four floats by its declared type.
    static void Set(const Uniform& uniform, const float* values);

    std::uint32_t GlobalsVersion = 0;

private:
    GLuint _id = 0;
    std::vector<Uniform> _named;
};

}  // namespace engine::gl
