/*
 * Draws the loaded scenes once a frame and moves the particles. Install registers the component
 * classes and hooks Animate and Draw into the application's frame steps. Draw gathers the
 * components from the scenes, picks the camera, sets the lighting and then hands the meshes to the
 * renderer between Begin and End. Moving meshes are submitted anew each frame, while static ones
 * stay in the renderer and are touched only when something about them changed. The frame number
 * ties this together: SyncStatic stamps each static mesh it meets, and DropUnseenStatics removes
 * those without the current stamp.
 */
#include "engine/scene3d/SceneRenderer.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/BlobShadow.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/Highlight.h"
#include "engine/scene3d/Lights.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "platform/Platform.h"

namespace engine {

namespace {
glm::vec3 Rgb3(const Color& c) { return {c.R, c.G, c.B}; }
// Mixes the two colours and drops the alpha: t of 0 gives the day colour and 1 the night colour.
glm::vec3 Blend(const Color& day, const Color& night, float t) { return Rgb3(Lerp(day, night, t)); }
}  // namespace

SceneRenderer::SceneRenderer(Application& app, Renderer& renderer)
    : _app(app), _renderer(renderer), _particles(std::make_unique<ParticleSystem>(0x5EED)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::RegisterClasses(Application& app) {
    app.Classes().Add<MeshRenderer>();
    app.Classes().Add<CameraComponent>();
    app.Classes().Add<SunLight>();
    app.Classes().Add<SkyLight>();
    app.Classes().Add<ParticleEmitter>();
    app.Classes().Add<Highlight>();
    app.Classes().Add<BlobShadow>();
}

// A second call returns the first instance before anything is registered again, so the frame steps
// are not added twice. Resources must be installed earlier for the particle presets to load here.
SceneRenderer& SceneRenderer::Install(Application& app, Renderer& renderer) {
    if (SceneRenderer* existing = app.Find<SceneRenderer>()) return *existing;
    RegisterClasses(app);
    SceneRenderer& self = app.Install(std::make_unique<SceneRenderer>(app, renderer));
    if (Resources* resources = app.Find<Resources>()) LoadParticlePresets(*resources);
    app.AddFrameStep(FramePhase::Animate, Bind<&SceneRenderer::Animate>(&self));
    app.AddFrameStep(FramePhase::Render, Bind<&SceneRenderer::Draw>(&self));
    return self;
}

// Null when there is no application or it has no scene renderer, so callers have to check.
SceneRenderer* SceneRenderer::Find() {
    return Application::Exists() ? Application::Current().Find<SceneRenderer>() : nullptr;
}

void SceneRenderer::SetNight(float amount) {
    _night = std::clamp(amount, 0.0f, 1.0f);
    // clamp lets NaN through, since both of its comparisons are false; only NaN differs from
    // itself, and it counts as day.
    if (!(_night == _night)) _night = 0.0f;  // NaN
}

void SceneRenderer::Animate() { _particles->Update(_app.Clock().DeltaTime); }

// The lists are cleared first because the calls below add to them root by root. Disabled
// components are not sorted out here; the code that uses each list does that.
void SceneRenderer::Gather() {
    _meshes.clear();
    _cameras.clear();
    _suns.clear();
    _skies.clear();
    _blobs.clear();
    _app.Scenes().ForEach([&](Scene& scene) {
        for (GameObject* root : scene.Roots()) {
            root->GetComponentsInChildren(_meshes);
            root->GetComponentsInChildren(_cameras);
            root->GetComponentsInChildren(_suns);
            root->GetComponentsInChildren(_skies);
            root->GetComponentsInChildren(_blobs);
        }
    });
}

CameraComponent* SceneRenderer::MainCamera() const {
    CameraComponent* first = nullptr;
    // Returns true to end the search. An enabled camera marked Main wins at once, even after a
    // plain one was noted; otherwise the first enabled camera stays the choice.
    auto consider = [&](CameraComponent* c) -> bool {
        if (!c->IsActiveAndEnabled()) return false;
        if (c->Main) return first = c, true;
        if (!first) first = c;
        return false;
    };
    if (!_cameras.empty()) {
        for (CameraComponent* c : _cameras)
            if (consider(c)) break;
        return first;
    }
    // Outside a frame: look through the scenes.
    std::vector<CameraComponent*> found;
    _app.Scenes().ForEach([&](Scene& scene) {
        for (GameObject* root : scene.Roots()) root->GetComponentsInChildren(found);
    });
    for (CameraComponent* c : found)
        if (consider(c)) break;
    return first;
}

// Uses the first enabled sun and the first enabled sky in scene order and ignores further ones.
// Where there is none, the defaults of Lighting stay.
void SceneRenderer::ApplyLighting() {
    Lighting lighting;
    float n = _night;
    auto sun = std::find_if(_suns.begin(), _suns.end(), [](SunLight* s) { return s->IsActiveAndEnabled(); });
    if (sun != _suns.end()) {
        lighting.SunDirection = (*sun)->GetTransform().Forward();
        lighting.SunColor = Blend((*sun)->DayColor, (*sun)->NightColor, n);
        // A straight blend: with 0.42 by day and 0.18 by night, a night amount of 0.5 gives 0.30.
        // The shadow strength below is the same by day and night.
        lighting.SunIntensity = (*sun)->DayIntensity + ((*sun)->NightIntensity - (*sun)->DayIntensity) * n;
        lighting.ShadowStrength = (*sun)->ShadowStrength;
    }
    auto sky = std::find_if(_skies.begin(), _skies.end(), [](SkyLight* s) { return s->IsActiveAndEnabled(); });
    if (sky != _skies.end()) {
        lighting.SkyColor = Blend((*sky)->SkyColor, (*sky)->NightSkyColor, n);
        lighting.GroundColor = Blend((*sky)->GroundColor, (*sky)->NightGroundColor, n);
    }
    _renderer.SetLighting(lighting);
    _renderer.Globals().SetGlobalFloat("_Night", n);
    _renderer.Globals().SetGlobalFloat("_Time", static_cast<float>(_app.Clock().SinceStart));
}

// Keeps the renderer's copy of a static mesh in step with its component. The copy is replaced only
// when the Transform version or the revision moved, so a resting mesh costs a few comparisons a
// frame.
void SceneRenderer::SyncStatic(MeshRenderer& mesh, bool highlighted) {
    StaticEntry& entry = _statics[&mesh];
    Ref<MeshRenderer> ref(mesh);
    unsigned version = mesh.GetTransform().Version();
    // The map is keyed by address, and a new component can get the address of a destroyed one;
    // comparing the Ref tells them apart.
    bool fresh = entry.Source != ref;
    if (fresh || entry.TransformVersion != version || entry.Revision != mesh.Revision()) {
        // The old copy has to go before its handle is overwritten, or nothing could remove it
        // later. A new entry has no handle yet.
        if (entry.Handle) _renderer.RemoveStatic(entry.Handle);
        entry.Source = ref;
        // No pixel scale is passed, so a static mesh is merged with its fine counts and does not
        // follow the zoom.
        entry.Handle = _renderer.AddStatic(mesh.GetMesh(_library), mesh.GetMaterial(_library),
                                           mesh.GetTransform().LocalToWorld(), mesh.CastsShadows());
        entry.TransformVersion = version;
        entry.Revision = mesh.Revision();
        // The new copy starts without highlight; the step below then sets it again if the object
        // is still selected.
        entry.Highlighted = false;
    }
    if (entry.Highlighted != highlighted) {
        if (entry.Handle) _renderer.SetStaticHighlight(entry.Handle, highlighted);
        entry.Highlighted = highlighted;
    }
    // Marks the entry as seen, which keeps DropUnseenStatics from removing it this frame.
    entry.Frame = _frame;
}

// Removes the copies of meshes that were destroyed, hidden, disabled or made non-static since the
// last frame. The key is never followed as a pointer, as its component may be gone. Must run after
// all static meshes of the frame were synced.
void SceneRenderer::DropUnseenStatics() {
    for (auto it = _statics.begin(); it != _statics.end();) {
        if (it->second.Frame == _frame) {
            ++it;
            continue;
        }
        if (it->second.Handle) _renderer.RemoveStatic(it->second.Handle);
        it = _statics.erase(it);
    }
}

void SceneRenderer::Draw() {
    // Raised before any mesh is synced, so that stamps of the last frame no longer match.
    ++_frame;
    Gather();
    CameraComponent* camera = MainCamera();
    platform::Size viewport = _app.Device().Screen ? _app.Device().Screen->GetDrawableSize() : _renderer.FrameSize();

    // Without a camera the frame is still drawn, through a default view and with the clear colour
    // left as it was.
    Camera view = camera ? camera->View() : Camera();
    if (camera) _renderer.SetClearColor(glm::vec4(Blend(camera->ClearColor, camera->NightClearColor, _night), 1.0f));
    ApplyLighting();
    _renderer.Begin(view, viewport);

    // An orthographic camera shows the same pixels per world unit everywhere.
    const float pixelsPerUnit =
        view.OrthographicSize > 0.0f ? static_cast<float>(viewport.Height) / (2.0f * view.OrthographicSize) : 0.0f;
    // Counts the submitted moving meshes only; static ones and blob shadows are not included.
    _dynamicCount = 0;
    for (MeshRenderer* mesh : _meshes) {
        // A skipped static mesh gets no stamp, so hiding it is enough to have its copy removed
        // below.
        if (!mesh->Enabled() || !mesh->Visible()) continue;
        const Highlight* highlight = mesh->Owner().GetComponentInParent<Highlight>();
        bool highlighted = highlight && highlight->On && highlight->IsActiveAndEnabled();
        if (mesh->IsStatic()) {
            SyncStatic(*mesh, highlighted);
            continue;
        }
        DrawItem item;
        // The scale chooses between fine and coarse mesh: a height of 1080 and an orthographic
        // size of 10 give 54 pixels per unit. The item takes plain pointers; the component's cache
        // and the library hold the objects.
        item.Geometry = mesh->GetMesh(_library, pixelsPerUnit).Get();
        item.Surface = mesh->GetMaterial(_library).Get();
        item.Model = mesh->GetTransform().LocalToWorld();
        item.CastsShadow = mesh->CastsShadows();
        item.Highlight = highlighted;
        _renderer.Submit(item);
        ++_dynamicCount;
    }
    DropUnseenStatics();
    SubmitBlobShadows();
    _renderer.Submit(*_particles);
    _renderer.End();
}

void SceneRenderer::SubmitBlobShadows() {
    if (_blobs.empty()) return;
    // One disc of radius 1 serves all blobs; each is sized by its model matrix.
    const Shared<Mesh>& disc = _library.GetMesh("blob shadow", [] { return BlobShadow::BuildDisc(); });
    for (BlobShadow* blob : _blobs) {
        // The negated comparisons also skip a NaN radius or opacity.
        if (!blob->IsActiveAndEnabled() || !(blob->Radius > 0.0f) || !(blob->Opacity > 0.0f)) continue;
        const float opacity = std::min(blob->Opacity, 1.0f);
        // Black and see-through: the ghost program darkens what lies below by the alpha.
        const Shared<Material>& shade = _library.GetMaterial(fmt::format("blob shadow:{}", opacity), [opacity] {
            return Material(glm::vec4(0.0f, 0.0f, 0.0f, opacity), ShaderKind::Ghost);
        });
        const glm::vec3 at = blob->GetTransform().Position();
        DrawItem item;
        item.Geometry = disc.Get();
        item.Surface = shade.Get();
        // Takes only X and Z from the object, so the disc stays flat on the ground while the
        // object jumps or turns. An object at 3, 1, 2 with Ground 0.02 and Radius 0.5 gets a disc
        // centred at 3, 0.02, 2 that reaches 0.5 outward.
        item.Model = glm::scale(glm::translate(glm::mat4(1.0f), {at.x, blob->Ground, at.z}), glm::vec3(blob->Radius));
        item.CastsShadow = false;
        _renderer.Submit(item);
    }
}

}  // namespace engine
