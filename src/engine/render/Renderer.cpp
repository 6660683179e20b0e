/*
 * Draws a world with OpenGL: sun shadows, merged static props, moving items, ghosts and particles.
 * Begin and Submit collect a frame; End rebuilds merged props, draws the shadow maps, culls, draws
 * the still world and then the rest over it, leaving the result in the present target, from which
 * ReadPixels and CopyToWindow read. Much of the private state exists to skip work: dirty flags,
 * version counters and hashes tell whether the shadow maps and the kept picture of the still world
 * can be used again. Without a GL context the lists are still kept but nothing is drawn.
 */
#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <cctype>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shaders.h"

namespace engine {

namespace {

/// The six planes of a view volume, pointing inwards, taken from its view-projection matrix.
struct Frustum {
    std::array<glm::vec4, 6> Planes;

    // After the transpose t[i] is row i of the matrix, so the dot product of t[3] + t[0] with a
    // point is its clip w + x, which is at least 0 inside the left edge. The other five come from
    // the remaining signs and axes. The planes are not normalised, which is enough for Sees
    // because it looks at signs alone.
    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        Planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }

    bool Sees(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const glm::vec3 center = bounds.Center();
        const glm::vec3 extents = bounds.Extents();
        for (const glm::vec4& plane : Planes) {
            const glm::vec3 normal(plane);
            // The farthest the box reaches along the plane's normal from its centre, with the
            // extents taken as half sizes. For the plane x >= -5, a box centred at x = -6 with
            // extent 2 gives -6 + 5 + 2 = 1 and stays; with extent 0.5 it gives -0.5 and is
            // rejected. A box near a corner of the volume may pass though it lies outside, which
            // costs a draw but loses nothing visible.
            const float reach = glm::dot(glm::abs(normal), extents);
            if (glm::dot(normal, center) + plane.w + reach < 0.0f) return false;
        }
        return true;
    }
};

// Puts the shared header first and the define before the body, so the body can test it. The define
// may hold further lines: the constructor passes "LIT\n#define SHADOW_TAPS_4" to set two symbols
// at once. A null define adds none.
std::string Source(const char* define, const char* body) {
    std::string source = shaders::Header();
    if (define) source += std::string("#define ") + define + "\n";
    return source + body;
}

/// The part of the world the shadow map covers: a circle on the ground, larger than the view so that
/// small pans and zooms keep the cached static shadow.
struct ShadowFit {
    glm::vec3 Center{0.0f};
    float Radius = 0.0f;
};

/// Static props of one material in one square cell of the ground, with or without a shadow, are
/// merged into one mesh.
struct BatchKey {
    // The id of the material, not its address. The defaulted comparison below orders keys field by
    // field, which std::map needs.
    std::uint64_t Material = 0;
    int CellX = 0;
    int CellZ = 0;
    bool CastsShadow = true;
    auto operator<=>(const BatchKey&) const = default;
};

// What AddStatic was given, kept after merging because a batch is built again from its members
// whenever one joins or leaves. Key repeats the batch's key so that RemoveStatic can find the
// batch without working out the cell again.
struct StaticEntry {
    Shared<Mesh> Geometry;
    Shared<Material> Surface;
    glm::mat4 Model{1.0f};
    bool CastsShadow = true;
    bool Highlight = false;
    BatchKey Key;
};

/// FNV-1a over the bytes of what a picture depends on.
class Hasher {
public:
    void Mix(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) _value = (_value ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& value) {
        Mix(&value, sizeof value);
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 1469598103934665603ull;
};

// Looks for the names of two software rasterisers in the driver's renderer string, ignoring case;
// a null string counts as hardware. The answer decides what AntiAliasing::Auto means in Resolve.
bool NamesSoftwareDriver(const char* renderer) {
    if (renderer == nullptr) return false;
    std::string name(renderer);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
}

// Samples 0 gives ordinary single-sampled storage. The buffer stays bound, and the caller owns the
// returned name.
GLuint MakeRenderbuffer(GLenum format, int samples, platform::Size size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 0) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.Width, size.Height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.Width, size.Height);
    }
    return buffer;
}

// Joins renderbuffers into a framebuffer and leaves it bound. A depth of 0 means no depth
// attachment, as for the present target under multisampling. An incomplete target is logged and
// its name returned all the same, so callers do not get 0 as a sign of failure.
GLuint MakeFramebuffer(GLuint color, GLuint depth, const char* what, platform::Size size) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[Render] the {}x{} {} target is incomplete", size.Width, size.Height, what);
    }
    return framebuffer;
}

// Merged holds the members' triangles already moved to world space, so it is drawn with an
// identity matrix. Dirty says that Members has changed since Merged was built; a new batch starts
// dirty, and RebuildBatches clears the flag before shadows and culling read the mesh.
struct StaticBatch {
    Shared<Material> Surface;
    bool CastsShadow = true;
    Mesh Merged;
    std::vector<StaticHandle> Members;
    bool Dirty = true;
};

// One mesh to draw in this frame. The pointers are borrowed from batches, static entries or
// submitted items and must stay valid until End is done. Depth is the box centre's distance along
// the view direction, used for sorting; Box is in world space and lets GatherShadeRectDraws test
// the draw again against a small part of the screen.
struct Draw {
    const Mesh* Geometry;
    const Material* Surface;
    glm::mat4 Model;
    bool Highlight;
    float Depth;
    Bounds Box;
};

/// The view volume of the pixels [x0, x1) x [y0, y1) of a view (counted from the bottom left).
glm::mat4 NarrowTo(const glm::ivec4& rect, platform::Size size, const glm::mat4& viewProjection) {
    const glm::vec2 low = glm::vec2(rect.x, rect.y) / glm::vec2(size.Width, size.Height) * 2.0f - 1.0f;
    const glm::vec2 high = glm::vec2(rect.z, rect.w) / glm::vec2(size.Width, size.Height) * 2.0f - 1.0f;
    const glm::vec2 scale = 2.0f / glm::max(high - low, glm::vec2(1e-6f));
    const glm::vec2 shift = -(low + high) * 0.5f;
    return glm::scale(glm::mat4(1.0f), glm::vec3(scale, 1.0f)) * glm::translate(glm::mat4(1.0f), glm::vec3(shift, 0.0f)) *
           viewProjection;
}

// How far above the ground casters reach, which widens the shadow map's circle beyond the view.
constexpr float kCasterHeight = 8.0f;
// A fit is made this much larger than the view needs. A need of 10 gives a circle of 13, which is
// kept until the view reaches outside it or needs less than 13 / 1.69, about 7.7; the gap between
// the two limits stops small zooms from refitting back and forth.
constexpr float kFitMargin = 1.3f;
// The most rects the still world is drawn into again for moving shadows in one frame.
constexpr std::size_t kMostShadeRects = 4;
// Past this many moving casters their rects are joined into one at once: weighing every pair costs more.
constexpr std::size_t kMostMergedRects = 64;
// Below this many triangles, drawing meshes again inside the shade rects is not held against them
// in ShadeRectsCostMore.
constexpr std::size_t kFewTriangles = 10000;

}  // namespace

// Everything behind the public class: options, GL objects, caches and the lists of the current
// frame. The lists are members so that their memory is used again from frame to frame.
struct Renderer::State {
    bool Available = false;
    RendererOptions Options;
    Lighting Light;
    glm::vec4 ClearColor{0.55f, 0.78f, 0.45f, 1.0f};
    GlobalShaderValues Globals;

    gl::Program Lit;
    gl::Program LitHighlight;
    gl::Program Unlit;
    gl::Program Ghost;
    // The lit and unlit programs for many copies of one mesh in one call.
    gl::Program LitInstanced;
    gl::Program UnlitInstanced;
    gl::Program ShadowDepth;
    gl::Program Particles;
    gl::Program EdgeSmoothing;

    platform::Size Size{0, 0};
    /// Samples a pixel of the scene target; 0 draws straight into the present target.
    int Samples = 0;
    AntiAliasing InUse = AntiAliasing::None;
    bool Software = false;
    // Starts true and is set when an option that shapes the targets changes. Begin then calls
    // MakeTargets, which clears it, so targets are not replaced in the middle of a frame.
    bool TargetsStale = true;
    GLuint MsaaFbo = 0, MsaaColor = 0, MsaaDepth = 0;
    GLuint PresentFbo = 0, PresentColor = 0, PresentDepth = 0;
    // With edge smoothing the single-sampled world is drawn here and smoothed into the present target.
    GLuint WorldFbo = 0, WorldColor = 0;
    bool Smoothing = false;
    // The last smoothed world, while frames repeat it.
    GLuint SmoothedFbo = 0, SmoothedColor = 0;
    bool SmoothedValid = false;
    // The still world's picture, kept while single-sampled.
    GLuint KeptFbo = 0, KeptColor = 0, KeptDepth = 0;
    // KeptValid says that the kept target holds a picture and KeptKey what it was drawn from.
    // LastStillKey is the key of the previous frame, whether or not that frame was kept; two equal
    // keys in a row show that the view has settled.
    bool KeptValid = false;
    std::uint64_t KeptKey = 0;
    std::uint64_t LastStillKey = 0;
    GLuint StaticShadowFbo = 0, StaticShadowTexture = 0;
    GLuint ShadowFbo = 0, ShadowTexture = 0;

    ShadowFit Fit;
    glm::vec3 FitSun{0.0f};
    bool StaticShadowDirty = true;
    glm::mat4 LightViewProjection{1.0f};
    // The dynamic map is the static one plus last frame's moving casters inside these texel rects
    // (x0, y0, x1, y1), while CopyValid: only those rects are restored from the static map.
    std::vector<glm::ivec4> DynamicRects;
    bool CopyValid = false;
    std::uint64_t StaticItemsHash = 0;
    /// The moving casters of the last frame, by mesh and matrix: while they hold still, neither the
    /// dynamic map nor the shadows they throw on the still world need drawing again.
    std::uint64_t CasterHash = Hasher().Value();
    bool CastersMoved = false;
    /// Where moving casters' shadows can fall on screen this frame, in pixels from the bottom left
    /// (x0, y0, x1, y1): the kept still world is drawn again inside them with their shadows.
    std::vector<glm::ivec4> ShadeRects;
    std::vector<std::vector<Draw>> RectDraws;

    Camera View;
    glm::mat4 ViewProjection{1.0f};
    bool InFrame = false;
    std::vector<DrawItem> Items;
    std::vector<const ParticleSystem*> ParticleSystems;

    std::unordered_map<StaticHandle, StaticEntry> Statics;
    std::map<BatchKey, StaticBatch> Batches;
    /// Counts changes of the static set and its highlights.
    std::uint64_t StaticVersion = 1;
    StaticHandle NextHandle = 1;

    GLuint ParticleVao = 0, ParticleVbo = 0, ParticleIbo = 0;
    /// The per-copy values of instanced draws, refilled for each run.
    GLuint InstanceVbo = 0;
    std::vector<float> InstanceValues;
    /// Moving draws by mesh and surface (all but its colour), for drawing copies together.
    struct InstanceRun {
        const gl::Program* Program = nullptr;
        const Mesh* Geometry = nullptr;
        std::uint32_t SurfaceKind = 0;
        std::vector<const Draw*> Draws;
    };
    std::vector<InstanceRun> Runs;
    std::vector<std::size_t> RunOfDraw;
    /// A material's values but its colour, interned: materials that differ only in colour share a
    /// kind and can be drawn as copies of one another.
    struct SurfaceKindEntry {
        std::uint32_t Version = 0;
        std::uint32_t Kind = 0;
    };
    std::unordered_map<std::uint64_t, SurfaceKindEntry> SurfaceKinds;
    std::map<std::string, std::uint32_t> SurfaceKindIds;
    std::size_t ParticleCapacity = 0;
    std::vector<Vertex> ParticleVertices;

    RenderStats Stats;
    std::vector<const DrawItem*> Casters;
    /// The still world (merged props, static items, highlighted props), things that move, and
    /// see-through things.
    std::vector<Draw> Still;
    std::vector<Draw> Moving;
    std::vector<Draw> Transparent;

    // Without a context no GL object was made and GL must not be called. Otherwise the context has
    // to be current when the renderer is destroyed.
    ~State() {
        if (!Available) return;
        DeleteTargets();
        const GLuint framebuffers[] = {StaticShadowFbo, ShadowFbo};
        glDeleteFramebuffers(2, framebuffers);
        const GLuint textures[] = {StaticShadowTexture, ShadowTexture};
        glDeleteTextures(2, textures);
        if (InstanceVbo) glDeleteBuffers(1, &InstanceVbo);
        if (ParticleVao) {
            glDeleteVertexArrays(1, &ParticleVao);
            glDeleteBuffers(1, &ParticleVbo);
            glDeleteBuffers(1, &ParticleIbo);
        }
    }

    // Sets the names to 0 after deleting, so it can run before the first targets exist and again
    // later, and so that a KeptFbo of 0 tells DrawStillWorld there is no kept target. WorldColor
    // is a texture, unlike the other colour buffers, and needs its own delete call. The kept and
    // smoothed pictures go with their targets, so both valid flags fall.
    void DeleteTargets() {
        if (WorldColor) glDeleteTextures(1, &WorldColor);
        WorldColor = 0;
        SmoothedValid = false;
        for (GLuint* framebuffer : {&MsaaFbo, &PresentFbo, &KeptFbo, &WorldFbo, &SmoothedFbo}) {
            if (*framebuffer) glDeleteFramebuffers(1, framebuffer);
            *framebuffer = 0;
        }
        for (GLuint* buffer : {&MsaaColor, &MsaaDepth, &PresentColor, &PresentDepth, &KeptColor, &KeptDepth, &SmoothedColor}) {
            if (*buffer) glDeleteRenderbuffers(1, buffer);
            *buffer = 0;
        }
        KeptValid = false;
    }

    AntiAliasing Resolve(AntiAliasing mode) const {
        if (mode != AntiAliasing::Auto) return mode;
        return Software ? AntiAliasing::None : AntiAliasing::Msaa4;
    }

    // Replaces the size-dependent targets. Multisampled, the world goes to the MSAA target and is
    // resolved into a present target without depth. Single-sampled, the present target has depth,
    // and further targets are added for smoothing and for the kept world as the options ask.
    void MakeTargets(platform::Size size) {
        DeleteTargets();
        Size = size;
        TargetsStale = false;
        InUse = Resolve(Options.AntiAliasingMode);
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Held to what the driver offers: 8 wanted with a maximum of 4 gives 4. If the result is
        // 0, the single-sampled path below is taken even though InUse says Msaa4.
        Samples = InUse == AntiAliasing::Msaa4 ? std::clamp(Options.Samples, 0, static_cast<int>(maxSamples)) : 0;
        // The window's own framebuffer may lack alpha or differ in format, which a multisample
        // resolve does not allow; the frame is finished here and copied to the window after.
        PresentColor = MakeRenderbuffer(GL_RGBA8, 0, size);
        if (Samples > 0) {
            MsaaColor = MakeRenderbuffer(GL_RGBA8, Samples, size);
            MsaaDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, Samples, size);
            MsaaFbo = MakeFramebuffer(MsaaColor, MsaaDepth, "multisampled", size);
            PresentFbo = MakeFramebuffer(PresentColor, 0, "present", size);
            return;
        }
        PresentDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, 0, size);
        Smoothing = Options.SmoothEdges && EdgeSmoothing.IsValid();
        if (Smoothing) {
            // Moving things are drawn after the smoothing, into the present target, against the
            // world's depth: their small bright details (eyes and their shine) stay crisp.
            PresentFbo = MakeFramebuffer(PresentColor, PresentDepth, "present", size);
            WorldColor = MakeSampledTexture(GL_RGBA8, size.Width, size.Height);
            glGenFramebuffers(1, &WorldFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, WorldFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, WorldColor, 0);
            // Shares the present target's depth buffer. The world's depth is thus already in place
            // when moving things are drawn into the present target, with no copy in between.
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, PresentDepth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Error("[Render] the {}x{} world target is incomplete", size.Width, size.Height);
            }

        } else {
            PresentFbo = MakeFramebuffer(PresentColor, PresentDepth, "present", size);
        }
        if (Options.KeepStillWorld) {
            KeptColor = MakeRenderbuffer(GL_RGBA8, 0, size);
            KeptDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, 0, size);
            KeptFbo = MakeFramebuffer(KeptColor, KeptDepth, "still world", size);
            if (Smoothing) {
                SmoothedColor = MakeRenderbuffer(GL_RGBA8, 0, size);
                // Shares the kept world's depth, since smoothing changes colour alone. Copying
                // this target to the present one therefore brings the right depth along.
                SmoothedFbo = MakeFramebuffer(SmoothedColor, KeptDepth, "smoothed still world", size);
            }
        }
    }

    GLuint SceneFbo() const { return Samples > 0 ? MsaaFbo : Smoothing ? WorldFbo : PresentFbo; }

    /// Softens the stair-steps along edges in the single-sampled world as it goes to the present
    /// target: one full-screen pass of a few lookups, far cheaper here than multisampling.
    void SmoothIntoPresent() {
        glBindFramebuffer(GL_FRAMEBUFFER, PresentFbo);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(EdgeSmoothing.Id());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, WorldColor);
        glUniform1i(EdgeSmoothing.Location("uWorld"), 0);
        glUniform2f(EdgeSmoothing.Location("uTexel"), 1.0f / static_cast<float>(Size.Width), 1.0f / static_cast<float>(Size.Height));
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    /// A texture of one level, filtered linearly and clamped at its edges; it stays bound.
    static GLuint MakeSampledTexture(GLenum format, int width, int height) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return texture;
    }

    // Makes one square depth texture and a framebuffer that writes it. Options.ShadowMapSize must
    // already be clamped. Both maps are made here and so share size and format, which the depth
    // blits between them in DrawShadows require.
    void MakeShadowMap(GLuint& framebuffer, GLuint& texture) {
        const int size = Options.ShadowMapSize;
        // 24-bit depth: 16-bit would halve the memory but costs the software driver a seventh more a
        // frame to filter.
        texture = MakeSampledTexture(GL_DEPTH_COMPONENT24, size, size);
        // Sampling now returns the result of comparing a reference depth with the stored one, and
        // linear filtering blends those results instead of the depths, which softens the shadow's
        // edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        // There is no colour attachment, so drawing and reading colour are switched off for this
        // framebuffer.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("[Render] the {0}x{0} shadow map is incomplete", size);
        }
    }

    // ---- Statics -------------------------------------------------------------------------------

    void RebuildBatches() {
        for (auto it = Batches.begin(); it != Batches.end();) {
            StaticBatch& batch = it->second;
            if (batch.Members.empty()) {
                it = Batches.erase(it);
                StaticShadowDirty = true;
                ++StaticVersion;
                continue;
            }
            if (batch.Dirty) {
                std::size_t vertices = 0;
                std::size_t indices = 0;
                for (StaticHandle handle : batch.Members) {
                    // The sizes are added up first so that the merged mesh is allocated once. The
                    // lookup with at() relies on AddStatic and RemoveStatic keeping Members and
                    // Statics in step.
                    vertices += Statics.at(handle).Geometry->Vertices().size();
                    indices += Statics.at(handle).Geometry->Indices().size();
                }
                Mesh merged;
                merged.Reserve(vertices, indices);
                for (StaticHandle handle : batch.Members) {
                    const StaticEntry& entry = Statics.at(handle);
                    MeshBuilder::Append(merged, *entry.Geometry, entry.Model);
                }
                // Moving into the old mesh keeps its GL buffers out of the way: they are released.
                batch.Merged = std::move(merged);
                batch.Dirty = false;
                ++StaticVersion;
                if (batch.CastsShadow) StaticShadowDirty = true;
            }
            ++it;
        }
    }

    // ---- Shadows -------------------------------------------------------------------------------

    glm::vec3 SunDirection() const {
        const float length = glm::length(Light.SunDirection);
        return length > 1e-6f ? Light.SunDirection / length : glm::vec3(0.0f, -1.0f, 0.0f);
    }

    /// Where the camera's view meets the ground, as a centre and radius.
    ShadowFit ViewFootprint() const {
        const glm::vec2 size(static_cast<float>(Size.Width), static_cast<float>(Size.Height));
        const glm::vec2 corners[] = {{0.0f, 0.0f}, {size.x, 0.0f}, {0.0f, size.y}, {size.x, size.y}};
        std::array<glm::vec3, 4> points;
        glm::vec3 center(0.0f);
        for (int i = 0; i < 4; ++i) {
            const Ray ray = View.ScreenPointToRay(corners[i].x, corners[i].y, size);
            // A corner ray that does not meet the ground, such as one above the horizon, is cut at
            // half the far distance, so the footprint stays finite.
            if (!ray.HitPlaneY(0.0f, points[i])) points[i] = ray.Origin + ray.Direction * (View.FarPlane * 0.5f);
            center += points[i] * 0.25f;
        }
        float radius = 0.0f;
        for (const glm::vec3& point : points) radius = std::max(radius, glm::length(point - center));
        // The circle reaches the farthest corner from the mean of all four, plus half the caster
        // height: a corner 12 away gives 16.
        return {center, radius + kCasterHeight * 0.5f};
    }

    // Chooses the part of the world that the shadow map covers and builds the matrix for it. While
    // the old circle still contains the needed one, is not far too large and the sun has not
    // turned, it returns early, and the static shadow map stays usable as the camera pans. A new
    // fit marks that map dirty because its texels now mean other places.
    void UpdateShadowFit() {
        const ShadowFit needed = ViewFootprint();
        const glm::vec3 sun = SunDirection();
        // The limit is an angle of about a quarter of a degree. FitSun starts as zero, so the
        // first call gives 0 here and makes a fit.
        const bool sunMoved = glm::dot(sun, FitSun) < 0.99999f;
        const bool outside = glm::length(needed.Center - Fit.Center) + needed.Radius > Fit.Radius;
        const bool tooLoose = needed.Radius < Fit.Radius / (kFitMargin * kFitMargin);
        if (!sunMoved && !outside && !tooLoose) return;

        Fit.Radius = needed.Radius * kFitMargin;
        Fit.Center = needed.Center;
        FitSun = sun;
        // The up vector must not be parallel to the view direction, or the look-at matrix breaks
        // down; under a steep sun Z takes the place of Y.
        const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
        // The light's eye stands this far back along the sun from the centre. As the far plane is
        // at twice the distance, the centre lies near the middle of the depth range, with casters
        // in front of it and ground behind.
        const float reach = Fit.Radius + 100.0f;
        glm::mat4 lightView = glm::lookAtLH(Fit.Center - sun * reach, Fit.Center, up);
        // Snap the centre to whole texels so that a refit does not make shadow edges crawl.
        const float texel = 2.0f * Fit.Radius / static_cast<float>(Options.ShadowMapSize);
        glm::vec4 origin = lightView * glm::vec4(Fit.Center, 1.0f);
        const glm::vec2 snap = glm::vec2(std::round(origin.x / texel), std::round(origin.y / texel)) * texel -
                               glm::vec2(origin.x, origin.y);
        lightView = glm::translate(glm::mat4(1.0f), glm::vec3(snap, 0.0f)) * lightView;
        const glm::mat4 lightProjection =
            glm::orthoLH_NO(-Fit.Radius, Fit.Radius, -Fit.Radius, Fit.Radius, 1.0f, 2.0f * reach);
        LightViewProjection = lightProjection * lightView;
        StaticShadowDirty = true;
    }

    /// A hash of the static items submitted this frame: when it differs, their shadow is redrawn.
    std::uint64_t HashStaticItems() const {
        Hasher hash;
        for (const DrawItem& item : Items) {
            if (!item.Static || !item.CastsShadow) continue;
            hash.Add(item.Geometry);
            hash.Add(item.Model);
        }
        return hash.Value();
    }

    /// What the still world's picture depends on besides the shadow map: when it differs from the
    /// kept picture's, the still world is drawn again.
    std::uint64_t StillWorldKey() const {
        Hasher hash;
        hash.Add(ViewProjection);
        hash.Add(Size.Width);
        hash.Add(Size.Height);
        hash.Add(ClearColor);
        hash.Add(Light.SkyColor);
        hash.Add(Light.GroundColor);
        hash.Add(Light.SunDirection);
        hash.Add(Light.SunColor);
        hash.Add(Light.SunIntensity);
        hash.Add(Light.ShadowStrength);
        hash.Add(LightViewProjection);
        hash.Add(StaticVersion);
        // Only the global values the world's programs read: the clock ticks every frame.
        for (const Material::Property& value : Globals.Values()) {
            if (!ReadByWorld(value.Name)) continue;
            hash.Mix(value.Name.data(), value.Name.size());
            hash.Add(value.Value);
        }
        for (const Draw& draw : Still) {
            hash.Add(draw.Geometry);
            hash.Add(draw.Surface);
            hash.Add(draw.Surface->Version());
            hash.Add(draw.Model);
            hash.Add(draw.Highlight);
        }
        return hash.Value();
    }

    // Tells whether one of these three programs has a uniform of that name. The instanced programs
    // are not asked: they draw moving things, which are no part of the kept picture.
    bool ReadByWorld(const std::string& name) const {
        for (const gl::Program* program : {&Lit, &LitHighlight, &Unlit}) {
            for (const gl::Program::Uniform& uniform : program->NamedUniforms()) {
                if (uniform.Name == name) return true;
            }
        }
        return false;
    }

    // Expects the shadow program in use, with modelLocation taken from it, and the wanted map
    // bound. The matrix goes straight to the light's clip space.
    void DrawCaster(const Mesh& mesh, const glm::mat4& model, GLint modelLocation) {
        if (mesh.IsEmpty()) return;
        const glm::mat4 clip = LightViewProjection * model;
        glUniformMatrix4fv(modelLocation, 1, GL_FALSE, glm::value_ptr(clip));
        mesh.Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Indices().size()), GL_UNSIGNED_INT, nullptr);
        ++Stats.ShadowDrawCalls;
    }

    /// Returns the texture to sample: the static map alone when nothing dynamic casts a shadow.
    GLuint DrawShadows() {
        const Frustum light(LightViewProjection);
        const int size = Options.ShadowMapSize;
        glUseProgram(ShadowDepth.Id());
        const GLint modelLocation = ShadowDepth.Location("uModelViewProjection");
        glViewport(0, 0, size, size);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        // Back faces go into the map: lit faces then lie well in front of the depth they are compared
        // with, which keeps flat floors free of acne without a large bias.
        glCullFace(GL_FRONT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 2.0f);
        glDisable(GL_BLEND);

        if (StaticShadowDirty) {
            glBindFramebuffer(GL_FRAMEBUFFER, StaticShadowFbo);
            glClear(GL_DEPTH_BUFFER_BIT);
            for (auto& [key, batch] : Batches) {
                if (!batch.CastsShadow || !light.Sees(batch.Merged.GetBounds())) continue;
                DrawCaster(batch.Merged, glm::mat4(1.0f), modelLocation);
            }
            for (const DrawItem& item : Items) {
                if (!item.Static || !item.CastsShadow) continue;
                if (!light.Sees(item.Geometry->GetBounds().Transformed(item.Model))) continue;
                DrawCaster(*item.Geometry, item.Model, modelLocation);
            }
            StaticShadowDirty = false;
            // The dynamic map still shows the old static shadows everywhere, so patching it by
            // rects is no longer enough and the next copy must be a full one.
            CopyValid = false;
            Stats.StaticShadowRedrawn = true;
        }

        Casters.clear();
        std::vector<glm::ivec4> rects;
        Hasher casters;
        for (const DrawItem& item : Items) {
            // Static items are already in the static map, and ghosts cast no shadow.
            if (item.Static || !item.CastsShadow || item.Surface->Shader() == ShaderKind::Ghost) continue;
            const Bounds bounds = item.Geometry->GetBounds().Transformed(item.Model);
            if (!light.Sees(bounds)) continue;
            Casters.push_back(&item);
            rects.push_back(TexelRect(bounds));
            casters.Add(item.Geometry);
            casters.Add(item.Model);
        }
        ShadeRects.clear();
        for (const DrawItem* item : Casters) ShadeRects.push_back(ShadeRect(item->Geometry->GetBounds().Transformed(item->Model)));
        MergeNearby(ShadeRects);
        // The hash covers mesh and matrix of each caster in order. An empty list gives the
        // starting value, which CasterHash also holds at first, so a scene without casters does
        // not count as moved.
        CastersMoved = casters.Value() != CasterHash;
        CasterHash = casters.Value();
        // The second map is made only while something casts a moving shadow; casters that hold
        // still keep last frame's.
        if (Casters.empty() || (!CastersMoved && CopyValid)) {
            glDisable(GL_POLYGON_OFFSET_FILL);
            glCullFace(GL_BACK);
            return Casters.empty() ? StaticShadowTexture : ShadowTexture;
        }
        // Many scattered casters: one rect around them all costs fewer blits than one each.
        if (rects.size() > 64) rects = {Union(rects)};

        // GL copies depth between framebuffers only with matching formats and nearest filtering.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, StaticShadowFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, ShadowFbo);
        if (!CopyValid) {
            glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        } else {
            // These are the places where last frame's casters were drawn. Restoring them wipes the
            // old shadows away; the rest of the map still equals the static one. This must happen
            // before DynamicRects takes this frame's rects, which the next frame will restore in
            // turn.
            for (const glm::ivec4& r : DynamicRects) {
                glBlitFramebuffer(r.x, r.y, r.z, r.w, r.x, r.y, r.z, r.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, ShadowFbo);
        for (const DrawItem* item : Casters) DrawCaster(*item->Geometry, item->Model, modelLocation);
        DynamicRects = std::move(rects);
        CopyValid = true;
        glDisable(GL_POLYGON_OFFSET_FILL);
        glCullFace(GL_BACK);
        return ShadowTexture;
    }

    /// The shadow-map texels a box can darken, with a texel to spare for the rasteriser.
    glm::ivec4 TexelRect(const Bounds& bounds) const {
        glm::vec2 low(1e30f), high(-1e30f);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the counter pick the low or high side on x, y and z: corner 5 is
            // 101 in binary and takes Max.x, Min.y and Max.z.
            const glm::vec3 point((corner & 1) ? bounds.Max.x : bounds.Min.x, (corner & 2) ? bounds.Max.y : bounds.Min.y,
                                  (corner & 4) ? bounds.Max.z : bounds.Min.z);
            const glm::vec4 clip = LightViewProjection * glm::vec4(point, 1.0f);
            const glm::vec2 texel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * static_cast<float>(Options.ShadowMapSize);
            low = glm::min(low, texel);
            high = glm::max(high, texel);
        }
        const int size = Options.ShadowMapSize;
        // Rounds outwards and adds two texels a side, so 255.3 to 300.6 becomes 253 to 303.
        // Clamping to the map keeps the blit inside it; a box beyond the edge ends up with an
        // empty rect.
        return {std::clamp(static_cast<int>(std::floor(low.x)) - 2, 0, size), std::clamp(static_cast<int>(std::floor(low.y)) - 2, 0, size),
                std::clamp(static_cast<int>(std::ceil(high.x)) + 2, 0, size), std::clamp(static_cast<int>(std::ceil(high.y)) + 2, 0, size)};
    }

    /// The screen pixels a caster's shadow can reach: its box and the box's shadow on the ground
    /// below it, grown by the blur of the shadow's edge.
    glm::ivec4 ShadeRect(const Bounds& bounds) const {
        const glm::vec3 sun = SunDirection();
        const glm::ivec4 everything{0, 0, Size.Width, Size.Height};
        // A low sun throws shadows across the view.
        if (sun.y > -0.2f) return everything;
        const float ground = std::min(bounds.Min.y, 0.0f);
        // Two shadow texels in world units: a fit radius of 13 on a 1024 map gives 52 / 1024,
        // about 0.05.
        const float blur = 4.0f * Fit.Radius / static_cast<float>(Options.ShadowMapSize);
        glm::vec2 low(1e30f), high(-1e30f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 point((corner & 1) ? bounds.Max.x + blur : bounds.Min.x - blur, (corner & 2) ? bounds.Max.y : bounds.Min.y,
                                  (corner & 4) ? bounds.Max.z + blur : bounds.Min.z - blur);
            // The factor is the distance to travel along the sun. From height 2 to ground 0 with
            // sun (0.6, -0.8, 0) it is -2 / -0.8 = 2.5, which moves the point 1.5 in x. The early
            // return above keeps sun.y well away from 0, so the division holds.
            const glm::vec3 onGround = point + sun * ((ground - point.y) / sun.y);
            for (const glm::vec3& p : {point, onGround}) {
                const glm::vec4 clip = ViewProjection * glm::vec4(p, 1.0f);
                const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(Size.Width, Size.Height);
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
        }
        return {std::clamp(static_cast<int>(std::floor(low.x)) - 2, 0, Size.Width),
                std::clamp(static_cast<int>(std::floor(low.y)) - 2, 0, Size.Height),
                std::clamp(static_cast<int>(std::ceil(high.x)) + 2, 0, Size.Width),
                std::clamp(static_cast<int>(std::ceil(high.y)) + 2, 0, Size.Height)};
    }

    static long long Area(const glm::ivec4& r) {
        // Sides that run backwards count as 0, and the product is taken in 64 bits.
        return static_cast<long long>(std::max(r.z - r.x, 0)) * std::max(r.w - r.y, 0);
    }

    /// Joins rects that overlap or lie close, and any beyond kMostShadeRects: each rect draws the
    /// still world's meshes under it again, so fewer rects save vertex work at the cost of pixels.
    static void MergeNearby(std::vector<glm::ivec4>& rects) {
        if (rects.size() > kMostMergedRects) rects = {Union(rects)};
        while (rects.size() > 1) {
            std::size_t bestA = 0, bestB = 1;
            long long bestAdded = std::numeric_limits<long long>::max();
            for (std::size_t a = 0; a < rects.size(); ++a) {
                for (std::size_t b = a + 1; b < rects.size(); ++b) {
                    // The pixels that joining the pair would draw beyond drawing both apart; it is
                    // negative when they overlap. The pair with the lowest value is joined first.
                    const long long added = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
                    if (added < bestAdded) bestAdded = added, bestA = a, bestB = b;
                }
            }
            const long long parts = Area(rects[bestA]) + Area(rects[bestB]);
            // Stops when few enough rects are left and the best join would waste more than half of
            // the pair's own area. Two 10 x 10 rects 5 apart join: 50 * 2 is not above 200. At 20
            // apart the union adds 200, and 400 > 200 keeps them separate.
            if (rects.size() <= kMostShadeRects && bestAdded * 2 > parts) return;
            rects[bestA] = Union(rects[bestA], rects[bestB]);
            // bestB is always the larger index, so erasing it does not move the union just stored
            // at bestA.
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
        }
    }

    static glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }

    // The list must not be empty, as the first rect is the starting value; both callers check for
    // a large count beforehand.
    static glm::ivec4 Union(const std::vector<glm::ivec4>& rects) {
        glm::ivec4 all = rects.front();
        for (const glm::ivec4& r : rects) all = Union(all, r);
        return all;
    }

    // ---- The lit pass --------------------------------------------------------------------------

    gl::Program& ProgramFor(ShaderKind kind, bool highlight) {
        switch (kind) {
            case ShaderKind::Unlit: return Unlit;
            case ShaderKind::Ghost: return Ghost;
            case ShaderKind::Lit: break;
        }
        return highlight ? LitHighlight : Lit;
    }

    bool IsGlobal(const std::string& name) const {
        for (const Material::Property& value : Globals.Values()) {
            if (value.Name == name) return true;
        }
        return false;
    }

    // Makes a program current and gives it what is shared by all draws of a pass: shadow map on
    // texture unit 1, light, view direction and global values. GL ignores a uniform location of
    // -1, so a program may lack some of these.
    void UseProgram(gl::Program& program, GLuint shadowTexture) {
        glUseProgram(program.Id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glUniform1i(program.Location("uShadowMap"), 1);
        const float texel = 1.25f / static_cast<float>(Options.ShadowMapSize);
        glUniform2f(program.Location("uShadowTexel"), texel, texel);
        glUniform3fv(program.Location("uSkyColor"), 1, glm::value_ptr(Light.SkyColor));
        glUniform3fv(program.Location("uGroundColor"), 1, glm::value_ptr(Light.GroundColor));
        const glm::vec3 sun = SunDirection();
        glUniform3fv(program.Location("uSunDirection"), 1, glm::value_ptr(sun));
        const glm::vec3 sunColor = Light.SunColor * Light.SunIntensity;
        glUniform3fv(program.Location("uSunColor"), 1, glm::value_ptr(sunColor));
        glUniform1f(program.Location("uShadowStrength"), Light.ShadowStrength);
        const glm::vec3 forward = View.Forward();
        glUniform3fv(program.Location("uViewDirection"), 1, glm::value_ptr(forward));
        // Uniform values stay with a program while others are in use, so the globals need sending
        // again only when their version has moved on since this program last received them.
        if (program.GlobalsVersion != Globals.Version()) {
            for (const gl::Program::Uniform& uniform : program.NamedUniforms()) {
                for (const Material::Property& value : Globals.Values()) {
                    if (value.Name == uniform.Name) gl::Program::Set(uniform, glm::value_ptr(value.Value));
                }
            }
            program.GlobalsVersion = Globals.Version();
        }
    }

    // Sets every named uniform that is not a global, with zero where the material has no value;
    // otherwise the value of the material drawn before would remain in the program. Globals are
    // left out because UseProgram has set them and does not repeat that for each material.
    void ApplyMaterial(const gl::Program& program, const Material& material) {
        for (const gl::Program::Uniform& uniform : program.NamedUniforms()) {
            if (IsGlobal(uniform.Name)) continue;
            glm::vec4 value = material.GetVector(uniform.Name, glm::vec4(0.0f));
            gl::Program::Set(uniform, glm::value_ptr(value));
        }
    }

    // Sorts what the camera can see into Still, Moving and Transparent. It must run after
    // RebuildBatches, because the draws point into the merged meshes. Batches need no matrix of
    // their own since their vertices are in world space.
    void Cull() {
        const Frustum frustum(ViewProjection);
        const glm::vec3 forward = View.Forward();
        Still.clear();
        Moving.clear();
        Transparent.clear();
        for (auto& [key, batch] : Batches) {
            if (batch.Merged.IsEmpty()) continue;
            const Bounds& bounds = batch.Merged.GetBounds();
            if (!frustum.Sees(bounds)) {
                ++Stats.Culled;
                continue;
            }
            Still.push_back({&batch.Merged, batch.Surface.Get(), glm::mat4(1.0f), false, glm::dot(bounds.Center(), forward), bounds});
        }
        for (const auto& [handle, entry] : Statics) {
            // A highlighted prop stays in its merged batch and is drawn a second time on its own,
            // so switching a highlight does not rebuild the batch.
            if (!entry.Highlight) continue;
            const Bounds bounds = entry.Geometry->GetBounds().Transformed(entry.Model);
            if (!frustum.Sees(bounds)) continue;
            Still.push_back({entry.Geometry.Get(), entry.Surface.Get(), entry.Model, true, glm::dot(bounds.Center(), forward), bounds});
        }
        for (const DrawItem& item : Items) {
            const Bounds bounds = item.Geometry->GetBounds().Transformed(item.Model);
            if (!frustum.Sees(bounds)) {
                ++Stats.Culled;
                continue;
            }
            Draw draw{item.Geometry, item.Surface, item.Model, item.Highlight, glm::dot(bounds.Center(), forward), bounds};
            if (item.Surface->Shader() == ShaderKind::Ghost) {
                Transparent.push_back(draw);
            } else {
                (item.Static ? Still : Moving).push_back(draw);
            }
        }
        // Within one program and material, near things first: the depth test then spares the
        // fragments they hide, which is most of what a software rasteriser spends.
        const auto nearFirst = [](const Draw& a, const Draw& b) {
            // The shader, highlight and material come before depth, so DrawList changes program
            // and uniforms seldom.
            return std::make_tuple(a.Surface->Shader(), a.Highlight, a.Surface->Id(), a.Depth) <
                   std::make_tuple(b.Surface->Shader(), b.Highlight, b.Surface->Id(), b.Depth);
        };
        std::sort(Still.begin(), Still.end(), nearFirst);
        std::sort(Moving.begin(), Moving.end(), nearFirst);
        // Far things first: blending a near ghost over a far one is right only in that order.
        std::sort(Transparent.begin(), Transparent.end(), [](const Draw& a, const Draw& b) { return a.Depth > b.Depth; });
    }

    /// Draws the still world, or copies it from the kept picture when nothing it depends on changed.
    /// The kept picture holds only the static shadows; moving casters' shadows are drawn into it
    /// afresh each frame, inside the rects where they can fall.
    /// Leaves the still world in the scene target, and with smoothing smoothed in the present
    /// target, for the moving things to be drawn over.
    void DrawStillWorld(GLuint shadowTexture) {
        const bool keep = Samples == 0 && Options.KeepStillWorld && KeptFbo != 0;
        if (!keep) {
            DrawWholeStillWorld(shadowTexture);
            return;
        }
        const std::uint64_t key = StillWorldKey();
        // DrawShadows returned the dynamic map, so at least one moving caster is in the light's
        // view.
        const bool movingShadows = shadowTexture != StaticShadowTexture;
        // While the camera moves (a drag, a zoom) a picture kept now would be stale next frame: it
        // is only made once the view has held still for a frame.
        const bool steady = key == LastStillKey && !Stats.StaticShadowRedrawn;
        // Stored before the returns below, so that the next frame compares with this one whichever
        // path is taken.
        LastStillKey = key;
        const bool kept = KeptValid && key == KeptKey && !Stats.StaticShadowRedrawn;
        if (movingShadows) GatherShadeRectDraws();
        // Shadows spread over much of the view are cheaper drawn with the whole world than into it.
        if ((!kept && !steady) || (kept && movingShadows && ShadeRectsCostMore())) {
            if (!kept) KeptValid = SmoothedValid = false;
            DrawWholeStillWorld(shadowTexture);
            return;
        }
        // Whether the scene target holds the kept picture (it is copied there only when needed).
        bool sceneHoldsKept = false;
        if (!kept) {
            glBindFramebuffer(GL_FRAMEBUFFER, SceneFbo());
            ClearScene();
            // Drawn with the static map even while things move, because a moving shadow in the
            // kept picture would stay behind when its caster leaves.
            DrawList(Still, StaticShadowTexture);
            Stats.WorldCacheRedrawn = true;
            KeptValid = true;
            KeptKey = key;
            SmoothedValid = false;
            CopyTarget(SceneFbo(), KeptFbo, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            sceneHoldsKept = true;
        }
        // Copies the kept colour and depth to the scene target at most once a frame. When a
        // smoothed picture is ready and nothing throws a moving shadow, the copy is not needed at
        // all.
        const auto holdKept = [&] {
            if (!sceneHoldsKept) CopyTarget(KeptFbo, SceneFbo(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            sceneHoldsKept = true;
        };
        if (Smoothing && SmoothedValid) {
            // The depth comes from the buffer shared with the kept target, so moving things drawn
            // next are hidden correctly by the world.
            CopyTarget(SmoothedFbo, PresentFbo, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (Smoothing) {
            holdKept();
            SmoothIntoPresent();
            // Colour is enough here: the smoothed target already has the kept depth attached.
            CopyTarget(PresentFbo, SmoothedFbo, GL_COLOR_BUFFER_BIT);
            SmoothedValid = true;
        } else {
            holdKept();
        }
        if (!movingShadows) return;
        // The rects are drawn into the unsmoothed scene, which therefore has to hold the kept
        // world, also around the rects where the smoothing pass looks up neighbouring pixels.
        holdKept();
        glBindFramebuffer(GL_FRAMEBUFFER, SceneFbo());
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // The scissor limits clearing as well as drawing, so each rect is emptied and drawn again
        // with the dynamic map while the kept world around it stays. RectDraws[i] belongs to
        // ShadeRects[i].
        glEnable(GL_SCISSOR_TEST);
        for (std::size_t i = 0; i < ShadeRects.size(); ++i) {
            const glm::ivec4& rect = ShadeRects[i];
            glScissor(rect.x, rect.y, rect.z - rect.x, rect.w - rect.y);
            ClearScene();
            DrawList(RectDraws[i], shadowTexture);
        }
        // Runs after all the rects are drawn, so that smoothing reads finished pixels where two of
        // them touch.
        if (Smoothing) {
            for (const glm::ivec4& rect : ShadeRects) {
                glScissor(rect.x, rect.y, rect.z - rect.x, rect.w - rect.y);
                SmoothIntoPresent();
            }
        }
        // Left on, the scissor would also cut the later draws and target copies to the last rect.
        glDisable(GL_SCISSOR_TEST);
    }

    // The plain path: clears the scene target and draws all of Still with the map given, moving
    // shadows included. It does not touch the kept target.
    void DrawWholeStillWorld(GLuint shadowTexture) {
        glBindFramebuffer(GL_FRAMEBUFFER, SceneFbo());
        ClearScene();
        DrawList(Still, shadowTexture);
        Stats.WorldCacheRedrawn = true;
        if (Smoothing) SmoothIntoPresent();
    }

    /// The still world's draws under each shade rect.
    void GatherShadeRectDraws() {
        // A caster in the light's view but off the screen has its rect clamped to nothing.
        // Dropping such rects before the lists are made keeps both vectors in step.
        std::erase_if(ShadeRects, [](const glm::ivec4& r) { return r.z <= r.x || r.w <= r.y; });
        RectDraws.resize(ShadeRects.size());
        for (std::size_t i = 0; i < ShadeRects.size(); ++i) {
            const Frustum inside(NarrowTo(ShadeRects[i], Size, ViewProjection));
            RectDraws[i].clear();
            for (const Draw& draw : Still) {
                // Copies keep the order of Still, so they need no sorting. A large batch may
                // appear under several rects and is then drawn once for each.
                if (inside.Sees(draw.Box)) RectDraws[i].push_back(draw);
            }
        }
    }

    bool ShadeRectsCostMore() const {
        std::size_t all = 0, again = 0;
        for (const Draw& draw : Still) all += draw.Geometry->TriangleCount();
        for (const std::vector<Draw>& draws : RectDraws) {
            for (const Draw& draw : draws) again += draw.Geometry->TriangleCount();
        }
        long long area = 0;
        for (const glm::ivec4& rect : ShadeRects) area += Area(rect);
        const long long screen = static_cast<long long>(Size.Width) * Size.Height;
        // Vertex work counts once it is large: a software driver pays some 0.2 us a triangle.
        return area * 5 > screen * 3 || (again > kFewTriangles && again * 5 > all * 3);
    }

    // Clears whatever framebuffer is bound, within the scissor if one is on. The depth mask has to
    // be on, or the depth would not be cleared. Alpha is written as 1 whatever the clear colour
    // holds.
    void ClearScene() const {
        glClearColor(ClearColor.r, ClearColor.g, ClearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Copies between targets of the same size, and also resolves the multisampled target at the
    // end of a frame. The read and draw bindings are left pointing at different framebuffers, so
    // callers bind the one they need before drawing.
    void CopyTarget(GLuint from, GLuint to, GLbitfield what) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, Size.Width, Size.Height, 0, 0, Size.Width, Size.Height, what, GL_NEAREST);
    }

    void DrawList(const std::vector<Draw>& draws, GLuint shadowTexture) {
        const gl::Program* current = nullptr;
        const Material* material = nullptr;
        GLint clipLocation = -1, shadowLocation = -1, normalLocation = -1;
        // Moves clip coordinates from -1..1 to the 0..1 in which the shadow texture and its depths
        // are addressed: -1 becomes 0 and 1 becomes 1.
        const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
        const glm::mat4 shadowMatrix = bias * LightViewProjection;
        bool highlighted = false;
        for (const Draw& draw : draws) {
            gl::Program& program = ProgramFor(draw.Surface->Shader(), draw.Highlight);
            if (!program.IsValid()) continue;
            if (&program != current) {
                UseProgram(program, shadowTexture);
                current = &program;
                // Uniforms belong to a program, so after a switch the material must be sent again
                // even if it is the same one.
                material = nullptr;
                clipLocation = program.Location("uModelViewProjection");
                shadowLocation = program.Location("uModelShadow");
                normalLocation = program.Location("uNormalMatrix");
            }
            if (draw.Surface != material) {
                ApplyMaterial(program, *draw.Surface);
                material = draw.Surface;
            }
            if (draw.Highlight != highlighted) {
                highlighted = draw.Highlight;
                // A highlighted static prop is drawn over its merged copy.
                if (highlighted) {
                    glEnable(GL_POLYGON_OFFSET_FILL);
                    // Pulls the highlighted copy slightly towards the camera, so that it wins the
                    // depth test against the same triangles in the merged mesh instead of
                    // flickering with them.
                    glPolygonOffset(-1.0f, -2.0f);
                } else {
                    glDisable(GL_POLYGON_OFFSET_FILL);
                }
            }
            const glm::mat4 clip = ViewProjection * draw.Model;
            const glm::mat4 shadow = shadowMatrix * draw.Model;
            glUniformMatrix4fv(clipLocation, 1, GL_FALSE, glm::value_ptr(clip));
            glUniformMatrix4fv(shadowLocation, 1, GL_FALSE, glm::value_ptr(shadow));
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.Model)));
            glUniformMatrix3fv(normalLocation, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            draw.Geometry->Bind();
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.Geometry->Indices().size()), GL_UNSIGNED_INT, nullptr);
            ++Stats.DrawCalls;
            Stats.Triangles += draw.Geometry->TriangleCount();
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Gives surfaces a number that is equal when shader and properties, apart from _Color, are
    // equal. The answer is remembered by material id until the material's version changes. Numbers
    // start at 1, so a Kind of 0 marks an entry that has just been created.
    std::uint32_t SurfaceKindOf(const Material& material) {
        SurfaceKindEntry& entry = SurfaceKinds[material.Id()];
        if (entry.Version == material.Version() && entry.Kind != 0) return entry.Kind;
        std::string key(1, static_cast<char>('0' + static_cast<int>(material.Shader())));
        for (const Material::Property& property : material.Properties()) {
            if (property.Name == "_Color") continue;
            // The key is the property's name followed by the bytes of its value, so values must
            // match exactly and not just nearly.
            key += property.Name;
            key.append(reinterpret_cast<const char*>(&property.Value), sizeof(property.Value));
        }
        auto [found, added] = SurfaceKindIds.emplace(key, static_cast<std::uint32_t>(SurfaceKindIds.size() + 1));
        (void)added;
        entry = {material.Version(), found->second};
        return entry.Kind;
    }

    /// Moving things: copies of one mesh whose surfaces differ at most in colour are drawn in one
    /// instanced call (sixty cats are some two dozen calls, not one a part); a mesh drawn once, and
    /// a highlighted thing, take the single path. Runs keep the near-first order of their first
    /// member.
    void DrawMoving(GLuint shadowTexture) {
        Runs.clear();
        std::vector<Draw> singles;
        std::unordered_map<std::uint64_t, std::size_t> runIndex;
        for (const Draw& draw : Moving) {
            const ShaderKind kind = draw.Surface->Shader();
            if (draw.Highlight || kind == ShaderKind::Ghost) {
                singles.push_back(draw);
                continue;
            }
            const gl::Program* program = kind == ShaderKind::Unlit ? &UnlitInstanced : &LitInstanced;
            const std::uint32_t surface = SurfaceKindOf(*draw.Surface);
            // Packs mesh address, surface and shader into one number for a quick lookup. Different
            // sets can give the same number, so the run found is compared field by field below.
            const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(draw.Geometry) << 20) ^
                                      (static_cast<std::uint64_t>(surface) << 1) ^ (kind == ShaderKind::Unlit ? 1u : 0u);
            auto [found, added] = runIndex.emplace(key, Runs.size());
            if (added) Runs.push_back({program, draw.Geometry, surface, {}});
            InstanceRun& run = Runs[found->second];
            // Two meshes may share a key by chance: they are told apart here.
            if (run.Geometry != draw.Geometry || run.SurfaceKind != surface || run.Program != program) {
                singles.push_back(draw);
                continue;
            }
            // Points into Moving, which must not change until the runs are drawn.
            run.Draws.push_back(&draw);
        }
        for (const InstanceRun& run : Runs)
            if (run.Draws.size() == 1) singles.push_back(*run.Draws.front());
        // Singles were gathered from three places and are out of order; sorting again lets
        // DrawList save state changes and draw near things first.
        std::sort(singles.begin(), singles.end(), [](const Draw& a, const Draw& b) {
            return std::make_tuple(a.Surface->Shader(), a.Highlight, a.Surface->Id(), a.Depth) <
                   std::make_tuple(b.Surface->Shader(), b.Highlight, b.Surface->Id(), b.Depth);
        });
        DrawList(singles, shadowTexture);

        const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
        const glm::mat4 shadowMatrix = bias * LightViewProjection;
        // Floats per copy: the clip matrix at 0, the shadow matrix at 16, the normal matrix at 32
        // and the colour at 41, 45 in all. The third copy starts at float 90.
        constexpr int kFloats = 16 + 16 + 9 + 4;
        const gl::Program* current = nullptr;
        for (const InstanceRun& run : Runs) {
            if (run.Draws.size() < 2) continue;
            gl::Program& program = const_cast<gl::Program&>(*run.Program);
            if (!program.IsValid()) continue;
            if (&program != current) {
                UseProgram(program, shadowTexture);
                current = &program;
            }
            // Any member's material would do, as the members of a run share a surface kind and
            // differ at most in colour.
            ApplyMaterial(program, *run.Draws.front()->Surface);
            // Each copy's colour comes with the copy.
            const GLint colorLocation = program.Location("_Color");
            if (colorLocation >= 0) glUniform4f(colorLocation, 1, 1, 1, 1);
            InstanceValues.resize(run.Draws.size() * kFloats);
            float* out = InstanceValues.data();
            for (const Draw* draw : run.Draws) {
                const glm::mat4 clip = ViewProjection * draw->Model;
                const glm::mat4 shadow = shadowMatrix * draw->Model;
                const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(draw->Model)));
                const glm::vec4 color = draw->Surface->GetVector("_Color", glm::vec4(1.0f));
                std::memcpy(out, glm::value_ptr(clip), 16 * sizeof(float));
                std::memcpy(out + 16, glm::value_ptr(shadow), 16 * sizeof(float));
                std::memcpy(out + 32, glm::value_ptr(normal), 9 * sizeof(float));
                std::memcpy(out + 41, glm::value_ptr(color), 4 * sizeof(float));
                out += kFloats;
            }
            // Must come before the attribute setup: the pointers set below are stored in the
            // vertex array that is bound at that moment.
            run.Geometry->Bind();
            if (InstanceVbo == 0) glGenBuffers(1, &InstanceVbo);
            glBindBuffer(GL_ARRAY_BUFFER, InstanceVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(InstanceValues.size() * sizeof(float)),
                         InstanceValues.data(), GL_STREAM_DRAW);
            const GLsizei stride = kFloats * sizeof(float);
            const auto column = [&](GLuint location, int size, int offset) {
                glEnableVertexAttribArray(location);
                glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset) * sizeof(float)));
                // A divisor of 1 moves the attribute on once per copy instead of once per vertex.
                glVertexAttribDivisor(location, 1);
            };
            // An attribute holds at most four floats, so a matrix takes one location per column: 3
            // to 6 for clip, 7 to 10 for shadow, 11 to 13 for normals, and 14 for the colour. The
            // instanced vertex shader has to declare the same numbers.
            for (int c = 0; c < 4; ++c) column(3 + c, 4, c * 4);
            for (int c = 0; c < 4; ++c) column(7 + c, 4, 16 + c * 4);
            for (int c = 0; c < 3; ++c) column(11 + c, 3, 32 + c * 3);
            column(14, 4, 41);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.Geometry->Indices().size()), GL_UNSIGNED_INT,
                                    nullptr, static_cast<GLsizei>(run.Draws.size()));
            // The mesh's own state is left as the single path expects it.
            for (GLuint location = 3; location <= 14; ++location) {
                glVertexAttribDivisor(location, 0);
                glDisableVertexAttribArray(location);
            }
            ++Stats.DrawCalls;
            Stats.Triangles += run.Geometry->TriangleCount() * run.Draws.size();
        }
    }

    /// Particles are drawn as camera-facing quads from one stream buffer in one call.
    void DrawParticles() {
        std::size_t count = 0;
        for (const ParticleSystem* system : ParticleSystems) count += system->Count();
        if (count == 0 || !Particles.IsValid()) return;
        // 16384 quads of 4 corners use indices 0 to 65535, the whole 16-bit range; particles
        // beyond that are not drawn.
        count = std::min<std::size_t>(count, 16384);  // 16-bit indices
        ReserveParticleQuads(count);
        FillParticleQuads(count);
        DrawParticleQuads();
    }

    // Grows the buffers when more quads are needed and never shrinks them. The indices follow one
    // pattern for every quad, so they are written once per growth and not per frame: quad 1 uses
    // 4, 5, 6 and 4, 6, 7.
    void ReserveParticleQuads(std::size_t count) {
        if (count <= ParticleCapacity) return;
        ParticleCapacity = std::max<std::size_t>(count, 256);
        if (ParticleVao == 0) {
            glGenVertexArrays(1, &ParticleVao);
            glGenBuffers(1, &ParticleVbo);
            glGenBuffers(1, &ParticleIbo);
        }
        // The index buffer binding and the attribute pointers are recorded in the vertex array, so
        // it is bound before them.
        glBindVertexArray(ParticleVao);
        glBindBuffer(GL_ARRAY_BUFFER, ParticleVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ParticleCapacity * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
        std::vector<std::uint16_t> indices;
        indices.reserve(ParticleCapacity * 6);
        for (std::size_t i = 0; i < ParticleCapacity; ++i) {
            const auto base = static_cast<std::uint16_t>(i * 4);
            indices.insert(indices.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                           base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ParticleIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, Normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, Color)));
    }

    void FillParticleQuads(std::size_t count) {
        // Quads face the camera: their corners run along its right and up axes. The corner is carried in the normal.
        const glm::vec3 right = View.Right();
        const glm::vec3 up = View.Up();
        const glm::vec2 corners[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
        ParticleVertices.clear();
        for (const ParticleSystem* system : ParticleSystems) {
            for (const Particle& particle : system->Particles()) {
                // Stops at the number of quads that were reserved. Systems submitted later lose
                // their particles first.
                if (ParticleVertices.size() >= count * 4) return;
                const float half = particle.Size() * 0.5f;
                // The 0.5 makes the cast to bytes round to nearest; after the clamp the largest
                // value is 255.5, which still becomes 255.
                const glm::vec4 color = glm::clamp(particle.Color(), 0.0f, 1.0f) * 255.0f + 0.5f;
                for (const glm::vec2& corner : corners) {
                    Vertex vertex;
                    vertex.Position = particle.Position + (right * corner.x + up * corner.y) * half;
                    vertex.Normal = glm::vec3(corner, 0.0f);
                    vertex.Color = glm::u8vec4(color);
                    ParticleVertices.push_back(vertex);
                }
            }
        }
    }

    void DrawParticleQuads() {
        glBindVertexArray(ParticleVao);
        glBindBuffer(GL_ARRAY_BUFFER, ParticleVbo);
        // Overwrites the start of the buffer, which ReserveParticleQuads has made large enough.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ParticleVertices.size() * sizeof(Vertex)), ParticleVertices.data());
        glUseProgram(Particles.Id());
        glUniformMatrix4fv(Particles.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(ViewProjection));
        glEnable(GL_BLEND);
        // Colours are added as they come and the background is dimmed by alpha, so the shader must
        // output colour already multiplied by alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Particles are hidden by solid things but do not write depth, or a near quad's empty
        // corners would cut holes in those behind it. The state is put back below, since a later
        // clear needs the depth mask on.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        // Four vertices make a quad of six indices and two triangles, hence the factors here and
        // in the count below.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ParticleVertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        ++Stats.DrawCalls;
        Stats.Triangles += ParticleVertices.size() / 2;
    }

    // Runs after solid things, whose depth hides what lies behind them. The depth mask is off so
    // that ghosts blend with each other instead of blocking one another.
    void DrawSeeThrough(GLuint shadowTexture) {
        if (Transparent.empty()) return;
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawList(Transparent, shadowTexture);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
};

Renderer::Renderer(const platform::Window& window, const RendererOptions& options) : _state(std::make_unique<State>()) {
    State& s = *_state;
    s.Options = options;
    // Clamped before the check for a context and before the shadow maps are made from it; other
    // code divides by this size.
    s.Options.ShadowMapSize = std::clamp(options.ShadowMapSize, 256, 4096);
    // The function is looked up before it is called, and a null version string means that no
    // context is current. Either way Available stays false and the drawing methods do nothing.
    if (window.GetProcAddress("glGetString") == nullptr || glGetString(GL_VERSION) == nullptr) {
        Log::Info("[Render] no GL context, drawing is off");
        return;
    }
    s.Available = true;
    s.Software = NamesSoftwareDriver(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The shader has two variants, so other counts fall to one of them: 3 becomes 1 and 9 becomes
    // 4.
    s.Options.ShadowTaps = options.ShadowTaps >= 4 ? 4 : 1;
    const std::string lit = s.Options.ShadowTaps == 4 ? "LIT\n#define SHADOW_TAPS_4" : "LIT";
    s.Lit = gl::Program("lit", Source(nullptr, shaders::kWorldVertex), Source(lit.c_str(), shaders::kWorldFragment));
    // The rim of a selected object has a program of its own: every other pixel is spared its cost.
    s.LitHighlight = gl::Program("lit highlight", Source(nullptr, shaders::kWorldVertex),
                                 Source((lit + "\n#define HIGHLIGHT").c_str(), shaders::kWorldFragment));
    s.Unlit = gl::Program("unlit", Source(nullptr, shaders::kWorldVertex), Source("UNLIT", shaders::kWorldFragment));
    s.LitInstanced = gl::Program("lit instanced", Source(nullptr, shaders::kWorldVertexInstanced),
                                 Source(lit.c_str(), shaders::kWorldFragment));
    s.UnlitInstanced = gl::Program("unlit instanced", Source(nullptr, shaders::kWorldVertexInstanced),
                                   Source("UNLIT", shaders::kWorldFragment));
    s.Ghost = gl::Program("ghost", Source(nullptr, shaders::kWorldVertex), Source("GHOST", shaders::kWorldFragment));
    s.ShadowDepth = gl::Program("shadow", Source(nullptr, shaders::kShadowVertex), Source(nullptr, shaders::kShadowFragment));
    s.Particles = gl::Program("particles", Source(nullptr, shaders::kParticleVertex), Source(nullptr, shaders::kParticleFragment));
    s.EdgeSmoothing = gl::Program("edge smoothing", Source(nullptr, shaders::kEdgeSmoothingVertex),
                                  Source(nullptr, shaders::kEdgeSmoothingFragment));
    s.MakeShadowMap(s.StaticShadowFbo, s.StaticShadowTexture);
    s.MakeShadowMap(s.ShadowFbo, s.ShadowTexture);
    // Makes _Night a known global from the start, so that ApplyMaterial leaves it alone and a
    // program that reads it gets 0 until another value is set.
    s.Globals.SetGlobalFloat("_Night", 0.0f);
}

Renderer::~Renderer() = default;

bool Renderer::IsAvailable() const { return _state->Available; }

// Takes effect at the next Begin, which sees the stale flag and makes new targets; a frame already
// begun keeps its own.
void Renderer::SetAntiAliasing(AntiAliasing mode) {
    State& s = *_state;
    if (s.Options.AntiAliasingMode == mode) return;
    s.Options.AntiAliasingMode = mode;
    s.TargetsStale = true;
}

AntiAliasing Renderer::GetAntiAliasing() const { return _state->Options.AntiAliasingMode; }

void Renderer::SetEdgeSmoothing(bool on) {
    State& s = *_state;
    if (s.Options.SmoothEdges == on) return;
    s.Options.SmoothEdges = on;
    s.TargetsStale = true;
}

bool Renderer::EdgeSmoothingInUse() const {
    const State& s = *_state;
    // Between a change of options and the next Begin the answer comes from the options, not from
    // targets about to be replaced; AntiAliasingInUse does the same.
    return s.TargetsStale ? s.Resolve(s.Options.AntiAliasingMode) == AntiAliasing::None && s.Options.SmoothEdges : s.Smoothing;
}

AntiAliasing Renderer::AntiAliasingInUse() const {
    const State& s = *_state;
    return s.TargetsStale ? s.Resolve(s.Options.AntiAliasingMode) : s.InUse;
}

bool Renderer::IsSoftwareDriver() const { return _state->Software; }

// Needs no dirty flag: at the next End UpdateShadowFit compares the sun's direction, and
// StillWorldKey includes the lighting values and the clear colour.
void Renderer::SetLighting(const Lighting& lighting) { _state->Light = lighting; }
const Lighting& Renderer::GetLighting() const { return _state->Light; }
void Renderer::SetClearColor(const glm::vec4& color) { _state->ClearColor = color; }
GlobalShaderValues& Renderer::Globals() { return _state->Globals; }

// Records the prop and puts it in the batch for its material and ground cell; the merging itself
// waits for the next End, so adding many props at once builds each batch once. Returns 0 without a
// mesh or material. Handles count up from 1, so 0 can stand for no prop.
StaticHandle Renderer::AddStatic(Shared<Mesh> mesh, Shared<Material> material, const glm::mat4& model, bool castsShadow) {
    State& s = *_state;
    if (!mesh || !material) {
        Log::Error("[Render] a static prop needs a mesh and a material");
        return 0;
    }
    const Bounds bounds = mesh->GetBounds().Transformed(model);
    // An empty mesh has no centre, so the translation in the matrix's last column picks the cell.
    const glm::vec3 center = bounds.IsEmpty() ? glm::vec3(model[3]) : bounds.Center();
    const float cell = std::max(s.Options.StaticCellSize, 1.0f);
    // Rounding down, not towards zero, keeps cells equal in size around the origin: with cell size
    // 10, x = 3 falls in cell 0 and x = -3 in cell -1.
    const BatchKey key{material->Id(), static_cast<int>(std::floor(center.x / cell)),
                       static_cast<int>(std::floor(center.z / cell)), castsShadow};
    const StaticHandle handle = s.NextHandle++;
    s.Statics[handle] = StaticEntry{std::move(mesh), material, model, castsShadow, false, key};
    StaticBatch& batch = s.Batches[key];
    batch.Surface = std::move(material);
    batch.CastsShadow = castsShadow;
    batch.Members.push_back(handle);
    batch.Dirty = true;
    return handle;
}

// An unknown handle is ignored. The batch is found through the entry's key, so this has to happen
// before the entry is erased. A batch left without members goes at the next End.
void Renderer::RemoveStatic(StaticHandle handle) {
    State& s = *_state;
    auto found = s.Statics.find(handle);
    if (found == s.Statics.end()) return;
    auto batch = s.Batches.find(found->second.Key);
    if (batch != s.Batches.end()) {
        std::erase(batch->second.Members, handle);
        batch->second.Dirty = true;
    }
    s.Statics.erase(found);
    ++s.StaticVersion;
}

// NextHandle is not reset, so a handle from before the clear does not match a prop added later.
void Renderer::ClearStatic() {
    _state->Statics.clear();
    _state->Batches.clear();
    _state->StaticShadowDirty = true;
    ++_state->StaticVersion;
}

void Renderer::SetStaticHighlight(StaticHandle handle, bool highlight) {
    auto found = _state->Statics.find(handle);
    if (found == _state->Statics.end() || found->second.Highlight == highlight) return;
    found->second.Highlight = highlight;
    // Outdates the kept picture. The merged mesh and the static shadow are unaffected by a
    // highlight.
    ++_state->StaticVersion;
}

std::size_t Renderer::StaticCount() const { return _state->Statics.size(); }

// Starts a frame: copies the camera, drops the lists of the last frame and makes new targets if
// size or options changed. A viewport of 0, as for a minimised window, is raised to 1 pixel so
// that targets and divisions by the size stay valid.
void Renderer::Begin(const Camera& camera, platform::Size viewport) {
    State& s = *_state;
    s.View = camera;
    s.Items.clear();
    s.ParticleSystems.clear();
    s.InFrame = true;
    viewport.Width = std::max(viewport.Width, 1);
    viewport.Height = std::max(viewport.Height, 1);
    if (s.Available && (s.TargetsStale || viewport.Width != s.Size.Width || viewport.Height != s.Size.Height)) {
        s.MakeTargets(viewport);
    }
    s.Size = viewport;
    s.ViewProjection = camera.ViewProjection({static_cast<float>(viewport.Width), static_cast<float>(viewport.Height)});
}

void Renderer::Submit(const DrawItem& item) {
    // Dropping incomplete and empty items here lets the later steps use both pointers without
    // checking. The item is copied but what it points to is not: mesh and material must live until
    // End.
    if (!_state->InFrame || item.Geometry == nullptr || item.Surface == nullptr || item.Geometry->IsEmpty()) return;
    _state->Items.push_back(item);
}

void Renderer::Submit(const ParticleSystem& particles) {
    if (!_state->InFrame) return;
    // Kept by address and read during End, so the system must live until then, and it is drawn as
    // it stands at that moment.
    _state->ParticleSystems.push_back(&particles);
}

// The steps depend on each other. Batches come first because shadows and culling read the merged
// meshes; the fit and the hash of static items decide whether DrawShadows renews the static map;
// culling fills the lists that the draws use. Solid things come before see-through ones, and
// particles last.
void Renderer::End() {
    State& s = *_state;
    if (!s.InFrame) return;
    s.InFrame = false;
    // Reset before the steps run, since they add to the counts, and DrawStillWorld reads
    // StaticShadowRedrawn as set by DrawShadows in this same frame.
    s.Stats = RenderStats();
    if (!s.Available) return;

    s.RebuildBatches();
    s.UpdateShadowFit();
    const std::uint64_t staticHash = s.HashStaticItems();
    if (staticHash != s.StaticItemsHash) {
        s.StaticItemsHash = staticHash;
        s.StaticShadowDirty = true;
    }
    glEnable(GL_CULL_FACE);
    // Outward faces wind counter-clockwise by the right-hand rule, which a left-handed view shows clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const GLuint shadowTexture = s.DrawShadows();
    s.Cull();

    glBindFramebuffer(GL_FRAMEBUFFER, s.SceneFbo());
    glViewport(0, 0, s.Size.Width, s.Size.Height);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // DrawShadows has left its own depth function and viewport, so both are set again here.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    s.DrawStillWorld(shadowTexture);
    // The still world may have ended with other framebuffers bound and with depth test and culling
    // off, so the state is set once more. With smoothing, moving things go on top of the smoothed
    // picture.
    glBindFramebuffer(GL_FRAMEBUFFER, s.Smoothing ? s.PresentFbo : s.SceneFbo());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    s.DrawMoving(shadowTexture);
    s.DrawSeeThrough(shadowTexture);
    s.DrawParticles();
    s.Stats.DynamicItems = s.Moving.size() + s.Transparent.size();
    // A system counts as one item however many particles it has, and an empty one as none.
    for (const ParticleSystem* system : s.ParticleSystems) s.Stats.DynamicItems += system->Count() > 0 ? 1 : 0;

    if (s.Samples > 0) {
        s.CopyTarget(s.MsaaFbo, s.PresentFbo, GL_COLOR_BUFFER_BIT);
        const GLenum discard[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glBindFramebuffer(GL_FRAMEBUFFER, s.MsaaFbo);
        // Tells the driver that the samples are no longer needed once resolved, which can save it
        // from storing them.
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, discard);
    } else {
        // The interface is drawn without depth.
        const GLenum discard[] = {GL_DEPTH_ATTACHMENT};
        glBindFramebuffer(GL_FRAMEBUFFER, s.PresentFbo);
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, discard);
    }
    // Leaves the finished frame bound, with culling and depth test off, ready for flat drawing on
    // top.
    glBindFramebuffer(GL_FRAMEBUFFER, s.PresentFbo);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// Returns the present target as tightly packed RGBA bytes, top row first. The result is empty
// without a context or before the first Begin, when the size is still 0.
std::vector<std::uint8_t> Renderer::ReadPixels() const {
    const State& s = *_state;
    if (!s.Available || s.Size.Width <= 0) return {};
    const auto rowBytes = static_cast<std::size_t>(s.Size.Width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * s.Size.Height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.PresentFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.Size.Width, s.Size.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom.
    std::vector<std::uint8_t> row(rowBytes);
    // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < s.Size.Height / 2; ++y) {
        std::uint8_t* top = pixels.data() + y * rowBytes;
        std::uint8_t* bottom = pixels.data() + (s.Size.Height - 1 - y) * rowBytes;
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
    return pixels;
}

platform::Size Renderer::FrameSize() const { return _state->Size; }
const RenderStats& Renderer::Stats() const { return _state->Stats; }

void Renderer::CopyToWindow() const {
    const State& s = *_state;
    if (!s.Available || !s.Options.PresentToWindow || s.Size.Width <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.PresentFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies pixel for pixel from the lower left corner, without scaling. The present target is
    // bound again afterwards, so later drawing does not land in the window.
    glBlitFramebuffer(0, 0, s.Size.Width, s.Size.Height, 0, 0, s.Size.Width, s.Size.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, s.PresentFbo);
}

void Renderer::Finish() const {
    // Blocks until GL has carried out everything issued so far.
    if (_state->Available) glFinish();
}

// Directs later drawing at the finished frame, with a viewport covering all of it.
void Renderer::BindPresentTarget() const {
    if (!_state->Available) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _state->PresentFbo);
    glViewport(0, 0, _state->Size.Width, _state->Size.Height);
}

}  // namespace engine
