#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class Icon;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

/// A HUD item of one running construction or research: its icon, the live time left and its
/// bar, and a click that opens the step's in-progress window.
class InProgressHudWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(InProgressHudWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<InProgressHudWidget>& c);
    ~InProgressHudWidget() override;

    /// Stops following the step and forgets it.
    void Deinit();
    void OnClick();

protected:
    /// Follows the time left of a step `upgradeTime` seconds long (drawn at once; none draws
    /// nothing) and the click.
    void Follow(EventVariable<std::int32_t>* timer, std::int32_t upgradeTime, const std::string& icon);
    /// Opens the step's in-progress window.
    virtual void ShowWindow() {}
    /// Drops the step's arguments.
    virtual void ForgetArgs() {}

    void SwitchOff() override;
    void OnDestroy() override;

private:
    void OnTimerChanged(std::int32_t secondsLeft);

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Label> _timerText;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<engine::Image> _progressFillImage;
    engine::Ref<engine::RectTransform> _rectTransform;
    EventVariable<std::int32_t>* _timer = nullptr;
    std::int32_t _upgradeTime = 0;
    bool _listening = false;
};

}  // namespace Tessarn
