/*
 * Measures the least work a lit frame can take by drawing a whole scene as one mesh. Building a
 * FloorRun merges the scene, compiles the two programs, makes the render targets and draws the
 * shadow map; each Frame then does one lit draw, a resolve and a wait for the GPU. The shadow pass
 * and the lit pass share the matrix from Light, which must not differ between them. All GL objects
 * belong to the State, so the context must be current from construction to destruction.
 */
#include "BenchFloor.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <string>

#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"
#include "engine/render/Shaders.h"
#include "platform/Window.h"

namespace bench {

namespace {
constexpr platform::Size kViewport{540, 960};
// The same size as kViewport, as floats for the camera; change both together.
const glm::vec2 kViewportF(540.0f, 960.0f);
}  // namespace

struct FloorRun::State {
    engine::Mesh Merged;
    engine::Camera View;
    engine::gl::Program Lit;
    engine::gl::Program Shadow;
    GLuint Msaa = 0, MsaaColor = 0, MsaaDepth = 0, Present = 0, PresentColor = 0, ShadowFbo = 0, ShadowMap = 0;

    // The merge is a snapshot: moving the scene's props later, as Scene::Step does, does not
    // change what is drawn here.
    explicit State(const Scene& scene) : Merged(scene.MergedForFloor()), View(scene.View) {
        glFrontFace(GL_CW);
        const std::string header = engine::shaders::Header();
        // LIT is defined for the fragment stage alone, and has to come before the body that it
        // switches.
        Lit = engine::gl::Program("floor lit", header + engine::shaders::kWorldVertex,
                                  header + "#define LIT\n" + engine::shaders::kWorldFragment);
        Shadow = engine::gl::Program("floor shadow", header + engine::shaders::kShadowVertex,
                                     header + engine::shaders::kShadowFragment);
        glGenRenderbuffers(1, &MsaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, MsaaColor);
        // Four samples a pixel. The depth buffer below needs the same count and size, or the
        // framebuffer is incomplete.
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
        // Makes a lookup return the result of a depth comparison instead of the depth. ES 3.0 also
        // needs it for linear filtering here, as a depth texture without comparison has to use
        // nearest filtering.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glGenFramebuffers(1, &ShadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, ShadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, ShadowMap, 0);
        // Last, because it needs the shadow program, the merged mesh and the framebuffer.
        DrawShadowMap();
    }

    ~State() {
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
        // Drops the faces turned to the light and stores the far sides of things, which keeps lit
        // surfaces from shadowing themselves through small depth errors.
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
        // Covers 40 x 40 units around the origin, about 0.02 units a texel at 2048. The eye is
        // some 127 units from the origin, well within the 1 to 300 depth range.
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
        // The props' model matrices are already in the vertices, so the view-projection alone is
        // enough, and the normal matrix is the identity.
        glUniformMatrix4fv(Lit.Location("uModelViewProjection"), 1, GL_FALSE, glm::value_ptr(View.ViewProjection(kViewportF)));
        // Moves clip coordinates from -1..1 to the 0..1 of texture and depth lookups: -1 * 0.5 +
        // 0.5 = 0 and 1 * 0.5 + 0.5 = 1. The origin's depth of about -0.16 becomes 0.42.
        const glm::mat4 bias = glm::translate(identity, glm::vec3(0.5f)) * glm::scale(identity, glm::vec3(0.5f));
        glUniformMatrix4fv(Lit.Location("uModelShadow"), 1, GL_FALSE, glm::value_ptr(bias * light));
        glUniformMatrix3fv(Lit.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
        // The props' own colours went in with the merge, so a single white serves the whole draw.
        glUniform4f(Lit.Location("_Color"), 1.0f, 1.0f, 1.0f, 1.0f);
        // Nearly the direction in which Light looks, (-0.47, -0.79, 0.39) at unit length. If one
        // is turned, turn the other, or shading and shadows disagree.
        glUniform3f(Lit.Location("uSunDirection"), -0.45f, -0.8f, 0.4f);
        // One and a quarter texels of the shadow map, so it follows the map's 2048 size.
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
        // Resolves the four samples into one. ES 3.0 demands equal rectangles and equal colour
        // formats for this, hence GL_RGBA8 on both sides.
        glBlitFramebuffer(0, 0, kViewport.Width, kViewport.Height, 0, 0, kViewport.Width, kViewport.Height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Waits until the GPU is done, so that a clock around Frame covers the drawing and not
        // just the handing over of commands.
        glFinish();
    }
};

FloorRun::FloorRun(const Scene& scene) : _state(std::make_unique<State>(scene)) {}
// Defaulted here and not in the header, because unique_ptr can delete a State only where the type
// is complete.
FloorRun::~FloorRun() = default;
void FloorRun::Frame() { _state->Frame(); }
std::size_t FloorRun::Triangles() const { return _state->Merged.TriangleCount(); }

}  // namespace bench
