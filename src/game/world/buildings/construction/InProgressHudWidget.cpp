/*
 * Draws the time left and the bar of a HUD item from a timer it doesn't own, and turns a tap into
 * ShowWindow. Follow attaches the timer and click listeners; Deinit, which SwitchOff and OnDestroy
 * also run, takes both off again. The timer has to outlive the time between the two, since only a
 * raw pointer to it is kept.
 */
#include "game/world/buildings/construction/InProgressHudWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"

namespace Tessarn {

void InProgressHudWidget::Describe(engine::ClassBuilder<InProgressHudWidget>& c) {
    c.Field<&InProgressHudWidget::_icon>("_icon")
        .Field<&InProgressHudWidget::_timerText>("_timerText")
        .Field<&InProgressHudWidget::_clickButton>("_clickButton")
        .Field<&InProgressHudWidget::_progressFillImage>("_progressFillImage")
        .Field<&InProgressHudWidget::_rectTransform>("_rectTransform");
}

InProgressHudWidget::~InProgressHudWidget() = default;

void InProgressHudWidget::Follow(EventVariable<std::int32_t>* timer, std::int32_t upgradeTime, const std::string& icon) {
    _upgradeTime = upgradeTime;
    _timer = timer;
    // The length is stored first because attaching draws at once, and OnTimerChanged reads
    // _upgradeTime for the bar.
    if (_timer) _timer->AddListener(engine::Bind<&InProgressHudWidget::OnTimerChanged>(this), true);
    if (auto* button = _clickButton.TryGet()) button->OnClick.Add<&InProgressHudWidget::OnClick>(this);
    _listening = true;
    BuildingWindowTexts::ShowPicture(_icon.TryGet(), icon);
}

void InProgressHudWidget::OnTimerChanged(std::int32_t secondsLeft) {
    BuildingWindowTexts::FillImage(_progressFillImage.TryGet(), secondsLeft, _upgradeTime);
    BuildingWindowTexts::WriteCountdown(_timerText.TryGet(), secondsLeft);
}

void InProgressHudWidget::OnClick() {
    if (_listening) ShowWindow();
}

void InProgressHudWidget::Deinit() {
    // Deinit can run more than once, for example from SwitchOff and then OnDestroy. The flag lets
    // only the first pass remove listeners, while ForgetArgs is called each time.
    if (_listening) {
        if (_timer) _timer->RemoveListener(engine::Bind<&InProgressHudWidget::OnTimerChanged>(this));
        if (auto* button = _clickButton.TryGet()) button->OnClick.Remove<&InProgressHudWidget::OnClick>(this);
    }
    _listening = false;
    _timer = nullptr;
    ForgetArgs();
}

void InProgressHudWidget::SwitchOff() {
    Deinit();
    AbstractBaseViewUI::SwitchOff();
}

void InProgressHudWidget::OnDestroy() {
    Deinit();
    AbstractBaseViewUI::OnDestroy();
}

}  // namespace Tessarn
