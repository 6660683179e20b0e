/*
 * Mirrors two shared campaign values on a HUD button while it is enabled: the seconds left choose
 * which content is visible and fill the timer, and the multiplier fills the bonus label. The two
 * handlers are independent, so neither relies on the other having run first.
 */
#include "game/ads/windows/VipCampaignButtonWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void VipCampaignButtonWidget::Describe(engine::ClassBuilder<VipCampaignButtonWidget>& c) {
    c.Field<&VipCampaignButtonWidget::_contentWithTimer>("_contentWithTimer")
        .Field<&VipCampaignButtonWidget::_contentWithoutTimer>("_contentWithoutTimer")
        .Field<&VipCampaignButtonWidget::_timerText>("_timerText")
        .Field<&VipCampaignButtonWidget::_bonusText>("_bonusText");
}

void VipCampaignButtonWidget::OnEnable() {
    auto& vars = ViewCommonVars::Current();
    vars.VipCamplaignLeftSeconds.AddListener(engine::Bind<&VipCampaignButtonWidget::OnLeftSeconds>(this), true);
    vars.VipCampaignEarningsBonusMult.AddListener(engine::Bind<&VipCampaignButtonWidget::OnBonus>(this), true);
}

void VipCampaignButtonWidget::OnDisable() {
    auto& vars = ViewCommonVars::Current();
    // Removal passes a binding of the same method and object as OnEnable did, so the two lists
    // must be kept in step when a value is added.
    vars.VipCamplaignLeftSeconds.RemoveListener(engine::Bind<&VipCampaignButtonWidget::OnLeftSeconds>(this));
    vars.VipCampaignEarningsBonusMult.RemoveListener(engine::Bind<&VipCampaignButtonWidget::OnBonus>(this));
}

void VipCampaignButtonWidget::OnLeftSeconds(std::int32_t seconds) {
    const bool running = seconds > 0;
    if (auto* content = _contentWithTimer.TryGet()) content->SetActive(running);
    if (auto* content = _contentWithoutTimer.TryGet()) content->SetActive(!running);
    // Zero or negative seconds count as not running; the timer label then keeps its last text
    // instead of being rewritten.
    if (!running) return;
    if (auto* timer = _timerText.TryGet()) timer->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromSeconds(seconds)));
}

void VipCampaignButtonWidget::OnBonus(float multiplier) {
    // The multiplier is a fraction: 0.5 gives "+50%". The cast drops any remaining part of a
    // percent instead of rounding it.
    if (auto* bonus = _bonusText.TryGet())
        bonus->SetText(Utils::TextFormat::Format("+{0}%", static_cast<std::int32_t>(multiplier * 100)));
}

}  // namespace Tessarn
