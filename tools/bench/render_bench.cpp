// Whole-frame costs of the renderer on the software driver at a phone's size, each beside its floor:
// a bare program drawing the same triangles with the same shaders in a single call.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <memory>
#include <string>

#include "BenchScenes.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "platform/simulated/SimWindow.h"

namespace {

constexpr platform::Size kViewport{540, 960};
const glm::vec2 kViewportF(540.0f, 960.0f);

platform::simulated::SimWindow& Window() {
    static platform::simulated::SimWindow window(kViewport, true);
    return window;
}

/// The renderer with the scene's static props added once, as a location would on load.
struct RendererRun {
    bench::Scene Scene;
    engine::Renderer Renderer{Window()};

    explicit RendererRun(bench::Scene scene) : Scene(std::move(scene)) {
        for (const auto& prop : Scene.Statics) Renderer.AddStatic(prop.Geometry, prop.Surface, prop.Model);
    }

    void Frame(int index) {
        Scene.Step(index);
        Renderer.Begin(Scene.View, kViewport);
        for (const auto& prop : Scene.Movers) Renderer.Submit({prop.Geometry.Get(), prop.Surface.Get(), prop.Model});
        Renderer.End();
        glFinish();
    }
};

/// One merged mesh: a shadow pass and a lit pass of one call each into a 4x target, then the resolve.
struct FloorRun {
    engine::Mesh Merged;
    engine::Camera View;
    engine::gl::Program Lit;
    engine::gl::Program Shadow;
    GLuint Msaa = 0, MsaaColor = 0, MsaaDepth = 0, Present = 0, PresentColor = 0, ShadowFbo = 0, ShadowMap = 0;

    explicit FloorRun(const bench::Scene& scene) : Merged(scene.MergedForFloor()), View(scene.View) {
        const std::string header = engine::shaders::Header();
        Lit = engine::gl::Program("floor lit", header + engine::shaders::kWorldVertex,
                                  header + "#define LIT\n" + engine::shaders::kWorldFragment);
        Shadow = engine::gl::Program("floor shadow", header + engine::shaders::kShadowVertex,
                                     header + engine::shaders::kShadowFragment);
        glGenRenderbuffers(1, &MsaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, MsaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, kViewport.Width, kViewport.Height);
        glGenRenderbuffers(1, &MsaaDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, MsaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH_COMPONENT24, kViewport.Width, kViewport.Height);
        glGenFramebuffers(1, &Msaa);
        glBindFramebuffer(GL_FRAMEBUFFER, Msaa);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, MsaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, MsaaDepth);
        glGenRenderbuffers(1, &PresentColor);
        glBindRenderbuffer(GL_RENDERBUFFER, PresentColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kViewport.Width, kViewport.Height);
        glGenFramebuffers(1, &Present);
        glBindFramebuffer(GL_FRAMEBUFFER, Present);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, PresentColor);
        glGenTextures(1, &ShadowMap);
        glBindTexture(GL_TEXTURE_2D, ShadowMap);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, 2048, 2048);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glGenFramebuffers(1, &ShadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, ShadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, ShadowMap, 0);
    }

    ~FloorRun() {
        const GLuint framebuffers[] = {Msaa, Present, ShadowFbo};
        glDeleteFramebuffers(3, framebuffers);
        const GLuint renderbuffers[] = {MsaaColor, MsaaDepth, PresentColor};
        glDeleteRenderbuffers(3, renderbuffers);
        glDeleteTextures(1, &ShadowMap);
    }

    void Frame() {
        const glm::mat4 identity(1.0f);
        const glm::mat3 normal(1.0f);
        const glm::mat4 light = glm::orthoLH_NO(-20.0f, 20.0f, -20.0f, 20.0f, 1.0f, 300.0f) *
                                glm::lookAtLH(glm::vec3(60.0f, 100.0f, -50.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glEnable(GL_DEPTH_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, ShadowFbo);
        glViewport(0, 0, 2048, 2048);
        glClear(GL_DEPTH_BUFFER_BIT);
        glUseProgram(Shadow.Id());
        glUniformMatrix4fv(Shadow.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(light));
        glUniformMatrix4fv(Shadow.Location("uModel"), 1, GL_FALSE, glm::value_ptr(identity));
        Merged.Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Merged.Indices().size()), GL_UNSIGNED_INT, nullptr);

        glBindFramebuffer(GL_FRAMEBUFFER, Msaa);
        glViewport(0, 0, kViewport.Width, kViewport.Height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(Lit.Id());
        glUniformMatrix4fv(Lit.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(View.ViewProjection(kViewportF)));
        const glm::mat4 bias = glm::translate(identity, glm::vec3(0.5f)) * glm::scale(identity, glm::vec3(0.5f));
        glUniformMatrix4fv(Lit.Location("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(bias * light));
        glUniformMatrix4fv(Lit.Location("uModel"), 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix3fv(Lit.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(Lit.Location("_Color"), 1.0f, 1.0f, 1.0f, 1.0f);
        glUniform3f(Lit.Location("uSunDirection"), -0.45f, -0.8f, 0.4f);
        glUniform2f(Lit.Location("uShadowTexel"), 1.0f / 2048.0f, 1.0f / 2048.0f);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, ShadowMap);
        glUniform1i(Lit.Location("uShadowMap"), 1);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Merged.Indices().size()), GL_UNSIGNED_INT, nullptr);

        glBindFramebuffer(GL_READ_FRAMEBUFFER, Msaa);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Present);
        glBlitFramebuffer(0, 0, kViewport.Width, kViewport.Height, 0, 0, kViewport.Width, kViewport.Height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glFinish();
    }
};

bool HasGraphics(benchmark::State& state) {
    if (Window().HasGraphics()) return true;
    state.SkipWithError("no GL ES 3.0 context");
    return false;
}

void Report(benchmark::State& state, std::size_t triangles, std::size_t drawCalls) {
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}

void BM_Frame(benchmark::State& state) {
    if (!HasGraphics(state)) return;
    RendererRun run(bench::PropField(static_cast<std::size_t>(state.range(0)), kViewportF));
    run.Frame(0);
    int index = 1;
    for (auto _ : state) run.Frame(index++);
    Report(state, run.Renderer.Stats().Triangles, run.Renderer.Stats().DrawCalls);
}

void BM_Floor(benchmark::State& state) {
    if (!HasGraphics(state)) return;
    FloorRun run(bench::PropField(static_cast<std::size_t>(state.range(0)), kViewportF));
    run.Frame();
    for (auto _ : state) run.Frame();
    Report(state, run.Merged.TriangleCount(), 1);
}

void BM_Showcase(benchmark::State& state) {
    if (!HasGraphics(state)) return;
    RendererRun run(bench::Showcase());
    run.Frame(0);
    int index = 1;
    for (auto _ : state) run.Frame(index++);
    Report(state, run.Renderer.Stats().Triangles, run.Renderer.Stats().DrawCalls);
}

void BM_ShowcaseFloor(benchmark::State& state) {
    if (!HasGraphics(state)) return;
    FloorRun run(bench::Showcase());
    run.Frame();
    for (auto _ : state) run.Frame();
    Report(state, run.Merged.TriangleCount(), 1);
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Floor)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Frame)->Arg(150000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Floor)->Arg(150000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Showcase)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ShowcaseFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
