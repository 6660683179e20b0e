#pragma once
#include <string>

#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Tessarn {
class GameSpeedService;
}

namespace Tessarn::PopupSystem {

/// While its button is held the game runs three times faster; letting go, or the window going,
/// brings the normal speed back.
class SpeedUpWindow : public AbstractPopupBase {
    ENGINE_CLASS(SpeedUpWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<SpeedUpWindow>& c);
    static constexpr const char* Pulse = "pulse";
    static constexpr float DefaultSpeed = 1.0f;
    static constexpr float MaxSpeed = 3.0f;

    PopupType Type() const override { return PopupType::SpeedUpWindow; }

    /// Bound in the template to the press and release of the button.
    void OnPressed();
    void OnUnpressed();

protected:
    void OnHide() override;

private:
    GameSpeedService* Service();
    void ShowPressed(bool pressed);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Animator> _animator;
    std::string _enableSprite;
    std::string _disableSprite;
    GameSpeedService* _service = nullptr;
};

}  // namespace Tessarn::PopupSystem
