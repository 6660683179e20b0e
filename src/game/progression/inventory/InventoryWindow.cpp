/*
 * Shows the held rewards as pooled slots and turns a used one into coins or an opened chest.
 * OnShow takes the progress from its arguments, builds the pool once and calls Redraw, which binds
 * each slot with UseItem as its action. A tap therefore comes back to UseItem, which checks the
 * item, removes it, pays, saves and redraws. OnHide clears the new marks and releases the slots,
 * but keeps the pool and the progress for the next show.
 */
#include "game/progression/inventory/InventoryWindow.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/cards/CardEconomyData.h"
#include "game/progression/inventory/InventoryEvents.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/InventorySlotView.h"

namespace Tessarn {

using engine::Shared;

namespace {

constexpr const char* kSlotTemplate = "Prefabs/UI/InventorySlot";
constexpr const char* kSlotName = "InventorySlot";

/// Pays coins into the current location and shows them arriving.
void PayCoins(std::int32_t coins) {
    if (coins <= 0) return;
    if (auto* wallet = Get::Service<CurrencySystem>()) wallet->ModifyCurrency(CurrencyType::Soft, static_cast<float>(coins), false);
    ViewEventBus::Publish(EventViewRewardClaimEffect{
        .RewardDataEntity = engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Soft, coins)});
}

}  // namespace

void InventoryWindow::Describe(engine::ClassBuilder<InventoryWindow>& c) {
    c.Field<&InventoryWindow::_slotsRoot>("_slotsRoot").Field<&InventoryWindow::_emptyState>("_emptyState");
}

InventoryWindow::~InventoryWindow() = default;

void InventoryWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Arguments of another type leave the progress of the last show in place.
    if (const auto* given = std::any_cast<InventoryWindowArgs>(&args)) _progress = given->Progress;
    if (!_slots) {
        auto* root = _slotsRoot.TryGet();
        _slots = std::make_unique<ViewPool<InventorySlotView>>(
            root ? engine::Ref<engine::GameObject>(&root->Owner()) : engine::Ref<engine::GameObject>(), kSlotTemplate);
    }
    // The flag keeps a second OnShow, with no OnHide in between, from subscribing twice.
    if (!_listening) Subscribe<EventInventoryItemAdded>(engine::Bind<&InventoryWindow::OnInventoryChanged>(this), true);
    _listening = true;
    UINotificationService_old::SetNotificationStatus(UINotificationType::NewInventoryItem, false);
    Redraw();
}

// The new flags are cleared on hiding, not on showing, because Bind reads them in every Redraw
// while the window is open.
void InventoryWindow::OnHide() {
    // What was shown is no longer new.
    if (_progress)
        for (const auto& item : _progress->InventoryItems)
            if (item) item->IsNewItem.SetValue(false);
    if (_slots) _slots->ReleaseAll();
    _listening = false;
    AbstractPopupBase::OnHide();
}

void InventoryWindow::Redraw() {
    if (!_slots) return;
    _slots->ReleaseAll();
    std::size_t shown = 0;
    if (_progress)
        for (const auto& item : _progress->InventoryItems) {
            // Skipped items don't advance the count, so names and places stay without gaps: a list
            // of A, an item without an entry, and B gives InventorySlot#0 and InventorySlot#1.
            if (!item || !InventoryService::EntryOf(*item)) continue;
            InventorySlotView* slot = _slots->GetView(true);
            if (!slot) break;
            slot->Transform().SetSiblingIndex(static_cast<int>(shown));
            // Named by place (the pool keys on the part before "#"), so a script can reach slot 0.
            slot->SetName(std::string(kSlotName) + "#" + std::to_string(shown));
            slot->Bind(item, engine::Bind<&InventoryWindow::UseItem>(this));
            ++shown;
        }
    if (auto* empty = _emptyState.TryGet()) empty->SetActive(shown == 0);
}

std::vector<InventorySlotView*> InventoryWindow::Slots() const {
    return _slots ? _slots->SpawnedList() : std::vector<InventorySlotView*>{};
}

namespace {
bool HasChestRecord(RarityType rarity) {
    const auto economy = Get::GlobalEconomy();
    if (!economy) return false;
    const auto& chests = economy->CardChests;
    return std::any_of(chests.begin(), chests.end(), [rarity](const CardChestData& c) { return c.RarityType == rarity; });
}
}  // namespace

void InventoryWindow::UseItem(Shared<InventoryItem> item) {
    auto* inventory = Get::Service<InventoryService>();
    if (!inventory || !item || !InventorySlotView::IsUsable(*item)) return;
    const auto& held = inventory->Items();
    // The caller may pass an item that has already left the list; it must not pay a second time.
    if (std::find(held.begin(), held.end(), item) == held.end()) return;
    // IsUsable has confirmed that the entry exists. This reference keeps it alive after the item
    // is removed, for the payment below.
    Shared<RewardDataEntity> entry = InventoryService::EntryOf(*item);
    const std::int32_t amount = entry->Amount();
    auto hours = entry.Cast<SoftCurrencyInHRewardEntity>();
    auto* applier = Get::Service<RewardArrayApplierService>();
    // The value is worked out before removal, since a result of 0, which a lacking applier also
    // gives, must leave the item held.
    const std::int32_t hourCoins = hours && applier ? applier->GetHourlyBonusesValue(hours->AmountOfTime, amount) : 0;
    // Hours of a location that earns nothing yet are worth nothing now: the item waits for income.
    if (hours && hourCoins <= 0) return;
    // A chest that no chest record can open stays held rather than vanish unopened.
    auto chest = entry.Cast<CardChestRewardEntity>();
    if (chest && !HasChestRecord(chest->Rarity)) {
        engine::Log::Warning("[Inventory] no chest of rarity {} can be opened; the chest stays held", engine::EnumName(chest->Rarity));
        return;
    }
    inventory->RemoveItem(item);

    // Coins or chests with an amount of 0 or less are removed without paying.
    if (amount > 0) {
        if (chest) {
            if (auto* chests = Get::Service<CardChestService>()) chests->OpenChestByRarity(chest->Rarity, {}, amount);
        } else {
            // A coin entry of 250 pays 250, while an hour item pays the computed hourCoins and not
            // its own amount.
            PayCoins(hours ? hourCoins : amount);
        }
    }
    if (auto* storage = Get::Service<ProgressStorageService>()) storage->ForceSaveProgress();
    // The window listens only for added items, so it must redraw the removal itself.
    Redraw();
}

}  // namespace Tessarn
