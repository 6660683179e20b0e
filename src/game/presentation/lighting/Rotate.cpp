/*
 * Reads the angles once, on the first update, then turns its own copy and writes it back, so later
 * outside changes to the rotation are overwritten.
 */
#include "game/presentation/lighting/Rotate.h"

#include "engine/scene/Transform.h"

namespace Tessarn {

void Rotate::Update(float deltaTime) {
    if (!_read) {
        _angle = GetTransform().EulerAngles();
        _read = true;
    }
    _angle.y += kDegreesPerSecond * deltaTime;
    GetTransform().SetEulerAngles(_angle);
}

}  // namespace Tessarn
