// The memory floor of the desktop game: the same window and GL ES 3.0 context the game opens, one
// triangle drawn and presented at 60 frames a second, nothing else. Run it beside the game at the
// same size and compare their resident memory; the difference is what the game itself holds.
//   gl_floor [SECONDS] [WIDTHxHEIGHT]   prints {"seconds":..,"residentMb":..} at exit
#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "platform/desktop/DesktopPlatform.h"

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); })";
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
out vec4 oColor;
void main() { oColor = vec4(1.0, 0.54, 0.44, 1.0); })";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    platform::desktop::Options options;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &options.WindowSize.Width, &options.WindowSize.Height) != 2) {
        std::fprintf(stderr, "the size is WIDTHxHEIGHT, for example 540x960\n");
        return 2;
    }
    options.DataDir = "/tmp/gl-floor-data";
    platform::Platform device = platform::desktop::MakeDesktopPlatform(options);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);
    const float triangle[] = {-0.6f, -0.5f, 0.6f, -0.5f, 0.0f, 0.6f};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(triangle), triangle, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    const double start = device.Time->MonotonicSeconds();
    platform::InputEvent event;
    for (double now = start; now - start < seconds; now = device.Time->MonotonicSeconds()) {
        while (device.Events->Poll(event)) {
        }
        const platform::Size size = device.Screen->GetDrawableSize();
        glViewport(0, 0, size.Width, size.Height);
        glClearColor(0.61f, 0.83f, 0.42f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        device.Screen->Present();
        device.Time->SleepUntil(now + 1.0 / 60);
    }
    std::printf("{\"seconds\":%.1f,\"residentMb\":%.1f}\n", seconds, ResidentMb());
    return 0;
}
