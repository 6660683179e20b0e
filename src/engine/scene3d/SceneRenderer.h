#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene3d/MeshLibrary.h"

namespace engine {

class Application;
class MeshRenderer;
class CameraComponent;
class ParticleSystem;

/// Draws the loaded scenes each frame: gathers the visible mesh renderers, keeps the static ones
/// merged in the renderer (re-merging one whose Transform moved, dropping one that was destroyed,
/// deactivated or hidden), submits the moving ones, lights the world from the sun and sky
/// components blended by the night amount, and draws through the main camera. Blob shadows are
/// drawn as soft discs under their objects, and a mesh renderer with a coarser mesh uses it when
/// the camera is zoomed out past its threshold.
class SceneRenderer : public Lifetime {
public:
    SceneRenderer(Application& app, Renderer& renderer);
    ~SceneRenderer() override;

    /// Installs the module, registers the scene components' classes and adds its frame steps
    /// (particles in Animate, drawing in Render). A second call returns the first.
    static SceneRenderer& Install(Application& app, Renderer& renderer);
    static SceneRenderer* Find();
    /// The classes of the scene components, for registries made without the module.
    static void RegisterClasses(Application& app);

    /// 0 by day, 1 at night; sets the global `_Night` and blends the lights.
    void SetNight(float amount);
    float Night() const { return _night; }

    ParticleSystem& Particles() { return *_particles; }
    MeshLibrary& Library() { return _library; }
    Renderer& Target() { return _renderer; }

    /// The main camera of the loaded scenes, or nullptr.
    CameraComponent* MainCamera() const;
    /// Gathers, syncs the static props and draws one frame (the Render step calls it).
    void Draw();

    /// Static props registered with the renderer now.
    std::size_t StaticCount() const { return _statics.size(); }
    /// Renderers submitted as moving ones in the last frame.
    std::size_t DynamicCount() const { return _dynamicCount; }

private:
    struct StaticEntry {
        Ref<MeshRenderer> Source;
        StaticHandle Handle = 0;
        unsigned TransformVersion = 0;
        unsigned Revision = 0;
        bool Highlighted = false;
        std::uint64_t Frame = 0;
    };
    void Animate();
    void Gather();
    void ApplyLighting();
    void SyncStatic(MeshRenderer& renderer, bool highlighted);
    void DropUnseenStatics();
    void SubmitBlobShadows();

    Application& _app;
    Renderer& _renderer;
    MeshLibrary _library;
    std::unique_ptr<ParticleSystem> _particles;
    std::unordered_map<const MeshRenderer*, StaticEntry> _statics;
    std::vector<MeshRenderer*> _meshes;
    std::vector<CameraComponent*> _cameras;
    std::vector<class SunLight*> _suns;
    std::vector<class SkyLight*> _skies;
    std::vector<class BlobShadow*> _blobs;
    float _night = 0.0f;
    std::uint64_t _frame = 0;
    std::size_t _dynamicCount = 0;
};

}  // namespace engine
