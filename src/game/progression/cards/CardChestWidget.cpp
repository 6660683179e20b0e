/*
 * Shows a card chest in two places: a card in the shop and a popup window with its contents. The
 * shop card receives a chest through Set, follows its free offer while active and, when clicked,
 * opens the window and hands the same chest on. The window's button only publishes a purchase
 * request with the chest's store id on the view bus; payment, the free claim and the draw happen
 * in CardChestService.
 */
#include "game/progression/cards/CardChestWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/CardEconomyData.h"

namespace Tessarn {

namespace {

// Uses the same key and pattern as the title in the chest claim event, so the shop and the claim
// name the chest alike.
std::string Title(const CardChestData& chest) {
    return LocalizationUtils::ApplyText({chest.TitleKey(), "{0}", ESheet::Interface, std::nullopt});
}

}  // namespace

void PetChestRarityContent::Describe(engine::ClassBuilder<PetChestRarityContent>& c) {
    c.Field<&PetChestRarityContent::RarityType>("RarityType")
        .Field<&PetChestRarityContent::ItemBackSprite>("ItemBackSprite")
        .Field<&PetChestRarityContent::ShineColor>("ShineColor")
        .Field<&PetChestRarityContent::GlowColor>("GlowColor")
        .Field<&PetChestRarityContent::BrushColor>("BrushColor");
}

// Shared by the card and the window so that both present the offer the same way. A free chest
// still passes its gem price, with the free text alongside. This is display only: the service
// reads IsFree again when the request arrives.
void ShowChestPrice(UIPurchaseButton& button, const CardChestData& chest) {
    const bool isFree = chest.IsFree->Value();
    button.IsFree = isFree;
    button.Set(CurrencyType::Hard, static_cast<float>(chest.Price), 0,
               isFree ? std::optional<std::string>(UIPurchaseButton::FreeText) : std::nullopt);
}

// ---- The shop card ----

void CardChestWidget::Describe(engine::ClassBuilder<CardChestWidget>& c) {
    c.Field<&CardChestWidget::_icon>("_icon")
        .Field<&CardChestWidget::_shine>("_shine")
        .Field<&CardChestWidget::_back>("_back")
        .Field<&CardChestWidget::_glow>("_glow")
        .Field<&CardChestWidget::_brush>("_brush")
        .Field<&CardChestWidget::_titleText>("_titleText")
        .Field<&CardChestWidget::_purchaseButton>("_purchaseButton")
        .Field<&CardChestWidget::_rarityContents>("_rarityContents");
}

void CardChestWidget::Awake() {
    AbstractBaseViewUI::Awake();
    // The key and the value are ignored, since a change in any currency simply refreshes the
    // button.
    Get::ViewVars().Currencies.KeyModified.Add(engine::Delegate<void(const CurrencyType&, const float&)>::Bound(
        engine::Ref<CardChestWidget>(this), [this](const CurrencyType&, const float&) { OnCurrenciesChanged(); }));
}

void CardChestWidget::OnEnable() {
    if (auto* button = _purchaseButton.TryGet(); button && button->Button())
        button->Button()->OnClick.Add(engine::Bind<&CardChestWidget::OnPurchaseClicked>(this));
    // The chest may arrive before or after the card is enabled. The flag records whether the
    // listener is attached, so OnEnable and Set together never add it twice.
    if (_item && !_following) {
        _item->IsFree->AddListener(engine::Bind<&CardChestWidget::OnIsFreeChanged>(this), true);
        _following = true;
    }
}

void CardChestWidget::OnDisable() {
    if (auto* button = _purchaseButton.TryGet(); button && button->Button())
        button->Button()->OnClick.Remove(engine::Bind<&CardChestWidget::OnPurchaseClicked>(this));
    StopFollowing();
}

// Detaches from the chest currently held in _item, so it has to run before _item is replaced.
// Calling it while nothing is followed is harmless.
void CardChestWidget::StopFollowing() {
    if (_item && _following) _item->IsFree->RemoveListener(engine::Bind<&CardChestWidget::OnIsFreeChanged>(this));
    _following = false;
}

void CardChestWidget::OnCurrenciesChanged() { UpdatePurchaseButtonState(); }

void CardChestWidget::UpdatePurchaseButtonState() {
    if (auto* button = _purchaseButton.TryGet()) button->UpdateButton();
}

void CardChestWidget::Set(engine::Shared<CardChestData> item) {
    // Must come before the assignment, or the listener would stay on the old chest and its changes
    // would still redraw this card.
    StopFollowing();
    _item = std::move(item);
    // A null item leaves the previous picture and title in place, but clicks do nothing until
    // another chest is set.
    if (!_item) return;
    if (auto* icon = _icon.TryGet()) icon->Svg = _item->Icon;
    if (auto* title = _titleText.TryGet()) title->SetText(Title(*_item));
    // The first look with the chest's rarity is applied. If none matches, the sprites and tints
    // keep their current values.
    for (const auto& look : _rarityContents) {
        if (look.RarityType != _item->RarityType) continue;
        if (auto* back = _back.TryGet()) back->Svg = look.ItemBackSprite;
        if (auto* brush = _brush.TryGet()) brush->Tint = look.BrushColor;
        if (auto* glow = _glow.TryGet()) glow->Tint = look.GlowColor;
        break;
    }
    // An inactive card does not listen yet; OnEnable attaches the listener later. The price is
    // drawn only through that listener, not by Set itself.
    if (Owner().ActiveInHierarchy()) {
        _item->IsFree->AddListener(engine::Bind<&CardChestWidget::OnIsFreeChanged>(this), true);
        _following = true;
    }
}

// The argument is not needed because ShowChestPrice reads the current value from the chest.
void CardChestWidget::OnIsFreeChanged(bool) {
    if (auto* button = _purchaseButton.TryGet(); button && _item) ShowChestPrice(*button, *_item);
}

void CardChestWidget::OnPurchaseClicked() {
    if (!_item) return;
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return;
    // The window is fetched first, shown next and given its chest last, so it shows the chest of
    // the card that was clicked last.
    auto* window = popups->GetPopupByType<CardChestWindow>(PopupSystem::PopupType::CardChestWindow);
    popups->ShowPopup(PopupSystem::PopupType::CardChestWindow);
    if (window) window->Set(_item);
}

// ---- The chest window ----

void CardChestWindow::Describe(engine::ClassBuilder<CardChestWindow>& c) {
    c.Field<&CardChestWindow::_icon>("_icon")
        .Field<&CardChestWindow::_titleText>("_titleText")
        .Field<&CardChestWindow::_shardsText>("_shardsText")
        .Field<&CardChestWindow::_volunteerCurrencyText>("_volunteerCurrencyText")
        .Field<&CardChestWindow::_purchaseButton>("_purchaseButton");
}

void CardChestWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    auto* button = _purchaseButton.TryGet();
    MapButton(button ? button->Button() : nullptr, engine::Bind<&CardChestWindow::OnPurchaseClicked>(this));
}

// The totals shown are those of a single chest, which matches the amount of 1 that the service
// opens for each purchase.
void CardChestWindow::Set(engine::Shared<CardChestData> item) {
    _item = std::move(item);
    if (!_item) return;
    if (auto* button = _purchaseButton.TryGet()) ShowChestPrice(*button, *_item);
    if (auto* icon = _icon.TryGet()) icon->Svg = _item->Icon;
    if (auto* title = _titleText.TryGet()) title->SetText(Title(*_item));
    if (auto* shards = _shardsText.TryGet()) shards->SetText(std::to_string(_item->TotalShards));
    if (auto* coins = _volunteerCurrencyText.TryGet()) coins->SetText(std::to_string(_item->TotalVolunteerCurrency));
}

// Sends only the id, and the service finds the record itself. The window does not close here: the
// service hides it when the chest really opens, so a request that is turned down leaves it on
// screen.
void CardChestWindow::OnPurchaseClicked() {
    if (_item) ViewEventBus::Publish(EventRequestPurchaseCardChestItem{.ItemId = _item->StoreId});
}

}  // namespace Tessarn
