/*
 * Places an object relative to a remembered local position, with a setter component that passes
 * its authored offset to a handler.
 */
#include "game/framework/utils/LocalPositionOffsetHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tessarn {

glm::vec3 LocalPositionOffsetHandler::DefaultPosition() {
    if (!_defaultPosition) _defaultPosition = Owner().GetTransform().LocalPosition();
    return *_defaultPosition;
}

void LocalPositionOffsetHandler::SetOffset(const glm::vec3& offset) {
    // The default is captured before the first move. From x = 5, offsets 1 and then 2 give 6 and
    // then 7, not 8.
    Owner().GetTransform().SetLocalPosition(DefaultPosition() + offset);
}

void LocalPositionOffsetSetter::Describe(engine::ClassBuilder<LocalPositionOffsetSetter>& c) {
    c.Field<&LocalPositionOffsetSetter::_offsetHandler>("_offsetHandler")
        .Field<&LocalPositionOffsetSetter::_offset>("_offset")
        .Field<&LocalPositionOffsetSetter::_prevOffset>("_prevOffset");
}

void LocalPositionOffsetSetter::SetOffset() {
    if (auto* handler = _offsetHandler.TryGet()) handler->SetOffset(_offset);
}

}  // namespace Tessarn
