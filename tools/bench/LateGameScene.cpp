#include "LateGameScene.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderer.h"

namespace bench {

namespace {

constexpr float kBuildingSpacing = 10.5f;
// The walkers stay within what the default zoom shows (half of 28 by 16 world units), so that
// every character is drawn: the worst case of a player watching the busiest part of the shelter.
constexpr float kAcross = 6.0f;
constexpr float kAlong = 15.0f;
// Floors are this high; walkers keep to them and to the paths at the same height.
constexpr float kWalkHeight = 0.3f;

/// A fixed sequence, so that every run builds the same shelter.
struct Sequence {
    std::uint32_t State = 20261230;
    float Next(float low, float high) {
        State = State * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(State >> 8) / static_cast<float>(1u << 24);
    }
};

std::vector<engine::MeshRenderer*> Renderers(const engine::GameObject& root) {
    std::vector<engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    return renderers;
}

std::size_t Triangles(const engine::GameObject* root, engine::SceneRenderer& scenes) {
    std::size_t triangles = 0;
    if (!root) return 0;
    for (const engine::MeshRenderer* renderer : Renderers(*root))
        triangles += renderer->GetMesh(scenes.Library())->TriangleCount();
    return triangles;
}

}  // namespace

void LateGameScene::Build(engine::Application& app, engine::Scene& scene) {
    engine::TemplateLibrary& templates = engine::InstallTemplates(app);
    templates.BuildScene("LateGame/World", scene);
    PlaceBuildings(app, scene);
    AddWalkers(app, scene, "LateGame/Cat", "IsMoving", kCats, 0.7f);
    AddWalkers(app, scene, "LateGame/Person", "Walking", kPeople, 1.1f);
    _roots = scene.Roots();
}

/// Eight columns of five, with the avenue between the middle columns and the street between two rows.
void LateGameScene::PlaceBuildings(engine::Application& app, engine::Scene& scene) {
    engine::TemplateLibrary& templates = engine::InstallTemplates(app);
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < kBuildings / 8; ++row) {
            engine::GameObject* building = templates.Instantiate("LateGame/Building", scene);
            if (!building) continue;
            const float x = (static_cast<float>(column) - 3.5f) * kBuildingSpacing;
            const float z = (static_cast<float>(row) - 2.0f) * kBuildingSpacing;
            building->GetTransform().SetLocalPosition({x, 0.15f, z});
            // Every other one turned, so walls face both ways as on a real plot map.
            if ((column + row) % 2) building->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        }
    }
}

void LateGameScene::AddWalkers(engine::Application& app, engine::Scene& scene, const char* path,
                               const char* walkingBool, int count, float speed) {
    engine::TemplateLibrary& templates = engine::InstallTemplates(app);
    Sequence random;
    random.State += static_cast<std::uint32_t>(count);
    const glm::vec3 across(0.7071f, 0.0f, -0.7071f), along(0.7071f, 0.0f, 0.7071f);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* body = templates.Instantiate(path, scene);
        if (!body) return;
        if (auto* animator = body->GetComponent<engine::Animator>()) animator->SetBool(walkingBool, true);
        Walker walker;
        walker.Body = body;
        walker.Centre = across * random.Next(-kAcross, kAcross) + along * random.Next(-kAlong, kAlong);
        walker.Centre.y = kWalkHeight;
        walker.Radius = random.Next(0.8f, 2.5f);
        walker.Speed = speed * random.Next(0.8f, 1.2f) * (i % 2 ? 1.0f : -1.0f);
        walker.Phase = random.Next(0.0f, glm::two_pi<float>());
        _walkers.push_back(walker);
    }
}

void LateGameScene::Walk(float seconds) {
    for (const Walker& walker : _walkers) {
        const float angle = walker.Phase + walker.Speed * seconds / walker.Radius;
        const glm::vec3 offset(std::cos(angle), 0.0f, std::sin(angle));
        // Facing along the loop, whichever way round it goes.
        const float sign = walker.Speed < 0.0f ? -1.0f : 1.0f;
        const glm::vec3 heading(-offset.z * sign, 0.0f, offset.x * sign);
        engine::Transform& transform = walker.Body->GetTransform();
        transform.SetLocalPosition(walker.Centre + offset * walker.Radius);
        transform.SetLocalEulerAngles({0.0f, glm::degrees(std::atan2(heading.x, heading.z)), 0.0f});
    }
}

Scene LateGameScene::VisibleProps(engine::SceneRenderer& scenes) const {
    Scene props;
    const engine::CameraComponent* camera = scenes.MainCamera();
    if (!camera) return props;
    props.View = camera->View();
    const glm::mat4 viewProjection = props.View.ViewProjection(glm::vec2(540.0f, 960.0f));
    for (const engine::GameObject* root : _roots) {
        for (const engine::MeshRenderer* renderer : Renderers(*root)) {
            if (!renderer->Visible()) continue;
            const glm::mat4& model = renderer->Owner().GetTransform().LocalToWorld();
            // Its centre within the view or near its edge: what the renderer's culling would keep.
            const glm::vec4 clip = viewProjection * model[3];
            const bool large = renderer->Shape() == engine::MeshShape::Plane;
            if (!large && (std::abs(clip.x) > 1.15f * clip.w || std::abs(clip.y) > 1.15f * clip.w)) continue;
            props.Statics.push_back(
                {renderer->GetMesh(scenes.Library()), renderer->GetMaterial(scenes.Library()), model});
        }
    }
    return props;
}

std::size_t LateGameScene::CatTriangles(engine::SceneRenderer& scenes) const {
    return _walkers.empty() ? 0 : Triangles(_walkers.front().Body, scenes);
}

std::size_t LateGameScene::PersonTriangles(engine::SceneRenderer& scenes) const {
    return _walkers.size() <= static_cast<std::size_t>(kCats) ? 0 : Triangles(_walkers[kCats].Body, scenes);
}

}  // namespace bench
