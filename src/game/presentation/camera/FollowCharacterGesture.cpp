#include "game/presentation/camera/FollowCharacterGesture.h"

#include "game/framework/services/Get.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/views/IView.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void FollowCharacterGesture::StartFollow() {
    const auto views = Get::ViewVars().CharacterViews.Entries();
    // With no character on the location there is nothing to follow; the camera stays as it is.
    if (views.empty()) return;
    ++_index;
    if (_index >= static_cast<int>(views.size()) || _index < 0) _index = 0;
    IView* view = views[static_cast<std::size_t>(_index)].second.TryGet();
    GameCamera* camera = GameCamera::Instance();
    if (view && camera) camera->SwitchToFollow(view->SceneObject());
}

void FollowCharacterGesture::StopFollow() {
    if (GameCamera* camera = GameCamera::Instance()) camera->SwitchToDefaultState(false);
}

}  // namespace Tessarn
