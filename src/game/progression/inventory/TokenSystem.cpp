/*
 * Keeps no counters of its own: a read looks up the held inventory item of the token type, and a
 * change goes through the inventory. ModifyTokenItem limits a spend to what is held, hands the
 * change to AddItem and then publishes the old and new values. TryWasteTokens checks the price
 * first, spends through ModifyTokenItem and asks for a save.
 */
#include "game/progression/inventory/TokenSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenEvents.h"

namespace Tessarn {

namespace {

TokenRewardEntity Tokens(TokenType type, std::int32_t amount) {
    TokenRewardEntity entry;
    entry.Type = type;
    entry.SetAmount(amount);
    return entry;
}

bool IsKnown(TokenType type) {
    return engine::EnumOf<TokenType>().NameOf(static_cast<std::int64_t>(type)) != nullptr;
}

}  // namespace

void TokenSystem::Init() { _progressStorage = Get::Service<ProgressStorageService>(); }

// Looked up on first use, not in Init, and again on later calls while it is still missing.
InventoryService* TokenSystem::Inventory() const {
    if (!_inventory) _inventory = Get::Service<InventoryService>();
    return _inventory;
}

void TokenSystem::ModifyTokenItem(TokenType type, std::int32_t amount, bool withAnimation) {
    InventoryService* inventory = Inventory();
    if (!inventory) return;
    if (!IsKnown(type)) {
        engine::Log::Error("[Tokens] token type {} is unknown; the counter is not changed", static_cast<int>(type));
        return;
    }
    TokenRewardEntity entry = Tokens(type, amount);
    std::int32_t previous = 0;
    std::int32_t next = 0;
    if (auto held = inventory->GetItem(entry)) {
        previous = InventoryService::EntryOf(*held)->Amount();
        // The sum is 64-bit because a full counter of 2147483647 plus 1 would overflow 32 bits;
        // the clamp below then holds it at 2147483647.
        const std::int64_t sum = static_cast<std::int64_t>(previous) + amount;
        // A spend past the counter takes exactly what is held, so the item leaves at 0.
        if (sum < 0) entry.SetAmount(-previous);
        // With 5 held and an amount of -8 the sum is -3: the entry becomes -5 and the published
        // value 0.
        next = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    } else {
        if (amount < 0) entry.SetAmount(0);
        next = entry.Amount();
    }
    inventory->AddItem(entry, withAnimation);
    // Published after AddItem, so a listener that reads the counter finds the change already made.
    Publish(EventTokenChanged{.Type = type, .Value = static_cast<float>(next), .PreviousValue = static_cast<float>(previous)});
}

bool TokenSystem::TryWasteTokens(TokenType type, std::int32_t price) {
    if (!IsEnoughTokens(type, price)) return false;
    ModifyTokenItem(type, -price, false);
    if (_progressStorage) _progressStorage->SaveProgress(false);
    return true;
}

bool TokenSystem::IsEnoughTokens(TokenType type, std::int32_t price) const {
    InventoryService* inventory = Inventory();
    if (!inventory) return false;
    const std::int32_t asked = std::max(price, 0);
    auto held = inventory->GetItem(Tokens(type, asked));
    return held && InventoryService::EntryOf(*held)->Amount() >= asked;
}

// The entry of amount 0 serves only to find the held item; the result comes from the held entry.
std::int32_t TokenSystem::GetTokenAmount(TokenType type) const {
    InventoryService* inventory = Inventory();
    auto held = inventory ? inventory->GetItem(Tokens(type, 0)) : engine::Shared<InventoryItem>();
    return held ? InventoryService::EntryOf(*held)->Amount() : 0;
}

}  // namespace Tessarn
