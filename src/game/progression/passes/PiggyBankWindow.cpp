/*
 * Runs the piggy bank popup as two phases that share one progress display. OnShow takes the view
 * origin from the popup arguments and subscribes to it, and from then on OnProgress and
 * OnAvailability redraw the bar, texts and picture from its values. PlaySuccess switches to the
 * purchased phase, in which those handlers do nothing and Update drains the bar from the stored
 * payout. OnShow goes back to the first phase, and OnHide ends both the subscriptions and the
 * drain. Buying itself is only requested here, through an event on the view bus.
 */
#include "game/progression/passes/PiggyBankWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/progression/passes/PiggyBankService.h"
#include "game/progression/passes/PiggyBankViewOrigin.h"
#include "game/progression/passes/StoreItemPrice.h"

namespace Tessarn {

void PiggyBankWindow::Describe(engine::ClassBuilder<PiggyBankWindow>& c) {
    c.Field<&PiggyBankWindow::_buyButton>("_buyButton")
        .Field<&PiggyBankWindow::_progressBar>("_progressBar")
        .Field<&PiggyBankWindow::_progressText>("_progressText")
        .Field<&PiggyBankWindow::_priceText>("_priceText")
        .Field<&PiggyBankWindow::_buyButtonText>("_buyButtonText")
        .Field<&PiggyBankWindow::_purchaseMessage>("_purchaseMessage")
        .Field<&PiggyBankWindow::_pigBreakSound>("_pigBreakSound")
        .Field<&PiggyBankWindow::_title>("_title")
        .Field<&PiggyBankWindow::_bankImage>("_bankImage")
        .Field<&PiggyBankWindow::_emptyImage>("_emptyImage")
        .Field<&PiggyBankWindow::_purchasableImage>("_purchasableImage")
        .Field<&PiggyBankWindow::_maxedImage>("_maxedImage")
        .Field<&PiggyBankWindow::_openedImage>("_openedImage")
        .Field<&PiggyBankWindow::_openEffect>("_openEffect")
        .Field<&PiggyBankWindow::_commonState>("_commonState")
        .Field<&PiggyBankWindow::_purchasedState>("_purchasedState")
        .Field<&PiggyBankWindow::_continueButton>("_continueButton")
        .Field<&PiggyBankWindow::_collectedAmountText>("_collectedAmountText")
        .Field<&PiggyBankWindow::_inactiveButtonTextColor>("_inactiveButtonTextColor")
        .Field<&PiggyBankWindow::_activeButtonTextColor>("_activeButtonTextColor")
        .Field<&PiggyBankWindow::_activePriceTextColor>("_activePriceTextColor");
}

void PiggyBankWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_buyButton.TryGet(), engine::Bind<&PiggyBankWindow::OnBuyClicked>(this));
    MapButton(_continueButton.TryGet(), engine::Delegate<void()>::Bound(engine::Ref<PiggyBankWindow>(this), [this] { Hide(); }));
}

// Resets the window for a new showing. The old origin's listeners go first, because StopListening
// reaches them through _origin, which is replaced right after.
void PiggyBankWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    StopListening();
    // The pointer form of any_cast gives null instead of throwing when the arguments hold another
    // type, so such a call leaves the window without an origin.
    const auto* origin = std::any_cast<engine::Shared<PiggyBankViewOrigin>>(&args);
    _origin = origin ? *origin : engine::Shared<PiggyBankViewOrigin>();
    _purchased = false;
    // A negative elapsed time means that no drain is running; Update relies on this.
    _drainElapsed = -1;
    // An earlier showing may have ended in the purchased phase, so the holders and the effect are
    // put back explicitly.
    if (auto* common = _commonState.TryGet()) common->SetActive(true);
    if (auto* bought = _purchasedState.TryGet()) bought->SetActive(false);
    if (auto* effect = _openEffect.TryGet()) effect->SetActive(false);
    if (auto* title = _title.TryGet())
        title->SetText(LocalizationUtils::ApplyText(
            {TextKey(ESheet::Interface, "PiggyBankWindow.Title"), "{0}", ESheet::Interface, std::nullopt}));
    // Without an origin the window still opens with its title, but has no price to set and nothing
    // to follow.
    if (!_origin) return;
    if (auto* price = _priceText.TryGet()) price->SetText(StoreItemPriceText(_origin->IapInfo, PiggyBankService::StoreId()));
    // Both amounts share one handler, which ignores its argument and reads the two values from the
    // origin, so it does not matter which of them changed.
    _origin->MaxAmount.AddListener(engine::Bind<&PiggyBankWindow::OnProgress>(this), false);
    _origin->CurrentAmount.AddListener(engine::Bind<&PiggyBankWindow::OnProgress>(this), true);
    _origin->IsPurchaseAvailable.AddListener(engine::Bind<&PiggyBankWindow::OnAvailability>(this), true);
}

// Each removal names the same handler and object as its AddListener in OnShow; a listener added
// there needs its counterpart here. Does nothing without an origin.
void PiggyBankWindow::StopListening() {
    if (!_origin) return;
    _origin->MaxAmount.RemoveListener(engine::Bind<&PiggyBankWindow::OnProgress>(this));
    _origin->CurrentAmount.RemoveListener(engine::Bind<&PiggyBankWindow::OnProgress>(this));
    _origin->IsPurchaseAvailable.RemoveListener(engine::Bind<&PiggyBankWindow::OnAvailability>(this));
}

void PiggyBankWindow::OnHide() {
    // Must come before the origin is released, since the listeners can only be reached through it.
    StopListening();
    _origin = {};
    _drainElapsed = -1;
    AbstractPopupBase::OnHide();
}

void PiggyBankWindow::OnProgress(float) {
    // After the break the bank is empty already; the drain shows the paid coins instead.
    if (!_origin || _purchased) return;
    ShowProgress(_origin->CurrentAmount.Value(), _origin->MaxAmount.Value());
    ShowBankImage();
}

void PiggyBankWindow::ShowProgress(float current, float max) {
    if (auto* bar = _progressBar.TryGet()) {
        // The fill is limited to 0..1 and is 0 for a maximum of zero or less: 300 of 500 fills
        // 0.6, 700 of 500 fills 1. The text below gets the unlimited numbers.
        bar->SetProgress(max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f);
        // A bar shown before its first layout has no width yet: the next frame shows it again.
        const auto* rect = bar->Owner().GetComponent<engine::RectTransform>();
        // Written as a negated comparison so that a width that is not a number counts as missing
        // too. The flag is computed afresh by each call that has a bar, so the retry in Update
        // stops once there is a width.
        _barPending = !rect || !(rect->Rect().Width > 0);
    }
    if (auto* text = _progressText.TryGet())
        text->SetText(Utils::StringUtils::GetNumberWithSpaces(current) + "/" + Utils::StringUtils::GetNumberWithSpaces(max));
}

void PiggyBankWindow::OnAvailability(bool available) {
    // After the purchase the button and its message belong to the hidden common state, and the
    // picture must stay the opened one.
    if (!_origin || _purchased) return;
    if (auto* button = _buyButton.TryGet()) button->Interactable = available;
    // The message comes from a callable that may be unset; the label then keeps the text it has.
    if (auto* message = _purchaseMessage.TryGet(); message && _origin->PurchaseMessage)
        message->SetText(_origin->PurchaseMessage());
    // The price and the button caption have separate active colours but share the inactive one.
    if (auto* price = _priceText.TryGet()) price->Tint = available ? _activePriceTextColor : _inactiveButtonTextColor;
    if (auto* text = _buyButtonText.TryGet()) text->Tint = available ? _activeButtonTextColor : _inactiveButtonTextColor;
    ShowBankImage();
}

// The purchased phase takes precedence over availability, and whether the bank is maxed matters
// only while it can be bought. Without an origin the picture stays as it is.
void PiggyBankWindow::ShowBankImage() {
    auto* image = _bankImage.TryGet();
    if (!image || !_origin) return;
    if (_purchased)
        image->Svg = _openedImage;
    else if (_origin->IsPurchaseAvailable.Value())
        image->Svg = _origin->IsMaxed() ? _maxedImage : _purchasableImage;
    else
        image->Svg = _emptyImage;
}

// Changes nothing in the window itself; the purchased phase starts only when PlaySuccess is
// called.
void PiggyBankWindow::OnBuyClicked() { ViewEventBus::Publish(EventRequestClaimPiggyBankReward{}); }

void PiggyBankWindow::PlaySuccess(float paid, float max, float duration) {
    // Set before ShowBankImage, which picks the opened picture by this flag, and before any
    // further origin change can redraw the bar.
    _purchased = true;
    _paid = paid;
    _paidMax = max;
    // A negative duration becomes 0, which makes the next Update jump straight to an empty bar.
    _drainDuration = std::max(duration, 0.0f);
    _drainElapsed = 0;
    if (auto* effect = _openEffect.TryGet()) effect->SetActive(true);
    if (auto* sound = _pigBreakSound.TryGet()) sound->PlaySound();
    ShowBankImage();
    if (auto* common = _commonState.TryGet()) common->SetActive(false);
    if (auto* bought = _purchasedState.TryGet()) bought->SetActive(true);
    if (auto* text = _collectedAmountText.TryGet())
        text->SetText(LocalizationUtils::ApplyText({TextKey(ESheet::Interface, "PiggyBankWindow.CollectedAmountCaption"),
                                                    "{0}", ESheet::Interface,
                                                    std::vector<Utils::FormatArg>{Utils::StringUtils::GetNumberWithSpaces(paid)}}));
    if (auto* title = _title.TryGet())
        title->SetText(LocalizationUtils::ApplyText({TextKey(ESheet::Common, "Congratulations"), "{0}", ESheet::Common, std::nullopt}));
    // Draws the full payout at once, so the bar does not wait for the first Update to show its
    // starting value.
    ShowProgress(paid, max);
}

void PiggyBankWindow::Update(float deltaTime) {
    AbstractPopupBase::Update(deltaTime);
    // Repeats the drawing for a bar that had no width; the argument is unused. In the purchased
    // phase the drain below redraws the bar instead.
    if (_barPending && _origin && !_purchased) OnProgress(0);
    if (_drainElapsed < 0) return;
    _drainElapsed += deltaTime;
    // The share still left, falling linearly from 1 to 0. With 300 paid of 500 over 2 seconds, 0.5
    // seconds in leaves 0.75, shown as 225 of 500.
    const float value = _drainDuration > 0 ? std::clamp(1.0f - _drainElapsed / _drainDuration, 0.0f, 1.0f) : 0.0f;
    ShowProgress(_paid * value, _paidMax);
    // Checked after drawing, so the empty bar is shown once before the drain is switched off.
    if (value <= 0) _drainElapsed = -1;
}

}  // namespace Tessarn
