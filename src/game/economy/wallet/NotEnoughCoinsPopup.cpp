/*
 * Lets the player choose on a slider how many gems to turn into coins. OnShow takes the arguments,
 * stores the confirm callback and starts the slider at the gem price of the coins wanted; each
 * slider change then refreshes the button's price and the coin label through OnAmountChanged.
 * OnConfirm reads the slider again and passes gems and coins to the callback, which does the
 * actual exchange. OnHide undoes what OnShow attached, so the window can be shown again with other
 * arguments.
 */
#include "game/economy/wallet/NotEnoughCoinsPopup.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/wallet/NotEnoughCurrencyService.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/widgets/SelectAmountBarController.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"

namespace Tessarn {

void NotEnoughCoinsPopup::Describe(engine::ClassBuilder<NotEnoughCoinsPopup>& c) {
    c.Field<&NotEnoughCoinsPopup::_confirmButton>("_confirmButton")
        .Field<&NotEnoughCoinsPopup::_selectAmountBar>("_selectAmountBar")
        .Field<&NotEnoughCoinsPopup::_coinAmountText>("_coinAmountText");
}

void NotEnoughCoinsPopup::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    if (!_service) _service = Get::Service<NotEnoughCurrencyService>();
    NotEnoughPopupArgs given;
    // The pointer form of any_cast gives null for another type instead of throwing. Empty
    // arguments are accepted silently, and both cases go on with the defaults: 0 coins wanted and
    // no callback.
    if (const auto* popupArgs = std::any_cast<NotEnoughPopupArgs>(&args)) given = *popupArgs;
    else if (args.has_value()) engine::Log::Error("[Popup] NotEnoughCoinsPopup shown with arguments of another kind");
    // Stored before the slider is checked, but without a slider it stays unused, because OnConfirm
    // needs both.
    _confirmCallback = given.ConfirmCallback;
    auto* bar = _selectAmountBar.TryGet();
    if (!bar) return;
    // Whole gems, rounded up: the slider, the price and the coins then agree, and the start buys at
    // least the coins wanted.
    const float startGems = _service ? std::ceil(_service->GetHCPrice(static_cast<float>(given.SCAmount))) : 1.0f;
    // A price of 19.9 gems starts the slider at 20. Without the service there is no curve to ask,
    // so it starts at 1.
    bar->Set(NotEnoughCurrencyService::MaxHCAmount, startGems, /*isSC=*/true, /*showMaxValue=*/false);
    bar->Amount.AddListener(engine::Bind<&NotEnoughCoinsPopup::OnAmountChanged>(this), true);
}

void NotEnoughCoinsPopup::OnHide() {
    // The delegate is built again from the same method and object, which is how the listener added
    // in OnShow is found. Left in place, it would be added a second time at the next showing.
    if (auto* bar = _selectAmountBar.TryGet()) bar->Amount.RemoveListener(engine::Bind<&NotEnoughCoinsPopup::OnAmountChanged>(this));
    // Dropping the callback keeps a later confirm from reaching the caller of an earlier showing.
    _confirmCallback = {};
    AbstractPopupBase::OnHide();
}

void NotEnoughCoinsPopup::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    if (auto* confirm = _confirmButton.TryGet()) MapButton(confirm->Button(), engine::Bind<&NotEnoughCoinsPopup::OnConfirm>(this));
}

// The price and the coin label are both worked out from the same slider value, and either widget
// may be absent without stopping the other. Without the service the label reads 0 coins.
void NotEnoughCoinsPopup::OnAmountChanged(float amount) {
    if (auto* confirm = _confirmButton.TryGet())
        confirm->Set(CurrencyType::Hard, amount, 0, std::nullopt, MidpointRounding::AwayFromZero);
    if (auto* coins = _coinAmountText.TryGet())
        coins->SetText(Utils::StringUtils::GetNumberWithSpaces(_service ? _service->GetSCAmount(amount) : 0));
}

void NotEnoughCoinsPopup::OnConfirm() {
    const auto* bar = _selectAmountBar.TryGet();
    // The callback's target may have gone away while the window was open, so it is checked at the
    // moment of the press.
    if (!bar || !_confirmCallback.IsAlive()) return;
    const float gems = bar->Amount.Value();
    // std::round takes halves away from zero, the same mode the button is given for its price, so
    // 12.5 on the slider is handed over as 13 gems. The coins come from the slider value itself,
    // as they do for the label.
    _confirmCallback(Utils::SaturatingToInt32(std::round(gems)), _service ? _service->GetSCAmount(gems) : 0);
}

}  // namespace Tessarn
