#pragma once
#include <array>

#include "engine/core/Multicast.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationLoaded;
struct EventProgressLoaded;

/// The wallet: the one owner of the currency balances. It applies every gain and spend, mirrors
/// the balances into ViewCommonVars.Currencies and announces each change.
class CurrencySystem : public Service {
public:
    /// After each ModifyCurrency, with the signed amount that was asked for.
    engine::Multicast<CurrencyType, float> CurrencyValueChanged;

    void Init() override;

    float GetCurrency(CurrencyType type) const;
    /// Adds a signed amount; a balance never falls below 0. `track` has no effect.
    void ModifyCurrency(CurrencyType type, float modifier, bool track);
    /// Replaces a balance as it is (used when balances are loaded).
    void SetCurrencyUntracked(CurrencyType type, float value);
    /// The balance is at least the larger of the price and 0.
    bool IsEnoughCurrency(CurrencyType type, float price) const;
    bool TryWasteCurrency(CurrencyType type, float price);

private:
    void OnProgressLoaded(const EventProgressLoaded& loaded);
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void Store(CurrencyType type, float value, float previous);

    std::array<float, 3> _lookup{};
};

}  // namespace Tessarn
