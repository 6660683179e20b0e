#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationLoaded;
struct EventProgressLoaded;

/// The wallet: one balance per currency. Every gain and spend goes through it; each change is
/// published as EventCurrencyChanged, from which the progress writer stores it.
class CurrencySystem : public Service {
public:
    void Init() override;

    float GetCurrency(CurrencyType type) const;
    /// Adds a signed amount, never below 0; `track` has no effect.
    void ModifyCurrency(CurrencyType type, float modifier, bool track);
    /// As ModifyCurrency, but a soft gain stops at the vault cap.
    void ModifyCappedCurrency(CurrencyType type, float modifier, bool track);
    /// Replaces a balance as it stands (balances loaded from the save).
    void SetCurrencyUntracked(CurrencyType type, float value);
    /// True when the balance is at least max(price, 0).
    bool IsEnoughCurrency(CurrencyType type, float price) const;
    /// Spends the price only when it is affordable; tells whether it spent.
    bool TryWasteCurrency(CurrencyType type, float price);
    bool CanAddCurrency(CurrencyType type, float amount, bool canOverCap) const;
    /// Asks the player to confirm, then spends the gems and runs `successCallback`.
    void AskToSpendHardCurrency(std::int32_t cost, const std::string& analyticKey, std::function<void()> successCallback,
                                const std::vector<std::string>& resourceEventItemIds);

    /// (currency, signed amount asked for) after every ModifyCurrency.
    engine::Multicast<CurrencyType, float> CurrencyValueChanged;

private:
    void OnProgressLoaded(const EventProgressLoaded& loaded);
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    float& Balance(CurrencyType type);
    float SoftCap() const;

    std::array<float, 3> _lookup{};
};

}  // namespace Tessarn
