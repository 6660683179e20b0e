#pragma once
#include <glm/vec3.hpp>

#include <vector>

#include "BenchScenes.h"

namespace engine {
class Application;
class GameObject;
class Scene;
class SceneRenderer;
}  // namespace engine

namespace bench {

/// A full shelter late in the game, built from templates as a location is: forty buildings at
/// their top level with their furniture, trees and flowers, sixty cats and twenty people walking
/// loops in view, their limbs driven by their walk clips.
class LateGameScene {
public:
    static constexpr int kBuildings = 40;
    static constexpr int kCats = 60;
    static constexpr int kPeople = 20;

    /// Fills `scene` from the templates under LateGame/ and Showcase/.
    void Build(engine::Application& app, engine::Scene& scene);
    /// Moves every walker along its loop to where it is `seconds` after the start.
    void Walk(float seconds);
    /// The meshes the camera sees, as props for the one-call floor.
    Scene VisibleProps(engine::SceneRenderer& scenes) const;

    /// Triangles of one walker of each kind, small parts included.
    std::size_t CatTriangles(engine::SceneRenderer& scenes) const;
    std::size_t PersonTriangles(engine::SceneRenderer& scenes) const;

private:
    struct Walker {
        engine::GameObject* Body = nullptr;
        glm::vec3 Centre{0.0f};
        float Radius = 1.0f;
        float Speed = 1.0f;
        float Phase = 0.0f;
    };
    void PlaceBuildings(engine::Application& app, engine::Scene& scene);
    void AddWalkers(engine::Application& app, engine::Scene& scene, const char* path, const char* walkingBool, int count,
                    float speed);

    std::vector<Walker> _walkers;
    std::vector<engine::GameObject*> _roots;
};

}  // namespace bench
