#include "game/economy/wallet/CurrencySystem.h"

#include <algorithm>

#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

namespace {
std::size_t Slot(CurrencyType type) {
    return std::min<std::size_t>(static_cast<std::size_t>(std::max(0, static_cast<int>(type))), 2);
}
}  // namespace

float& CurrencySystem::Balance(CurrencyType type) { return _lookup[Slot(type)]; }

float CurrencySystem::GetCurrency(CurrencyType type) const { return _lookup[Slot(type)]; }

void CurrencySystem::Init() {
    // UNBUILT: the zeroed mirror and the subscriptions to the loading of balances, chest claims and
    // the currency-panel hint request.
}

void CurrencySystem::ModifyCurrency(CurrencyType type, float modifier, bool) {
    const float previous = GetCurrency(type);
    Balance(type) = std::max(0.0f, previous + modifier);
    // UNBUILT: the interface mirror.
    Publish(EventCurrencyChanged{.Type = type, .Value = GetCurrency(type), .PreviousValue = previous});
    CurrencyValueChanged(type, modifier);
}

float CurrencySystem::SoftCap() const {
    auto* capacity = Get::Service<CurrencyCapacityService>();
    return capacity ? static_cast<float>(capacity->CurrencyTotalCapacity()) : 0.0f;
}

void CurrencySystem::ModifyCappedCurrency(CurrencyType type, float modifier, bool) {
    if (type != CurrencyType::Soft || modifier < 0) return ModifyCurrency(type, modifier, false);
    const float balance = GetCurrency(CurrencyType::Soft), cap = SoftCap();
    if (balance >= cap) return;
    ModifyCurrency(CurrencyType::Soft, balance + modifier > cap ? cap - balance : modifier, false);
}

void CurrencySystem::SetCurrencyUntracked(CurrencyType type, float value) {
    const float previous = GetCurrency(type);
    Balance(type) = value;
    Publish(EventCurrencyChanged{.Type = type, .Value = value, .PreviousValue = previous});
}

bool CurrencySystem::IsEnoughCurrency(CurrencyType type, float price) const {
    return GetCurrency(type) >= std::max(price, 0.0f);
}

bool CurrencySystem::TryWasteCurrency(CurrencyType type, float price) {
    if (!IsEnoughCurrency(type, price)) return false;
    ModifyCurrency(type, -price, false);
    return true;
}

bool CurrencySystem::CanAddCurrency(CurrencyType type, float amount, bool canOverCap) const {
    if (type != CurrencyType::Soft || canOverCap) return true;
    return GetCurrency(type) + amount <= SoftCap();
}

void CurrencySystem::AskToSpendHardCurrency(std::int32_t, const std::string&, std::function<void()>,
                                            const std::vector<std::string>&) {
    // UNBUILT: the confirmation window.
}

}  // namespace Tessarn
