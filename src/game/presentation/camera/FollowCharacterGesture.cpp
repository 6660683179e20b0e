#include "game/presentation/camera/FollowCharacterGesture.h"

#include "game/presentation/camera/GameCamera.h"

namespace Tessarn {

void FollowCharacterGesture::StartFollow() {
    // UNBUILT: steps _index through ViewCommonVars.CharacterViews (wrapping to 0 past the last)
    // and calls GameCamera::SwitchToFollow on that view's object; with no character view there is
    // nothing to follow and the camera stays as it is.
}

void FollowCharacterGesture::StopFollow() {
    if (GameCamera* camera = GameCamera::Instance()) camera->SwitchToDefaultState(false);
}

}  // namespace Tessarn
