/*
 * Fills and runs the popup that sets offline coins against the vault cap. OnShow stores the
 * arguments, Fill turns them into texts, bars and visibility through OfflineIncomeFill::Of, and
 * the window then follows ActiveManagerOffers to show or hide the offer card. The accept button
 * and a completed purchase both end in HandleCloseButton, which publishes the claim effect before
 * hiding. OnHide stops the listening and clears the compensation listeners, so they have to be
 * attached again for the next showing.
 */
#include "game/economy/offline/OfflineIncomeWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/shop/managers/ShopManagerView.h"

namespace Tessarn::PopupSystem {

OfflineIncomeFill OfflineIncomeFill::Of(const OfflineIncomeWindowArgs& args) {
    OfflineIncomeFill fill;
    const double capacity = args.CurrencyCapacity;
    const double current = args.CurrencyCurrent;
    // Added as doubles, so a balance and an income that are both near the 32-bit limit cannot
    // overflow.
    const double after = current + static_cast<double>(args.Income);
    // Without a cap nothing fits: the vault reads as full, never as a division by zero.
    if (capacity <= 0) {
        fill.Current = 1;
        fill.AfterIncome = 1;
    } else {
        // Only the lower end is held at 0. A balance of 600 with an income of 900 and a cap of
        // 1000 gives 0.6 and 1.5, and so a Percent of 150; the bars are clamped later, in Fill.
        fill.Current = static_cast<float>(std::max(current, 0.0) / capacity);
        fill.AfterIncome = static_cast<float>(std::max(after, 0.0) / capacity);
    }
    fill.Percent = Utils::SaturatingToInt32(fill.AfterIncome * 100.0f);
    // Judged on the balance before the payout. With a cap of 1000, a balance of 750 warns whatever
    // the income, while 600 does not, even if the income overfills the vault. Without a cap
    // Current is 1, so the warning is on.
    fill.Warning = fill.Current >= OfflineIncomeWindow::WarningThreshold;
    return fill;
}

void OfflineIncomeWindow::Describe(engine::ClassBuilder<OfflineIncomeWindow>& c) {
    c.Field<&OfflineIncomeWindow::_incomeText>("_incomeText")
        .Field<&OfflineIncomeWindow::_currSafeFillText>("_currSafeFillText")
        .Field<&OfflineIncomeWindow::_totalSafeCapText>("_totalSafeCapText")
        .Field<&OfflineIncomeWindow::_warning>("_warning")
        .Field<&OfflineIncomeWindow::_previousAmountText>("_previousAmountText")
        .Field<&OfflineIncomeWindow::_currentFillText>("_currentFillText")
        .Field<&OfflineIncomeWindow::_addedAmountText>("_addedAmountText")
        .Field<&OfflineIncomeWindow::_addedFillText>("_addedFillText")
        .Field<&OfflineIncomeWindow::_currentFillSlider>("_currentFillSlider")
        .Field<&OfflineIncomeWindow::_addedFillSlider>("_addedFillSlider")
        .Field<&OfflineIncomeWindow::_fullSafeSlider>("_fullSafeSlider")
        .Field<&OfflineIncomeWindow::_videoButtonArea>("_videoButtonArea")
        .Field<&OfflineIncomeWindow::_videoButton>("_videoButton")
        .Field<&OfflineIncomeWindow::_acceptButton>("_acceptButton")
        .Field<&OfflineIncomeWindow::_managerOfferArea>("_managerOfferArea")
        .Field<&OfflineIncomeWindow::_managerOfferCard>("_managerOfferCard");
}

void OfflineIncomeWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // The pointer form of any_cast gives null instead of throwing, both for an empty argument and
    // for one of another type; only the second is logged as an error.
    if (const auto* given = std::any_cast<OfflineIncomeWindowArgs>(&args)) {
        _args = *given;
    } else {
        if (args.has_value()) engine::Log::Error("[Popup] OfflineIncomeWindow shown with arguments of another kind");
        // Drops the figures of an earlier showing. The default cap of 0 counts as a full vault, so
        // the warning appears, while the added and full bars stay hidden because the income is 0.
        _args = OfflineIncomeWindowArgs{};
    }
    Fill();

    auto* card = _managerOfferCard.TryGet();
    if (card) {
        card->InitView();
        card->UpdateView();
        // Assigned rather than added, so showing the window again does not stack callbacks. The
        // lambda holds a plain pointer to this window and is valid only as long as the window
        // exists.
        card->OnIapSuccess = [this] { OnIapSuccess(); };
    }
    // The flag keeps a second OnShow without an OnHide in between from registering the handler
    // twice.
    if (!_listensToManagers) {
        Get::ViewVars().ActiveManagerOffers.AddListener(engine::Bind<&OfflineIncomeWindow::OnActiveManagersChanged>(this));
        _listensToManagers = true;
    }
    // Run once by hand, so that the offer area matches the present list as soon as the window
    // shows and not only after the next change.
    OnActiveManagersChanged(Get::ViewVars().ActiveManagerOffers.Value());
}

void OfflineIncomeWindow::Fill() {
    const OfflineIncomeFill fill = OfflineIncomeFill::Of(_args);
    SetActive(_videoButtonArea.TryGet(), _args.CanDoubleIncome);
    if (auto* income = _incomeText.TryGet())
        SetLocalizedText(*income, TextKey(ESheet::Interface, "OfflineIncomeWindow.PassiveIncomeMessage"), ESheet::Interface,
                         std::array<Utils::FormatArg, 1>{Utils::StringUtils::GetNumberWithSpaces(_args.Income)});
    if (auto* text = _currSafeFillText.TryGet())
        SetLocalizedText(*text, TextKey(ESheet::Interface, "OfflineIncomeWindow.CurrSafeFillMsg"), ESheet::Interface,
                         std::array<Utils::FormatArg, 1>{std::int64_t{fill.Percent}});
    if (auto* text = _totalSafeCapText.TryGet())
        SetLocalizedText(*text, TextKey(ESheet::Interface, "OfflineIncomeWindow.TotalSafeCapMsg"), ESheet::Interface,
                         std::array<Utils::FormatArg, 1>{std::int64_t{_args.CurrencyCapacity}});
    SetGrouped(_previousAmountText, _args.CurrencyCurrent, false);
    SetGrouped(_currentFillText, _args.CurrencyCurrent, false);
    SetGrouped(_addedAmountText, _args.Income, true);
    SetGrouped(_addedFillText, _args.Income, true);

    // The added and full bars take the total after the payout, not the income alone: ratios of 0.6
    // and 1.5 fill the current bar to 0.6 and the other two to 1.
    if (auto* slider = _currentFillSlider.TryGet()) slider->FillAmount = std::clamp(fill.Current, 0.0f, 1.0f);
    if (auto* slider = _addedFillSlider.TryGet()) slider->FillAmount = std::clamp(fill.AfterIncome, 0.0f, 1.0f);
    if (auto* slider = _fullSafeSlider.TryGet()) slider->FillAmount = std::clamp(fill.AfterIncome, 0.0f, 1.0f);

    // Below the threshold the percent text shows together with the added bar; from the threshold
    // on, the warning shows together with the full bar. Without income neither of the two bars
    // shows. Each object is set either way, so nothing is left over from an earlier showing.
    const bool paid = _args.Income > 0;
    if (auto* text = _currSafeFillText.TryGet()) SetActive(&text->Owner(), !fill.Warning);
    SetActive(_warning.TryGet(), fill.Warning);
    if (auto* slider = _addedFillSlider.TryGet()) SetActive(&slider->Owner(), !fill.Warning && paid);
    if (auto* slider = _fullSafeSlider.TryGet()) SetActive(&slider->Owner(), fill.Warning && paid);
}

void OfflineIncomeWindow::SetGrouped(const engine::Ref<engine::Label>& label, std::int32_t value, bool plus) {
    auto* text = label.TryGet();
    if (!text) return;
    const std::string grouped = Utils::StringUtils::GetNumberWithSpaces(value);
    text->SetText(plus ? "+" + grouped : grouped);
}

// Accepts null, so Fill can pass on the result of TryGet unchecked.
void OfflineIncomeWindow::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void OfflineIncomeWindow::OnShowLate() {
    AbstractPopupBase::OnShowLate();
    // Drawn over the windows opened in the same frame, such as the HUD's.
    auto& transform = Owner().GetTransform();
    // Sibling indexes start at 0, so among five children the last place is 4. A window without a
    // parent stays where it is.
    if (const auto* parent = transform.Parent())
        transform.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
}

void OfflineIncomeWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_acceptButton.TryGet(), engine::Bind<&OfflineIncomeWindow::HandleCloseButton>(this));
    MapButton(_videoButton.TryGet(), engine::Bind<&OfflineIncomeWindow::Btn_DoubleOfflineIncome>(this));
}

// Only asks for the offer: the arguments stay as they are and the window stays open, so the rest
// is up to the event's subscribers.
void OfflineIncomeWindow::Btn_DoubleOfflineIncome() { ViewEventBus::Publish(EventRequestDoubleOfflineIncomeOffer{}); }

void OfflineIncomeWindow::HandleCloseButton() {
    // The coins were added with the payout; the effect only shows them flying to the counter.
    ViewEventBus::Publish(EventViewRewardClaimEffect{
        .RewardDataEntity = engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Soft, _args.Income)});
    Hide();
}

void OfflineIncomeWindow::OnIapSuccess() {
    const auto* card = _managerOfferCard.TryGet();
    // Raised before closing because OnHide clears these listeners. The amount is passed on as it
    // is, so a listener must expect a negative number when everything fitted. SafeExpander_1 is
    // used only when the card reference is missing.
    CompensateAfterIap.Invoke(_args.IncomeOverSafeCap, card ? card->Type : ManagerOfferType::SafeExpander_1);
    HandleCloseButton();
}

void OfflineIncomeWindow::OnActiveManagersChanged(const engine::Shared<std::vector<ManagerOfferType>>& activeManagers) {
    auto* area = _managerOfferArea.TryGet();
    if (!area) return;
    const auto* card = _managerOfferCard.TryGet();
    // The area is there only for a card of an offer still to buy.
    bool owned = true;
    if (card) {
        // A null list counts as nothing bought, so the offer is shown. Without a card, owned stays
        // true and the area is hidden.
        owned = activeManagers && std::find(activeManagers->begin(), activeManagers->end(), card->Type) !=
                                      activeManagers->end();
    }
    area->SetActive(!owned);
}

void OfflineIncomeWindow::OnHide() {
    AbstractPopupBase::OnHide();
    // The same event that OfflineService publishes for an absence too short to pay; once this
    // window has been shown, its closing sends it.
    ViewEventBus::Publish(EventUnlockBundleViewService{});
    if (_listensToManagers) {
        // The listener is found by an equal bind, so method and object here must match those given
        // to AddListener in OnShow.
        Get::ViewVars().ActiveManagerOffers.RemoveListener(
            engine::Bind<&OfflineIncomeWindow::OnActiveManagersChanged>(this));
        _listensToManagers = false;
    }
    // These listeners belong to one showing. If they were kept, a later purchase would also reach
    // those of earlier showings and compensate more than once.
    CompensateAfterIap.Clear();
}

}  // namespace Tessarn::PopupSystem
