#pragma once
#include "engine/core/Ref.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/widgets/UiCarouselView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tessarn {

/// The HUD's pass page: the time the pass has left; a tap opens the pass window.
class AdoptionPassHudButtonWidget : public UiCarouselObjectView {
    ENGINE_CLASS(AdoptionPassHudButtonWidget, UiCarouselObjectView)
public:
    static void Describe(engine::ClassBuilder<AdoptionPassHudButtonWidget>& c);
    void RefreshTime();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRealSecond(TimeSpan);
    void OnClick();

    engine::Ref<engine::Button> _openButton;
    engine::Ref<engine::Label> _timeText;
    bool _clockAttached = false;
};

}  // namespace Tessarn
