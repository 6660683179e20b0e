/*
 * Compiles and links shader pairs into a move-only owner of one GL program. Construction goes
 * through Compile twice, then links, and stores the id only once linking has succeeded, so a
 * failure at any stage leaves an invalid program with id 0 and a log entry. The uniform table is
 * filled once after linking, and Set later uses it to pick the GL call that fits each type.
 */
#include "engine/render/Gl.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::gl {

namespace {

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // The null length array tells GL that the text ends at its terminating zero.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error("[Render] Shader '{}' ({}) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

Program::Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this check, so errors in either one are logged in a single
    // run.
    if (vertex == 0 || fragment == 0) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at link time, so they are bound before it. They must match the
    // attribute slots 0, 1 and 2 that Mesh::Bind sets up.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aNormal");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion here and goes away with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("[Render] Shader '{}' does not link: {}", name, log);
        glDeleteProgram(program);
        return;
    }
    _id = program;

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof uniformName, nullptr, &size, &type, uniformName);
        if (uniformName[0] != '_') continue;
        _named.push_back({uniformName, glGetUniformLocation(program, uniformName), type});
    }
}

Program::~Program() {
    if (_id) glDeleteProgram(_id);
}

// The member defaults have already set the id to 0, so the assignment finds nothing to delete.
Program::Program(Program&& other) noexcept { *this = std::move(other); }

Program& Program::operator=(Program&& other) noexcept {
    if (this == &other) return *this;
    if (_id) glDeleteProgram(_id);
    // Zeroing the source's id keeps its destructor from deleting the program that now belongs
    // here.
    _id = std::exchange(other._id, 0);
    _named = std::move(other._named);
    GlobalsVersion = other.GlobalsVersion;
    return *this;
}

// GL silently ignores uniform writes to location -1, so a missing name needs no check by the
// caller.
GLint Program::Location(const char* name) const { return _id ? glGetUniformLocation(_id, name) : -1; }

// Writes to the program currently in use, which must be the one the uniform was looked up in.
// Types outside these four are skipped.
void Program::Set(const Uniform& uniform, const float* values) {
    switch (uniform.Type) {
        case GL_FLOAT: glUniform1fv(uniform.Location, 1, values); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, values); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, values); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, values); break;
        default: break;
    }
}

}  // namespace engine::gl
