/*
 * Keeps a fill bar in step with the piggy bank's view origin and publishes a request to show the
 * bank on a tap. The origin arrives through SetOrigin, which OnEnable calls itself if none is set
 * yet. Its amounts are followed until another origin replaces it or the widget is destroyed.
 */
#include "game/progression/passes/PiggyBankButtonWidget.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/progression/passes/PiggyBankService.h"
#include "game/progression/passes/PiggyBankViewOrigin.h"

namespace Tessarn {

void PiggyBankButtonWidget::Describe(engine::ClassBuilder<PiggyBankButtonWidget>& c) {
    c.Field<&PiggyBankButtonWidget::_button>("_button").Field<&PiggyBankButtonWidget::_fillBar>("_fillBar");
}

void PiggyBankButtonWidget::SetOrigin(engine::Shared<PiggyBankViewOrigin> origin) {
    // Must come before the assignment, since the listeners are removed through the old origin. A
    // null origin just ends the following.
    StopFollowing();
    _origin = std::move(origin);
    if (!_origin) return;
    _origin->MaxAmount.AddListener(engine::Bind<&PiggyBankButtonWidget::OnFillChanged>(this), false);
    _origin->CurrentAmount.AddListener(engine::Bind<&PiggyBankButtonWidget::OnFillChanged>(this), true);
}

void PiggyBankButtonWidget::StopFollowing() {
    if (!_origin) return;
    _origin->MaxAmount.RemoveListener(engine::Bind<&PiggyBankButtonWidget::OnFillChanged>(this));
    _origin->CurrentAmount.RemoveListener(engine::Bind<&PiggyBankButtonWidget::OnFillChanged>(this));
}

void PiggyBankButtonWidget::OnEnable() {
    // A HUD made after the first location load asks for the bank itself.
    if (!_origin)
        if (auto* bank = Get::Service<PiggyBankService>()) SetOrigin(bank->ViewOrigin());
    if (auto* button = _button.TryGet()) button->OnClick.Add(engine::Bind<&PiggyBankButtonWidget::OnClick>(this));
}

// Only the tap handler goes; the amounts are still followed, so the bar stays current while the
// widget is disabled.
void PiggyBankButtonWidget::OnDisable() {
    if (auto* button = _button.TryGet()) button->OnClick.Remove(engine::Bind<&PiggyBankButtonWidget::OnClick>(this));
}

void PiggyBankButtonWidget::OnDestroy() {
    StopFollowing();
    AbstractBaseViewUI::OnDestroy();
}

void PiggyBankButtonWidget::OnFillChanged(float) {
    // Either amount may have changed, so the argument is ignored and the share is read from the
    // origin; 1.2 would draw a full bar.
    if (auto* bar = _fillBar.TryGet(); bar && _origin) bar->SetProgress(std::clamp(_origin->FillAmount(), 0.0f, 1.0f));
}

void PiggyBankButtonWidget::OnClick() {
    ViewEventBus::Publish(EventShowPiggyBank{.OpenSource = PiggyBankOpenSource::openByUser, .IsNotificationClicked = false});
}

}  // namespace Tessarn
