#include "game/economy/wallet/CurrencySystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Enum.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

namespace {
std::size_t Slot(CurrencyType type) {
    return std::min<std::size_t>(static_cast<std::size_t>(std::max(0, static_cast<int>(type))), 2);
}

/// The interface's copy of a balance; the balance has changed whatever a screen made of it.
void Mirror(CurrencyType type, float value) {
    engine::Guarded(
        "Wallet", [type] { return fmt::format("a listener of the {} balance failed", engine::EnumName(type)); },
        [&] { Get::ViewVars().Currencies.Set(type, value); });
}
}  // namespace

float& CurrencySystem::Balance(CurrencyType type) { return _lookup[Slot(type)]; }

float CurrencySystem::GetCurrency(CurrencyType type) const { return _lookup[Slot(type)]; }

void CurrencySystem::Init() {
    for (const auto& [name, value] : engine::EnumOf<CurrencyType>().Members) {
        const auto type = static_cast<CurrencyType>(value);
        Balance(type) = 0;
        Get::ViewVars().Currencies.Set(type, 0.0f);
    }
    Subscribe<EventProgressLoaded>(engine::Bind<&CurrencySystem::OnProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&CurrencySystem::OnLocationLoaded>(this));
    // UNBUILT: the subscriptions to chest claims and the currency-panel hint request.
}

void CurrencySystem::OnProgressLoaded(const EventProgressLoaded& loaded) {
    if (!loaded.Progress) return;
    SetCurrencyUntracked(CurrencyType::Hard, loaded.Progress->HardCurrency);
    SetCurrencyUntracked(CurrencyType::Volunteer, loaded.Progress->VolunteerCurrency);
}

void CurrencySystem::OnLocationLoaded(const EventLocationLoaded&) {
    // The coins are the loaded location's own; those of the location left behind are in its record.
    auto* locations = Get::Service<LocationLoadService>();
    auto* surfing = Get::Service<ProgressSurfingService>();
    if (!locations || !surfing || !locations->CurrentLocationId()) return;
    SetCurrencyUntracked(CurrencyType::Soft, surfing->GetOrCreateLocation(*locations->CurrentLocationId())->SoftCurrency);
}

void CurrencySystem::ModifyCurrency(CurrencyType type, float modifier, bool) {
    const float previous = GetCurrency(type);
    Balance(type) = std::max(0.0f, previous + modifier);
    Mirror(type, GetCurrency(type));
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
    Mirror(type, value);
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
