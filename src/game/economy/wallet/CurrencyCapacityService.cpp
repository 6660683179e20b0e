/*
 * Computes the vault cap as the vault's base capacity raised by the owned expander bonus, and
 * publishes how full the vault is. Events about locations, buildings and offers trigger a full
 * recalculation, while a soft balance change only refreshes the fill. Both paths end in
 * UpdateFill, which combines the last computed cap with the last balance heard from the wallet.
 */
#include "game/economy/wallet/CurrencyCapacityService.h"

#include <cmath>

#include "engine/core/Guarded.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/VaultBuilding.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

// The event's content is ignored: each trigger recomputes the cap from current state, so repeated
// events do no harm.
template <class E>
void CurrencyCapacityService::RecalculateOn() {
    Subscribe<E>(engine::Delegate<void(const E&)>::Bound(engine::Ref<CurrencyCapacityService>(this),
                                                         [this](const E&) { Recalculate(); }));
}

void CurrencyCapacityService::Init() {
    _buildings = Get::Service<BuildingsSystem>();
    _paidOffers = Get::Service<PaidOfferService>();
    RecalculateOn<EventLocationLoaded>();
    RecalculateOn<EventBuildingPurchased>();
    RecalculateOn<EventBuildingUpgraded>();
    // A vault's level holds its SafeCapacity too, so a level-up moves the cap as an upgrade does.
    RecalculateOn<EventBuildingLeveledUp>();
    Subscribe<EventCurrencyChanged>(engine::Bind<&CurrencyCapacityService::OnCurrencyChanged>(this));
    Get::ViewVars().ActiveManagerOffers.AddListener(
        engine::Delegate<void(const engine::Shared<std::vector<ManagerOfferType>>&)>::Bound(
            engine::Ref<CurrencyCapacityService>(this), [this](const auto&) { Recalculate(); }),
        true);
}

engine::Shared<VaultBuilding> CurrencyCapacityService::FindVault() const {
    return _buildings ? _buildings->GetBuildingOfType<VaultBuilding>() : engine::Shared<VaultBuilding>();
}

float CurrencyCapacityService::SafeExpanderBonus() const {
    // A bonus of 0 leaves the base capacity as it is.
    return _paidOffers ? _paidOffers->GetManagerSumBonus(ManagerOfferBonusType::SafeExpander) : 0.0f;
}

float CurrencyCapacityService::GetBaseVaultCapacity() const {
    const engine::Shared<VaultBuilding> vault = FindVault();
    if (!vault) return 0;
    // A vault that lacks the stat counts as no capacity, the same as no vault at all.
    return vault->GetStatValue(BuildingStatType::SafeCapacity).value_or(0.0f);
}

void CurrencyCapacityService::Recalculate() {
    // The bonus is a fraction on top of the base: a capacity of 1000 with a bonus of 0.5 gives
    // 1500.
    const float cap = GetBaseVaultCapacity() * (1.0f + SafeExpanderBonus());
    _currencyTotalCapacity = Utils::SaturatingToInt32(cap);
    UpdateFill();
}

void CurrencyCapacityService::OnCurrencyChanged(const EventCurrencyChanged& changed) {
    if (changed.Type != CurrencyType::Soft) return;
    // Kept so that a later change of the cap can refresh the fill without asking the wallet.
    _softBalance = changed.Value;
    UpdateFill();
}

// The fill is not limited to 1: a balance of 150 over a cap of 100 gives 1.5, so readers must
// accept values above full.
void CurrencyCapacityService::UpdateFill() {
    // Without a cap no coin fits: the vault reads as full rather than as an endless quotient.
    const float fill = _currencyTotalCapacity > 0 ? _softBalance / static_cast<float>(_currencyTotalCapacity) : 1.0f;
    engine::Guarded("Wallet", "a listener of the vault fill failed", [fill] { Get::ViewVars().CurrentSafeFill = fill; });
}

}  // namespace Tessarn
