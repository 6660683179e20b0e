// Whole-frame costs of the renderer on the software driver at a phone's size, each beside its floor:
// a bare program drawing the same triangles with the same shaders in a single call.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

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

/// One merged mesh in one lit call into a 4x target over a shadow map drawn once, then the resolve.
struct FloorRun {
    engine::Mesh Merged;
    engine::Camera View;
    engine::gl::Program Lit;
    engine::gl::Program Shadow;
    GLuint Msaa = 0, MsaaColor = 0, MsaaDepth = 0, Present = 0, PresentColor = 0, ShadowFbo = 0, ShadowMap = 0;

    explicit FloorRun(const bench::Scene& scene) : Merged(scene.MergedForFloor()), View(scene.View) {
        glFrontFace(GL_CW);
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
        DrawShadowMap();
    }

    ~FloorRun() {
        const GLuint framebuffers[] = {Msaa, Present, ShadowFbo};
        glDeleteFramebuffers(3, framebuffers);
        const GLuint renderbuffers[] = {MsaaColor, MsaaDepth, PresentColor};
        glDeleteRenderbuffers(3, renderbuffers);
        glDeleteTextures(1, &ShadowMap);
    }

    /// The shadow map is drawn once, as the renderer keeps the static one.
    void DrawShadowMap() {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_FRONT);
        glEnable(GL_DEPTH_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, ShadowFbo);
        glViewport(0, 0, 2048, 2048);
        glClear(GL_DEPTH_BUFFER_BIT);
        glUseProgram(Shadow.Id());
        glUniformMatrix4fv(Shadow.Location("uModelViewProjection"), 1, GL_FALSE, glm::value_ptr(Light()));
        Merged.Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Merged.Indices().size()), GL_UNSIGNED_INT, nullptr);
        glCullFace(GL_BACK);
    }

    glm::mat4 Light() const {
        return glm::orthoLH_NO(-20.0f, 20.0f, -20.0f, 20.0f, 1.0f, 300.0f) *
               glm::lookAtLH(glm::vec3(60.0f, 100.0f, -50.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    }

    void Frame() {
        const glm::mat4 identity(1.0f);
        const glm::mat3 normal(1.0f);
        const glm::mat4 light = Light();
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glBindFramebuffer(GL_FRAMEBUFFER, Msaa);
        glViewport(0, 0, kViewport.Width, kViewport.Height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(Lit.Id());
        glUniformMatrix4fv(Lit.Location("uModelViewProjection"), 1, GL_FALSE, glm::value_ptr(View.ViewProjection(kViewportF)));
        const glm::mat4 bias = glm::translate(identity, glm::vec3(0.5f)) * glm::scale(identity, glm::vec3(0.5f));
        glUniformMatrix4fv(Lit.Location("uModelShadow"), 1, GL_FALSE, glm::value_ptr(bias * light));
        glUniformMatrix3fv(Lit.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(Lit.Location("_Color"), 1.0f, 1.0f, 1.0f, 1.0f);
        glUniform3f(Lit.Location("uSunDirection"), -0.45f, -0.8f, 0.4f);
        glUniform2f(Lit.Location("uShadowTexel"), 1.25f / 2048.0f, 1.25f / 2048.0f);
        const engine::Lighting lighting;
        glUniform3fv(Lit.Location("uSkyColor"), 1, glm::value_ptr(lighting.SkyColor));
        glUniform3fv(Lit.Location("uGroundColor"), 1, glm::value_ptr(lighting.GroundColor));
        glUniform3fv(Lit.Location("uSunColor"), 1, glm::value_ptr(lighting.SunColor * lighting.SunIntensity));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, ShadowMap);
        glUniform1i(Lit.Location("uShadowMap"), 1);
        Merged.Bind();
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

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Renderer frames alternate with floor frames, so that a busy machine slows both alike. The
/// iteration time is the renderer's frame; the counters give both medians and their ratio.
void Compare(benchmark::State& state, bench::Scene (*makeScene)(std::size_t, glm::vec2)) {
    if (!HasGraphics(state)) return;
    const auto triangles = static_cast<std::size_t>(state.range(0));
    RendererRun run(makeScene(triangles, kViewportF));
    FloorRun floor(makeScene(triangles, kViewportF));
    run.Frame(0);
    floor.Frame();
    std::vector<double> frames, floors;
    int index = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame(index++);
        const auto middle = std::chrono::steady_clock::now();
        floor.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Milliseconds(middle - start) / 1000.0);
        frames.push_back(Milliseconds(middle - start));
        floors.push_back(Milliseconds(end - middle));
    }
    state.counters["frameMs"] = Median(frames);
    state.counters["floorMs"] = Median(floors);
    state.counters["ratio"] = Median(frames) / std::max(Median(floors), 1e-6);
    state.counters["triangles"] = static_cast<double>(run.Renderer.Stats().Triangles);
    state.counters["floorTriangles"] = static_cast<double>(floor.Merged.TriangleCount());
    state.counters["drawCalls"] = static_cast<double>(run.Renderer.Stats().DrawCalls);
}

bench::Scene Field(std::size_t triangles, glm::vec2 viewport) { return bench::PropField(triangles, viewport); }
bench::Scene Room(std::size_t, glm::vec2) { return bench::Showcase(); }

void BM_Frame(benchmark::State& state) { Compare(state, Field); }
void BM_Showcase(benchmark::State& state) { Compare(state, Room); }

}  // namespace

BENCHMARK(BM_Frame)->Arg(50000)->Arg(150000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Showcase)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_MAIN();
