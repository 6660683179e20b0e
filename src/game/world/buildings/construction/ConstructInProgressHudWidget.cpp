#include "game/world/buildings/construction/ConstructInProgressHudWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"

namespace Tessarn {

void ConstructInProgressHudWidget::Describe(engine::ClassBuilder<ConstructInProgressHudWidget>& c) {
    c.Field<&ConstructInProgressHudWidget::_icon>("_icon")
        .Field<&ConstructInProgressHudWidget::_timerText>("_timerText")
        .Field<&ConstructInProgressHudWidget::_clickButton>("_clickButton")
        .Field<&ConstructInProgressHudWidget::_progressFillImage>("_progressFillImage")
        .Field<&ConstructInProgressHudWidget::_rectTransform>("_rectTransform");
}

ConstructInProgressHudWidget::~ConstructInProgressHudWidget() = default;

void ConstructInProgressHudWidget::Init(const ConstructionWindowArgs& args) {
    if (_args.Origin) Deinit();
    if (!args.Origin) return;
    _args = args;
    _upgradeTime = _args.Origin->GetBuildingTime();
    _args.Origin->ConstructionTimer.AddListener(engine::Bind<&ConstructInProgressHudWidget::OnTimerChanged>(this), true);
    if (auto* button = _clickButton.TryGet()) button->OnClick.Add<&ConstructInProgressHudWidget::OnClick>(this);
    _listening = true;
    BuildingWindowTexts::ShowPicture(_icon.TryGet(),
                                     _args.Icon.empty() ? BuildingWindowTexts::BuildingIcon(*_args.Origin) : _args.Icon);
}

void ConstructInProgressHudWidget::OnTimerChanged(std::int32_t secondsLeft) {
    BuildingWindowTexts::FillImage(_progressFillImage.TryGet(), secondsLeft, _upgradeTime);
    BuildingWindowTexts::WriteCountdown(_timerText.TryGet(), secondsLeft);
}

void ConstructInProgressHudWidget::OnClick() {
    if (!_args.Origin) return;
    if (auto* popups = PopupSystem::PopupManager::Instance())
        popups->ShowPopup(PopupSystem::PopupType::ConstructionInProgress, PopupSystem::PopupArgs(_args));
}

void ConstructInProgressHudWidget::Deinit() {
    if (_listening) {
        if (_args.Origin)
            _args.Origin->ConstructionTimer.RemoveListener(engine::Bind<&ConstructInProgressHudWidget::OnTimerChanged>(this));
        if (auto* button = _clickButton.TryGet()) button->OnClick.Remove<&ConstructInProgressHudWidget::OnClick>(this);
    }
    _listening = false;
    _args = {};
}

void ConstructInProgressHudWidget::SwitchOff() {
    Deinit();
    AbstractBaseViewUI::SwitchOff();
}

void ConstructInProgressHudWidget::OnDestroy() {
    Deinit();
    AbstractBaseViewUI::OnDestroy();
}

}  // namespace Tessarn
