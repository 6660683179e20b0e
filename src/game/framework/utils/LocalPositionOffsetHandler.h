#pragma once
#include <glm/vec3.hpp>

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Tessarn {

/// Moves its object by an offset from the local position it had when first asked, so offsets
/// never add up.
class LocalPositionOffsetHandler : public engine::Component {
    ENGINE_CLASS(LocalPositionOffsetHandler, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocalPositionOffsetHandler>&) {}

    glm::vec3 DefaultPosition();
    void SetOffset(const glm::vec3& offset);

private:
    std::optional<glm::vec3> _defaultPosition;
};

/// Drives a handler with its authored offset every time it is enabled.
class LocalPositionOffsetSetter : public engine::Component {
    ENGINE_CLASS(LocalPositionOffsetSetter, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocalPositionOffsetSetter>& c);

    void SetOffset();

protected:
    void OnEnable() override { SetOffset(); }

private:
    engine::Ref<LocalPositionOffsetHandler> _offsetHandler;
    glm::vec3 _offset{0.0f};
    glm::vec3 _prevOffset{0.0f};
};

}  // namespace Tessarn
