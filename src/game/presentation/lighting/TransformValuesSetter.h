#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Tessarn {

/// Receives the local position, rotation and scale a setter hands it.
class TransformValuesHandler : public engine::Component {
    ENGINE_CLASS(TransformValuesHandler, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TransformValuesHandler>&) {}
    void SetValues(const glm::vec3& position, const glm::vec3& eulerRotation, const glm::vec3& scale);
};

/// Hands authored transform values to its handler each time it is enabled.
class TransformValuesSetter : public engine::Component {
    ENGINE_CLASS(TransformValuesSetter, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TransformValuesSetter>& c);

    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};
    glm::vec3 Scale{1.0f};
    engine::Ref<TransformValuesHandler> _valuesHandler;

protected:
    void OnEnable() override;
};

}  // namespace Tessarn
