#pragma once
#include <glm/mat4x4.hpp>

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bench {

/// A world to draw: static props, moving ones (redrawn with new matrices each frame) and a camera.
struct Scene {
    struct Prop {
        engine::Shared<engine::Mesh> Geometry;
        engine::Shared<engine::Material> Surface;
        glm::mat4 Model{1.0f};
    };
    std::vector<Prop> Statics;
    std::vector<Prop> Movers;
    engine::Camera View;

    std::size_t Triangles() const;
    /// Every prop merged into one mesh, for the one-call floor.
    engine::Mesh MergedForFloor() const;
    /// Moves the movers a little, as walking characters would.
    void Step(int frame);
};

/// Small props and some characters filling the view, about `triangles` in all, all on screen.
Scene PropField(std::size_t triangles, glm::vec2 viewport);
/// A room with a bed, a bowl, a cat, grass, a path and a tree: a few thousand triangles.
Scene Showcase();

}  // namespace bench
