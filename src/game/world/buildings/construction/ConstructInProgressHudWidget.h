#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/world/buildings/construction/ConstructionWindowArgs.h"

namespace engine {
class Button;
class Icon;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

/// A HUD item of one running construction: its icon, the live time left, and a click that opens
/// the construction-in-progress window.
class ConstructInProgressHudWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ConstructInProgressHudWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ConstructInProgressHudWidget>& c);
    ~ConstructInProgressHudWidget() override;

    void Init(const ConstructionWindowArgs& args);
    void Deinit();
    void OnClick();

    const ConstructionWindowArgs& Args() const { return _args; }

protected:
    void SwitchOff() override;
    void OnDestroy() override;

private:
    void OnTimerChanged(std::int32_t secondsLeft);

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Label> _timerText;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<engine::Image> _progressFillImage;
    engine::Ref<engine::RectTransform> _rectTransform;
    ConstructionWindowArgs _args;
    std::int32_t _upgradeTime = 0;
    bool _listening = false;
};

}  // namespace Tessarn
