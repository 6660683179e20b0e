/*
 * Switches the game between two time factors while a button is held. Press and release each set
 * the factor through the speed service and then bring the animator and the icon in line; hiding
 * the window resets the factor without waiting for a release.
 */
#include "game/presentation/windows/generic/SpeedUpWindow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameSpeedService.h"

namespace Tessarn::PopupSystem {

void SpeedUpWindow::Describe(engine::ClassBuilder<SpeedUpWindow>& c) {
    c.Field<&SpeedUpWindow::_icon>("_icon")
        .Field<&SpeedUpWindow::_animator>("_animator")
        .Field<&SpeedUpWindow::_enableSprite>("_enableSprite")
        .Field<&SpeedUpWindow::_disableSprite>("_disableSprite")
        .Operation<&SpeedUpWindow::OnPressed>("OnPressed")
        .Operation<&SpeedUpWindow::OnUnpressed>("OnUnpressed");
}

GameSpeedService* SpeedUpWindow::Service() {
    // A failed lookup leaves the pointer null, so the next call tries again and callers check the
    // result each time.
    if (!_service) _service = Get::Service<GameSpeedService>();
    return _service;
}

void SpeedUpWindow::OnPressed() {
    if (auto* speed = Service()) speed->SetTimeFactor(MaxSpeed);
    ShowPressed(true);
}

void SpeedUpWindow::OnUnpressed() {
    if (auto* speed = Service()) speed->SetTimeFactor(DefaultSpeed);
    ShowPressed(false);
}

void SpeedUpWindow::ShowPressed(bool pressed) {
    // The flag is the inverse of the press: true at rest, false while held.
    if (auto* animator = _animator.TryGet()) animator->SetBool(Pulse, !pressed);
    if (auto* icon = _icon.TryGet()) icon->Sprite = pressed ? _enableSprite : _disableSprite;
}

void SpeedUpWindow::OnHide() {
    // The game never stays fast after the window is gone, even when the button is still held.
    if (auto* speed = Service()) speed->SetTimeFactor(DefaultSpeed);
    AbstractPopupBase::OnHide();
}

}  // namespace Tessarn::PopupSystem
