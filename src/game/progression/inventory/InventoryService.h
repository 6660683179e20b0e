#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class ProgressStorageService;
class RewardArrayApplierService;
class RewardDataEntity;
struct EventRequestShowPopup;
struct InventoryItem;
struct PlayerProgressData;

/// The arguments of the inventory window: the progress whose held list it shows.
struct InventoryWindowArgs {
    engine::Shared<PlayerProgressData> Progress;
};

/// The held rewards of the saved progress, and the only way into them: entries of kinds that take
/// effect at once go to reward granting, the others are merged into the held item of their kind.
class InventoryService : public Service {
public:
    void Init() override;

    /// Stores a copy of the entry, never the caller's own; a negative amount spends from a held item.
    void AddItem(const RewardDataEntity& data, bool showEffect);
    /// The held item whose entry matches (the last one when edited saves hold two); items without
    /// an entry, or whose entry names no known type, leave the list on the way.
    engine::Shared<InventoryItem> GetItem(const RewardDataEntity& dataEntity);
    /// Takes the item out of the held list, then tells its views.
    void RemoveItem(const engine::Shared<InventoryItem>& item);

    /// The held list of the current progress; empty before the progress has loaded.
    const std::vector<engine::Shared<InventoryItem>>& Items() const;
    /// The item's one entry; empty for an item that lost it.
    static engine::Shared<RewardDataEntity> EntryOf(const InventoryItem& item);
    /// Kinds that take effect at once instead of being held.
    static bool IsAppliedAtOnce(const RewardDataEntity& data);
    /// False for an entry whose type numbers (currency, rarity, token) name nothing, as an edited
    /// or newer save may hold; such an entry is never used.
    static bool HasKnownTypes(const RewardDataEntity& data);

private:
    std::vector<engine::Shared<InventoryItem>>* HeldList() const;
    void MergeInto(const engine::Shared<InventoryItem>& found, const RewardDataEntity& copy);
    void OnRequestShowPopup(const EventRequestShowPopup& request);

    ProgressStorageService* _progressStorage = nullptr;
    RewardArrayApplierService* _rewardApplier = nullptr;
};

}  // namespace Tessarn
