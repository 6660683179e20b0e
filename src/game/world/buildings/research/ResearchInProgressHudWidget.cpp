#include "game/world/buildings/research/ResearchInProgressHudWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"
#include "game/world/buildings/research/ResearchTimer.h"

namespace Tessarn {

void ResearchInProgressHudWidget::Describe(engine::ClassBuilder<ResearchInProgressHudWidget>& c) {
    c.Field<&ResearchInProgressHudWidget::_icon>("_icon")
        .Field<&ResearchInProgressHudWidget::_timerText>("_timerText")
        .Field<&ResearchInProgressHudWidget::_clickButton>("_clickButton")
        .Field<&ResearchInProgressHudWidget::_progressFillImage>("_progressFillImage")
        .Field<&ResearchInProgressHudWidget::_rectTransform>("_rectTransform");
}

ResearchInProgressHudWidget::~ResearchInProgressHudWidget() = default;

void ResearchInProgressHudWidget::Init(const ResearchWindowArgs& args) {
    if (_args.Origin) Deinit();
    if (!args.Origin) return;
    _args = args;
    _upgradeTime = _args.Origin->GetUpgradeTime(_args.ResearchId);
    if (_args.Timer) _args.Timer->AddListener(engine::Bind<&ResearchInProgressHudWidget::OnTimerChanged>(this), true);
    if (auto* button = _clickButton.TryGet()) button->OnClick.Add<&ResearchInProgressHudWidget::OnClick>(this);
    _listening = true;
    BuildingWindowTexts::ShowPicture(_icon.TryGet(), BuildingWindowTexts::ResearchIcon(*_args.Origin, _args.ResearchId));
}

void ResearchInProgressHudWidget::OnTimerChanged(std::int32_t secondsLeft) {
    BuildingWindowTexts::FillImage(_progressFillImage.TryGet(), secondsLeft, _upgradeTime);
    BuildingWindowTexts::WriteCountdown(_timerText.TryGet(), secondsLeft);
}

void ResearchInProgressHudWidget::OnClick() {
    if (!_args.Origin) return;
    if (auto* popups = PopupSystem::PopupManager::Instance())
        popups->ShowPopup(PopupSystem::PopupType::ResearchInProgress, PopupSystem::PopupArgs(_args));
}

void ResearchInProgressHudWidget::Deinit() {
    if (_listening) {
        if (_args.Timer) _args.Timer->RemoveListener(engine::Bind<&ResearchInProgressHudWidget::OnTimerChanged>(this));
        if (auto* button = _clickButton.TryGet()) button->OnClick.Remove<&ResearchInProgressHudWidget::OnClick>(this);
    }
    _listening = false;
    _args = {};
}

void ResearchInProgressHudWidget::SwitchOff() {
    Deinit();
    AbstractBaseViewUI::SwitchOff();
}

void ResearchInProgressHudWidget::OnDestroy() {
    Deinit();
    AbstractBaseViewUI::OnDestroy();
}

}  // namespace Tessarn
