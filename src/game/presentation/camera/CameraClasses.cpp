/*
 * Adds the camera scene components to the class registry; a new one needs its own Add line here
 * before templates can name it.
 */
#include "game/presentation/camera/CameraClasses.h"

#include "game/presentation/camera/CameraFacingBillboard.h"
#include "game/presentation/camera/CameraStateListener.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/camera/GameCameraTarget.h"

namespace Tessarn {

void RegisterCameraClasses(engine::ClassRegistry& classes) {
    classes.Add<GameCamera>();
    classes.Add<GameCameraTarget>();
    classes.Add<CameraStateListener>();
    classes.Add<CameraFacingBillboard>();
}

}  // namespace Tessarn
