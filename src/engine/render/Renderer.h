#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "platform/Window.h"

namespace engine {

class Mesh;
class ParticleSystem;

/// One thing to draw this frame. Mesh and material must outlive End().
struct DrawItem {
    const Mesh* Geometry = nullptr;
    const Material* Surface = nullptr;
    glm::mat4 Model{1.0f};
    /// Its shadow is kept in the cached static shadow map: redrawn only when the set of static
    /// items (or their matrices) changes. Things that move every frame leave this false.
    bool Static = false;
    bool CastsShadow = true;
    /// Drawn with a rim and tint: the selected object.
    bool Highlight = false;
};

/// How the world's edges are smoothed. Auto picks by device: a software driver rasterises every
/// sample on the CPU, where multisampling costs some two fifths of a frame, so it gets none; a GPU
/// gets 4x.
enum class AntiAliasing { Auto, None, Msaa4 };

struct RendererOptions {
    /// Samples a pixel when multisampling.
    int Samples = 4;
    int ShadowMapSize = 2048;
    AntiAliasing AntiAliasingMode = AntiAliasing::Auto;
    /// Shadow-map lookups a pixel: 1 (one filtered compare) or 4 (a wider, softer edge).
    int ShadowTaps = 1;
    /// Without multisampling, soften the edges of the finished world with a full-screen pass.
    bool SmoothEdges = true;
    /// Keep the still world's colour and depth between frames and draw only what moves over them.
    /// Needs a single-sampled target: with multisampling the whole world is drawn every frame.
    bool KeepStillWorld = true;
    /// Copy each finished frame into the window's own framebuffer (a desktop window) with
    /// CopyToWindow. The frame is always drawn into an offscreen present target that ReadPixels
    /// reads (all the simulated window has).
    bool PresentToWindow = false;
    /// Static props are merged per material within square cells of this many world units, so that
    /// merged batches can still be culled.
    float StaticCellSize = 24.0f;
};

struct RenderStats {
    std::size_t Triangles = 0;
    std::size_t DrawCalls = 0;
    std::size_t ShadowDrawCalls = 0;
    std::size_t Culled = 0;
    /// Whether the static part of the shadow map was redrawn this frame.
    bool StaticShadowRedrawn = false;
    /// Whether the still world was drawn this frame rather than copied from the kept picture
    /// (always so when nothing is kept).
    bool WorldCacheRedrawn = false;
    /// Moving things drawn over the still world: items, see-through items and particle systems.
    std::size_t DynamicItems = 0;
};

/// Identifies a static prop added with AddStatic; 0 is none.
using StaticHandle = std::uint32_t;

/// Draws the world: culls, sorts by program and material and near to far, draws the sun's shadow
/// map and the lit scene, and leaves the picture in the present target, where the interface is drawn
/// after. With multisampling the scene is drawn into a multisampled target and resolved; without,
/// the still world is kept and each frame starts from it while the camera, the lighting and the
/// static set stay the same. Needs the window's GL context current; without one (a window with no graphics) every
/// call does nothing and IsAvailable is false.
class Renderer {
public:
    explicit Renderer(const platform::Window& window, const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsAvailable() const;

    /// Takes effect from the next frame.
    void SetAntiAliasing(AntiAliasing mode);
    AntiAliasing GetAntiAliasing() const;
    /// What the device draws with now: None or Msaa4, never Auto.
    AntiAliasing AntiAliasingInUse() const;
    /// The edge-smoothing pass over a world drawn without multisampling; from the next frame.
    void SetEdgeSmoothing(bool on);
    bool EdgeSmoothingInUse() const;
    /// Whether the GL driver rasterises on the CPU.
    bool IsSoftwareDriver() const;

    void SetLighting(const Lighting& lighting);
    const Lighting& GetLighting() const;
    void SetClearColor(const glm::vec4& color);
    GlobalShaderValues& Globals();

    /// Static props: merged per material (and cell) into large meshes, rebuilt when the set changes.
    /// A later change of the material's values shows at once; a change of the mesh needs a re-add.
    StaticHandle AddStatic(Shared<Mesh> mesh, Shared<Material> material, const glm::mat4& model,
                           bool castsShadow = true);
    void RemoveStatic(StaticHandle handle);
    void ClearStatic();
    /// Draws the prop's own mesh again with the highlight (merged batches cannot be tinted alone).
    void SetStaticHighlight(StaticHandle handle, bool highlight);
    std::size_t StaticCount() const;

    /// Begins a frame of the given size in real pixels.
    void Begin(const Camera& camera, platform::Size viewport);
    void Submit(const DrawItem& item);
    /// Drawn after the opaque world as camera-facing quads in one call.
    void Submit(const ParticleSystem& particles);
    /// Draws everything submitted and resolves into the present target, which stays bound for the UI.
    void End();

    /// The last presented frame, RGBA, top row first (empty without graphics).
    std::vector<std::uint8_t> ReadPixels() const;
    platform::Size FrameSize() const;
    const RenderStats& Stats() const;
    /// Copies the present target, world and interface, to the window when PresentToWindow is set.
    void CopyToWindow() const;
    /// Waits until the GPU has finished everything drawn so far (for timing a frame).
    void Finish() const;
    /// Binds the present target (for the UI pass).
    void BindPresentTarget() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
