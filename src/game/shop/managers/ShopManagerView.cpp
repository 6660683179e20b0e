/*
 * Fills and refreshes the paid manager cards of the shop. The bar has each card write its perk
 * text and then its state; a card counts as owned when its offer is in ActiveManagerOffers, and it
 * shows when owned or when its store id is open. While enabled, a card also listens to that list,
 * so the owned mark follows a purchase at once, but showing, hiding and the price change only in
 * UpdateView. Pressing the button merely publishes a request, and the owned state comes back
 * through the list.
 */
#include "game/shop/managers/ShopManagerView.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/device/config/GameConfigService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/shop/managers/ShopManagerBar.h"
#include "game/shop/window/ShopIAPCurrencyWidget.h"

namespace Tessarn {

void ShopManagerBar::Describe(engine::ClassBuilder<ShopManagerBar>& c) { c.Field<&ShopManagerBar::ManagerBars>("ManagerBars"); }

void ShopManagerBar::UpdateView() {
    for (const auto& card : ManagerBars)
        if (auto* view = card.TryGet()) {
            view->InitView();
            view->UpdateView();
        }
}

void ShopManagerView::Describe(engine::ClassBuilder<ShopManagerView>& c) {
    c.Field<&ShopManagerView::Type>("Type")
        .Field<&ShopManagerView::StoreID>("StoreID")
        .Field<&ShopManagerView::Object>("Object")
        .Field<&ShopManagerView::PurchaseButton>("PurchaseButton")
        .Field<&ShopManagerView::PriceText>("PriceText")
        .Field<&ShopManagerView::PurchasedImage>("PurchasedImage")
        .Field<&ShopManagerView::BonusText>("BonusText");
}

// A line with no placeholder comes back as it is, so a perk that names no number needs no special
// case.
std::string ShopManagerView::PerkText(const std::string& pattern, float bonusValue) {
    if (!Utils::StringUtils::HasPattern(pattern)) return pattern;
    return Utils::TextFormat::Format(pattern, BonusPercent(bonusValue));
}

// The nearest float to 0.29 lies just below it. The single-precision product rounds to exactly 29,
// while a double product would be about 28.9999992 and truncate to 28.
std::int32_t ShopManagerView::BonusPercent(float bonusValue) {
    // The percent is taken in single precision, as the bonus is stored, so 0.29 shows 29; truncated
    // toward zero and held inside the integer range whatever the file says.
    return Utils::SaturatingToInt32(bonusValue * 100.0f);
}

// Uses the first row of this offer, whatever its bonus type. Without a label, an economy or a row,
// the text stays as it was.
void ShopManagerView::InitView() {
    auto* label = BonusText.TryGet();
    const engine::Shared<GlobalEconomy> economy = Get::GlobalEconomy();
    if (!label || !economy) return;
    const auto row = std::find_if(economy->ManagerBonuses.begin(), economy->ManagerBonuses.end(),
                                  [this](const ManagerOfferBonusData& r) { return r.ManagerOfferType == Type; });
    if (row == economy->ManagerBonuses.end()) return;
    // The localization key comes from the enumerator's name, as in "IncomeBooster_perk", so
    // renaming an enumerator also changes the key that is looked up.
    const std::string key = engine::EnumName(row->ManagerOfferBonusType) + "_perk";
    label->SetText(PerkText(Lang::Get(key, ESheet::Shop), row->BonusValue));
}

// Never null: a card with no Object set acts on the object this component sits on. The callers use
// the result unchecked.
engine::GameObject* ShopManagerView::CardObject() const {
    if (auto* object = Object.TryGet()) return object;
    return &Owner();
}

void ShopManagerView::UpdateView() {
    // The validated id is written back, because the open check, the price search and the purchase
    // request all use StoreID afterwards.
    if (const auto* config = Get::Service<GameConfigService>()) StoreID = config->ValidateStoreId(StoreID);
    const auto& active = Get::ViewVars().ActiveManagerOffers.Value();
    const bool owned = active && std::find(active->begin(), active->end(), Type) != active->end();
    // Done before the visibility check, so a card that gets hidden still has the right button and
    // mark.
    ApplyOwned(owned);
    engine::GameObject* card = CardObject();
    // An owned card skips the store check and so stays visible after its offer has closed.
    if (!owned && !PaidOfferService::IsStoreIdOpen(StoreID)) {
        card->SetActive(false);
        return;
    }
    card->SetActive(true);
    const auto& items = Get::ViewVars().IapItems.Value();
    // From here on only the price is at stake. If the items or the matching entry are not there,
    // the card stays shown with the price text it had.
    if (!items) return;
    const auto item = std::find_if(items->begin(), items->end(),
                                   [this](const engine::Shared<IAPItemInfo>& i) { return i && i->Entry && i->StoreId() == StoreID; });
    if (item == items->end()) return;
    if (auto* price = PriceText.TryGet()) price->SetText(ShopIAPCurrencyWidget::PriceText(**item));
}

// The button and the mark are always set to opposite states. Each call for an owned card moves it
// behind its siblings, so among owned cards the one updated last stands last.
void ShopManagerView::ApplyOwned(bool owned) {
    engine::GameObject* card = CardObject();
    // Owned cards sink to the end of their bar.
    if (owned) card->GetTransform().SetSiblingIndex(std::numeric_limits<int>::max());
    if (auto* button = PurchaseButton.TryGet()) button->Owner().SetActive(!owned);
    if (auto* mark = PurchasedImage.TryGet()) mark->SetActive(owned);
}

// Nothing on the card changes here; it turns owned only when ActiveManagerOffers reports the
// offer.
void ShopManagerView::Btn_PurchaseManager() {
    ViewEventBus::Publish(EventRequestPurchaseIapItem{.ItemId = StoreID, .AdditionalAction = OnIapSuccess});
}

void ShopManagerView::OnEnable() {
    if (auto* button = PurchaseButton.TryGet()) button->OnClick.Add(engine::Bind<&ShopManagerView::Btn_PurchaseManager>(this));
    Get::ViewVars().ActiveManagerOffers.AddListener(engine::Bind<&ShopManagerView::OnActiveOffersChanged>(this), true);
}

// Mirrors OnEnable binding for binding. A disabled card hears nothing of the list, but UpdateView
// reads the list itself and so catches up.
void ShopManagerView::OnDisable() {
    if (auto* button = PurchaseButton.TryGet()) button->OnClick.Remove(engine::Bind<&ShopManagerView::Btn_PurchaseManager>(this));
    Get::ViewVars().ActiveManagerOffers.RemoveListener(engine::Bind<&ShopManagerView::OnActiveOffersChanged>(this));
}

// A null list counts as nothing owned. Visibility and price are left alone.
void ShopManagerView::OnActiveOffersChanged(const engine::Shared<std::vector<ManagerOfferType>>& offers) {
    ApplyOwned(offers && std::find(offers->begin(), offers->end(), Type) != offers->end());
}

}  // namespace Tessarn
