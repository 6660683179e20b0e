/*
 * Shows one store item as a gem pack and turns a tap into a purchase request. Set stores the item
 * and fills the labels and badge from it; the button, hooked up between Awake and OnDestroy, leads
 * through OnPurchaseClicked to Btn_Purchase. The purchase itself is not made here: only the store
 * id goes out on the view bus.
 */
#include "game/shop/window/ShopIAPCurrencyWidget.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/localization/Lang.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"

namespace Tessarn {

void ShopIAPCurrencyWidget::Describe(engine::ClassBuilder<ShopIAPCurrencyWidget>& c) {
    c.Field<&ShopIAPCurrencyWidget::_iconImage>("_iconImage")
        .Field<&ShopIAPCurrencyWidget::_rewardText>("_rewardText")
        .Field<&ShopIAPCurrencyWidget::_priceText>("_priceText")
        .Field<&ShopIAPCurrencyWidget::_promotion>("_promotion")
        .Field<&ShopIAPCurrencyWidget::_promotionText>("_promotionText")
        .Field<&ShopIAPCurrencyWidget::_purchaseButton>("_purchaseButton")
        .Field<&ShopIAPCurrencyWidget::_clickSound>("_clickSound");
}

void ShopIAPCurrencyWidget::Awake() {
    AbstractBaseViewUI::Awake();
    if (auto* button = _purchaseButton.TryGet()) button->OnClick.Add(engine::Bind<&ShopIAPCurrencyWidget::OnPurchaseClicked>(this));
}

void ShopIAPCurrencyWidget::OnDestroy() {
    // The same method and object are bound again to find the handler that Awake added.
    if (auto* button = _purchaseButton.TryGet())
        button->OnClick.Remove(engine::Bind<&ShopIAPCurrencyWidget::OnPurchaseClicked>(this));
    AbstractBaseViewUI::OnDestroy();
}

std::string ShopIAPCurrencyWidget::PriceText(const IAPItemInfo& item) {
    if (!item.LocalizePrice.empty()) return item.LocalizePrice;
    // Rounded to two decimals, so a price of 5 reads "5.00 $".
    return fmt::format("{:.2f} $", item.Price());
}

void ShopIAPCurrencyWidget::Set(engine::Shared<IAPItemInfo> item) {
    // Stored before the checks, so after a null item, or one without an Entry, Btn_Purchase does
    // nothing instead of asking for the pack shown before.
    _currentItem = std::move(item);
    if (!_currentItem || !_currentItem->Entry) return;
    if (auto* icon = _iconImage.TryGet(); icon && _currentItem->Icon) icon->Svg = *_currentItem->Icon;
    if (auto* price = _priceText.TryGet()) price->SetText(PriceText(*_currentItem));
    if (auto* badge = _promotion.TryGet()) {
        const std::string& key = _currentItem->Entry->PromotionText;
        // Set both ways because the widget is reused: a pack without a promotion must hide the
        // badge left by an earlier one.
        badge->SetActive(!key.empty());
        if (auto* text = _promotionText.TryGet(); text && !key.empty()) text->SetText(Lang::Get(key, ESheet::Shop));
    }
    const auto entries = _currentItem->RewardArray().GetArray();
    // Only the first reward counts for the amount, and only when it is a currency; any other
    // reward leaves the label as it was.
    if (!entries.empty())
        if (const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(entries.front().Get()))
            if (auto* reward = _rewardText.TryGet()) reward->SetText(Utils::StringUtils::GetNumberWithSpaces(currency->Amount(), 0));
}

void ShopIAPCurrencyWidget::Btn_Purchase() {
    if (!_currentItem || !_currentItem->Entry) return;
    ViewEventBus::Publish(EventRequestPurchaseIapItem{.ItemId = _currentItem->StoreId()});
}

void ShopIAPCurrencyWidget::OnPurchaseClicked() {
    Btn_Purchase();
    // Played on each tap, even when there was no pack to request.
    if (auto* audio = AudioHandler::Instance()) audio->Play(_clickSound);
}

}  // namespace Tessarn
