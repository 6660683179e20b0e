/*
 * Fills a pooled slot with one held item and passes a tap on its Use button to the action given at
 * binding. Bind drops the former item, listens for the disposal of the new one and writes its
 * icon, texts and marks. The click handler follows enabling and disabling, while the item and its
 * action last until the slot is switched off, bound again or its item is disposed.
 */
#include "game/progression/inventory/InventorySlotView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/inventory/InventoryService.h"

namespace Tessarn {

void InventorySlotView::Describe(engine::ClassBuilder<InventorySlotView>& c) {
    c.Field<&InventorySlotView::_background>("_background")
        .Field<&InventorySlotView::_icon>("_icon")
        .Field<&InventorySlotView::_titleText>("_titleText")
        .Field<&InventorySlotView::_amountText>("_amountText")
        .Field<&InventorySlotView::_useButton>("_useButton")
        .Field<&InventorySlotView::_newMark>("_newMark");
}

bool InventorySlotView::IsUsable(const InventoryItem& item) {
    auto entry = InventoryService::EntryOf(item);
    // Unknown type numbers are refused before the switch, so an item from an edited save gets no
    // Use button.
    if (!entry || !InventoryService::HasKnownTypes(*entry)) return false;
    switch (entry->RewardType()) {
        case RewardType::Currency: {
            // Only soft currency can be used; an entry of another currency, or one that reports
            // this kind but is of another class, gives false.
            const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(entry.Get());
            return currency && currency->Type == CurrencyType::Soft;
        }
        case RewardType::CardChest:
        case RewardType::SoftCurrencyInH: return true;
        default: return false;
    }
}

void InventorySlotView::Bind(engine::Shared<InventoryItem> item, UseAction onUse) {
    // A reused slot must first stop listening to its former item, or that item's disposal would
    // clear the new binding.
    Unbind();
    _item = std::move(item);
    _onUse = std::move(onUse);
    if (!_item) return;
    _item->OnDisposed.Add(engine::Bind<&InventorySlotView::OnItemDisposed>(this));

    auto entry = InventoryService::EntryOf(*_item);
    // An item without an entry gets default data, which overwrites the icon and texts left by the
    // former item.
    const RewardItemData data = entry ? entry->GetRewardItemData() : RewardItemData{};
    if (auto* icon = _icon.TryGet()) icon->Svg = data.Icon;
    if (auto* background = _background.TryGet()) background->Svg = data.Background;
    if (auto* title = _titleText.TryGet()) title->SetText(data.Title.Key.empty() ? "" : LocalizationUtils::ApplyText(data.Title));
    if (auto* amount = _amountText.TryGet())
        amount->SetText(entry ? "x" + Utils::StringUtils::GetNumberWithSpaces(entry->Amount()) : "");
    if (auto* button = _useButton.TryGet()) button->Owner().SetActive(IsUsable(*_item));
    if (auto* mark = _newMark.TryGet()) mark->SetActive(_item->IsNewItem.Value());
}

engine::Button* InventorySlotView::UseButton() const { return _useButton.TryGet(); }

void InventorySlotView::OnEnable() {
    if (auto* button = _useButton.TryGet()) button->OnClick.Add(engine::Bind<&InventorySlotView::OnUseClicked>(this));
}

void InventorySlotView::OnDisable() {
    if (auto* button = _useButton.TryGet()) button->OnClick.Remove(engine::Bind<&InventorySlotView::OnUseClicked>(this));
}

void InventorySlotView::SwitchOff() {
    Unbind();
    AbstractBaseViewUI::SwitchOff();
}

void InventorySlotView::OnUseClicked() {
    // Copies: using the item redraws the window, which hands this slot back to its pool.
    const UseAction use = _onUse;
    const engine::Shared<InventoryItem> item = _item;
    if (item && !use.IsEmpty()) use(item);
}

void InventorySlotView::OnItemDisposed(const InventoryItem&) {
    // The item has left the inventory: the slot offers nothing more until it is bound again.
    if (auto* button = _useButton.TryGet()) button->Owner().SetActive(false);
    // The item and the action are dropped as well, so a late click finds no item and does nothing.
    Unbind();
}

// Removal builds the same delegate that Bind added, from the same method and object. A second call
// finds no item and changes nothing.
void InventorySlotView::Unbind() {
    if (_item) _item->OnDisposed.Remove(engine::Bind<&InventorySlotView::OnItemDisposed>(this));
    _item = {};
    _onUse = {};
}

}  // namespace Tessarn
