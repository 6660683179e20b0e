/*
 * Turns granted rewards into entries of the held list, which belongs to the player's progress data
 * and not to this service. A grant is copied, checked for known types and then either applied at
 * once or held. A held grant joins an entry of the same reward if there is one, otherwise it is
 * appended, and the progress is saved. The list is fetched afresh through HeldList for each
 * operation, and searching it also drops entries that cannot be used.
 */
#include "game/progression/inventory/InventoryService.h"

#include "game/progression/passes/AdoptionPassService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/inventory/InventoryEvents.h"
#include "game/progression/passes/AdoptionPassService.h"

namespace Tessarn {

using engine::Shared;

namespace {

// Tells whether a number stored in an enum is one of its declared values: an enum that declares 5
// and 7 but not 6 has no name for 6, so 6 is refused.
template <class E>
bool IsNamed(E value) {
    return engine::EnumOf<E>().NameOf(static_cast<std::int64_t>(value)) != nullptr;
}

// Items returns a reference, so the empty result needs an object that outlives the call.
const std::vector<Shared<InventoryItem>> kNoItems;

}  // namespace

void InventoryService::Init() {
    _progressStorage = Get::Service<ProgressStorageService>();
    _rewardApplier = Get::Service<RewardArrayApplierService>();
    SubscribeOnView<EventRequestShowPopup>(engine::Bind<&InventoryService::OnRequestShowPopup>(this));
}

// Soft currency is held while other currency types are applied at once. Kinds not listed here fall
// to the default and are held, so a new reward kind goes into the inventory unless it is added to
// the list.
bool InventoryService::IsAppliedAtOnce(const RewardDataEntity& data) {
    switch (data.RewardType()) {
        case RewardType::Currency: {
            const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(&data);
            return currency && currency->Type != CurrencyType::Soft;
        }
        case RewardType::Card:
        case RewardType::Manager:
        case RewardType::Building:
        case RewardType::Upgrade:
        case RewardType::UpgradeAllGemObjects:
        case RewardType::PiggyBank: return true;
        default: return false;
    }
}

// The reward type is checked first, then the inner type of currencies, chests and tokens. Other
// kinds pass on their reward type alone.
bool InventoryService::HasKnownTypes(const RewardDataEntity& data) {
    if (!IsNamed(data.RewardType())) return false;
    if (const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(&data)) return IsNamed(currency->Type);
    if (const auto* chest = dynamic_cast<const CardChestRewardEntity*>(&data)) return IsNamed(chest->Rarity);
    if (const auto* token = dynamic_cast<const TokenRewardEntity*>(&data)) return IsNamed(token->Type);
    return true;
}

// The first entry of the array stands for the whole item. The result is null for a missing or
// empty array, so callers check it before use.
Shared<RewardDataEntity> InventoryService::EntryOf(const InventoryItem& item) {
    if (!item.RewardArray) return {};
    auto entries = item.RewardArray->GetArray();
    return entries.empty() ? Shared<RewardDataEntity>() : entries.front();
}

void InventoryService::AddItem(const RewardDataEntity& data, bool showEffect) {
    // Everything below that stores or changes the reward uses this clone, leaving the caller's
    // object as it was.
    Shared<RewardDataEntity> copy = data.Clone();
    if (!HasKnownTypes(*copy)) {
        engine::Log::Error("[Inventory] a {} reward names an unknown type; not added", copy->ToString());
        return;
    }
    // These rewards leave here without a badge, a held entry or the save below.
    if (IsAppliedAtOnce(*copy)) {
        if (_rewardApplier) _rewardApplier->ApplyReward({copy});
        return;
    }
    // A bought pass is unlocked by the same write that holds its grant.
    if (copy->RewardType() == RewardType::AdoptionPass)
        if (auto* pass = Get::Service<AdoptionPassService>()) pass->OnPassGranted();
    // Checked after the pass is granted, so a pass with amount 0 is still unlocked but adds no
    // entry.
    if (data.Amount() == 0) return;

    auto item = engine::MakeShared<InventoryItem>();
    item->RewardArray = engine::MakeShared<RewardArray>(*copy);
    UINotificationService_old::SetNotificationStatus(UINotificationType::NewInventoryItem, true);
    // Goes out before the list changes, so a listener that reads the inventory here does not see
    // the grant yet. Amounts below 1 show no effect.
    if (showEffect && copy->Amount() >= 1) Publish(EventAddedToInventoryEffect{.RewardDataEntity = copy});

    // The search runs before the append and may shorten the list, so the list pointer is taken
    // after it.
    if (Shared<InventoryItem> found = GetItem(*copy)) {
        MergeInto(found, *copy);
    } else if (auto* held = HeldList(); held && EntryOf(*item)) {
        held->push_back(item);
        item->IsNewItem.SetValue(true);
        Publish(EventInventoryItemAdded{});
    }
    if (_progressStorage) {
        _progressStorage->SaveProgress(true);
        _progressStorage->ForceSaveProgress();
    }
}

// The item must come from GetItem, which returns only items that have an entry; the entry is used
// without a null check.
void InventoryService::MergeInto(const Shared<InventoryItem>& found, const RewardDataEntity& copy) {
    Shared<RewardDataEntity> entry = EntryOf(*found);
    entry->Combine(copy.Amount());
    found->IsNewItem.SetValue(true);
    // An item already marked new would not report a change, so the event is forced to let its
    // views redraw the amount.
    found->IsNewItem.ForceEvent();
    // An entry that a negative grant brings from 3 down to 0 leaves the list before the event, so
    // listeners read the final state.
    if (entry->Amount() <= 0) RemoveItem(found);
    Publish(EventInventoryItemAdded{});
}

// Goes through the whole list even after a match, which cleans all of it and makes the last match
// the result.
Shared<InventoryItem> InventoryService::GetItem(const RewardDataEntity& dataEntity) {
    auto* held = HeldList();
    if (!held) return {};
    Shared<InventoryItem> result;
    std::vector<Shared<InventoryItem>> empty;
    for (std::size_t i = 0; i < held->size(); ++i) {
        const Shared<InventoryItem>& item = (*held)[i];
        Shared<RewardDataEntity> entry = item ? EntryOf(*item) : Shared<RewardDataEntity>();
        if (!entry) {
            // Unusable items are collected and erased after the loop, so the indexes stay valid
            // and the one logged matches the list as it was loaded.
            empty.push_back(item);
            continue;
        }
        if (!HasKnownTypes(*entry)) {
            engine::Log::Error("[Inventory] progress InventoryItems[{}]: a {} entry names an unknown type; dropped", i,
                               entry->ToString());
            empty.push_back(item);
            continue;
        }
        if (SameReward(entry.Get(), &dataEntity)) result = item;
    }
    for (const auto& gone : empty) std::erase(*held, gone);
    return result;
}

void InventoryService::RemoveItem(const Shared<InventoryItem>& item) {
    auto* held = HeldList();
    if (!held || !item) return;
    // Compares pointers and not rewards: an equal reward in another item is not removed, and an
    // item no longer listed is ignored without a second OnDisposed.
    auto found = std::find(held->begin(), held->end(), item);
    if (found == held->end()) return;
    held->erase(found);
    // After the erase: a view released here may look the list up again and must not find the item.
    item->OnDisposed.Invoke(*item);
}

// This is the live list, so adding or removing items while looping over it invalidates the loop;
// take a copy for that.
const std::vector<Shared<InventoryItem>>& InventoryService::Items() const {
    const auto* held = HeldList();
    return held ? *held : kNoItems;
}

// Null before Init has found the storage or while no progress exists. The pointer leads into the
// current progress data and should not be kept beyond the operation.
std::vector<Shared<InventoryItem>>* InventoryService::HeldList() const {
    if (!_progressStorage) return nullptr;
    const auto& progress = _progressStorage->ProgressData();
    return progress ? &progress->InventoryItems : nullptr;
}

void InventoryService::OnRequestShowPopup(const EventRequestShowPopup& request) {
    if (request.PopupType != PopupSystem::PopupType::InventoryWindow) return;
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager || !_progressStorage) return;
    manager->ShowPopup(PopupSystem::PopupType::InventoryWindow,
                       PopupSystem::PopupArgs(InventoryWindowArgs{.Progress = _progressStorage->ProgressData()}));
}

}  // namespace Tessarn
