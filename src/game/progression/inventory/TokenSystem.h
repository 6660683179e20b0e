#pragma once
#include <cstdint>

#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class InventoryService;
class ProgressStorageService;

/// The token counters. A counter is the amount of the held inventory item of its type, so it is
/// saved with the inventory; this service only reads and changes those items.
class TokenSystem : public Service {
public:
    void Init() override;

    /// Adds a signed amount; the counter never goes below 0.
    void ModifyTokenItem(TokenType type, std::int32_t amount, bool withAnimation);
    /// Spends `price` tokens only when the counter holds enough; tells whether it spent.
    bool TryWasteTokens(TokenType type, std::int32_t price);
    /// False while no item of the type is held, even for a price of 0.
    bool IsEnoughTokens(TokenType type, std::int32_t price) const;
    std::int32_t GetTokenAmount(TokenType type) const;

private:
    InventoryService* Inventory() const;

    ProgressStorageService* _progressStorage = nullptr;
    mutable InventoryService* _inventory = nullptr;
};

}  // namespace Tessarn
