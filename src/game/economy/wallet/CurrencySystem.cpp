#include "game/economy/wallet/CurrencySystem.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/ExternalServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

namespace {
std::size_t Slot(CurrencyType type) { return std::min<std::size_t>(static_cast<std::size_t>(type), 2); }
}  // namespace

std::unique_ptr<Service> MakeCurrencySystem() { return std::make_unique<CurrencySystem>(); }

void CurrencySystem::Init() {
    auto& mirror = Get::ViewVars().Currencies;
    for (const auto& [name, value] : engine::EnumOf<CurrencyType>().Members) {
        const auto type = static_cast<CurrencyType>(value);
        _lookup[Slot(type)] = 0;
        mirror.Set(type, 0.0f);
    }
    Subscribe<EventProgressLoaded>(engine::Bind<&CurrencySystem::OnProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&CurrencySystem::OnLocationLoaded>(this));
    // UNBUILT: the vault cap and the gem confirmation come with the vault; no gain is capped yet.
}

void CurrencySystem::OnLocationLoaded(const EventLocationLoaded&) {
    // The coins are the loaded location's own; those of the location left behind are in its record.
    auto* locations = Get::Service<LocationLoadService>();
    auto* surfing = Get::Service<ProgressSurfingService>();
    if (!locations || !surfing || !locations->CurrentLocationId()) return;
    SetCurrencyUntracked(CurrencyType::Soft, surfing->GetOrCreateLocation(*locations->CurrentLocationId())->SoftCurrency);
}

void CurrencySystem::OnProgressLoaded(const EventProgressLoaded& loaded) {
    if (!loaded.Progress) return;
    SetCurrencyUntracked(CurrencyType::Hard, loaded.Progress->HardCurrency);
    SetCurrencyUntracked(CurrencyType::Volunteer, loaded.Progress->VolunteerCurrency);
}

float CurrencySystem::GetCurrency(CurrencyType type) const { return _lookup[Slot(type)]; }

void CurrencySystem::ModifyCurrency(CurrencyType type, float modifier, bool) {
    const float previous = GetCurrency(type);
    Store(type, std::max(previous + modifier, 0.0f), previous);
    CurrencyValueChanged.Invoke(type, modifier);
}

void CurrencySystem::SetCurrencyUntracked(CurrencyType type, float value) { Store(type, value, GetCurrency(type)); }

void CurrencySystem::Store(CurrencyType type, float value, float previous) {
    _lookup[Slot(type)] = value;
    try {
        Get::ViewVars().Currencies.Set(type, value);
    } catch (const std::exception& e) {
        // The balance has changed whatever a screen made of it.
        engine::Log::Error("[CurrencySystem] a listener of the {} balance failed: {}", engine::EnumName(type), e.what());
    }
    EventCurrencyChanged changed;
    changed.Type = type;
    changed.Value = value;
    changed.PreviousValue = previous;
    Publish(changed);
}

bool CurrencySystem::IsEnoughCurrency(CurrencyType type, float price) const {
    return GetCurrency(type) >= std::max(price, 0.0f);
}

bool CurrencySystem::TryWasteCurrency(CurrencyType type, float price) {
    if (!IsEnoughCurrency(type, price)) return false;
    ModifyCurrency(type, -price, false);
    return true;
}

}  // namespace Tessarn
