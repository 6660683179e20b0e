#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingsSystem;
class PaidOfferService;
class VaultBuilding;
struct EventCurrencyChanged;

/// The vault cap of the loaded location: the most coins income may fill up to, and how full the
/// vault is.
class CurrencyCapacityService : public Service {
public:
    /// The fill from which the vault menu warns that the vault is nearly full.
    static constexpr float SafeFullWarningThreshold = 0.7f;

    void Init() override;

    /// The coin cap of the loaded location; 0 until computed.
    std::int32_t CurrencyTotalCapacity() const { return _currencyTotalCapacity; }
    /// The SafeCapacity stat of the location's vault building; 0 without one.
    float GetBaseVaultCapacity() const;
    /// The cap from the vault and the owned safe expanders, whole and saturating; then the fill.
    void Recalculate();

protected:
    /// The location's vault building; none without one.
    virtual engine::Shared<VaultBuilding> FindVault() const;
    /// The summed bonus of the owned safe-expander offers, as a fraction.
    virtual float SafeExpanderBonus() const;

private:
    template <class E>
    void RecalculateOn();
    void OnCurrencyChanged(const EventCurrencyChanged& changed);
    void UpdateFill();

    std::int32_t _currencyTotalCapacity = 0;
    // The soft balance as the wallet last published it.
    float _softBalance = 0;
    BuildingsSystem* _buildings = nullptr;
    PaidOfferService* _paidOffers = nullptr;
};

}  // namespace Tessarn
