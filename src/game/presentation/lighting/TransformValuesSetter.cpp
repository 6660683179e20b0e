/*
 * Pushes authored transform values into another component's object. OnEnable reads the fields at
 * that moment, so a later change to them waits for the next enable.
 */
#include "game/presentation/lighting/TransformValuesSetter.h"

#include "engine/scene/Transform.h"

namespace Tessarn {

void TransformValuesHandler::SetValues(const glm::vec3& position, const glm::vec3& eulerRotation,
                                       const glm::vec3& scale) {
    // The values are local, so the parent's transform still applies on top of them.
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(eulerRotation);
    t.SetLocalScale(scale);
}

void TransformValuesSetter::Describe(engine::ClassBuilder<TransformValuesSetter>& c) {
    c.Field<&TransformValuesSetter::Position>("Position")
        .Field<&TransformValuesSetter::Rotation>("Rotation")
        .Field<&TransformValuesSetter::Scale>("Scale")
        .Field<&TransformValuesSetter::_valuesHandler>("_valuesHandler");
}

void TransformValuesSetter::OnEnable() {
    // Without a handler, enabling does nothing.
    if (TransformValuesHandler* handler = _valuesHandler.TryGet()) handler->SetValues(Position, Rotation, Scale);
}

}  // namespace Tessarn
