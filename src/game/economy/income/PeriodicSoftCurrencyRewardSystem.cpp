/*
 * Keeps a timer record for each location entered and pays coins when a ready chest is collected.
 * Loading a location makes it the current one, Update lights its chest once the time has come and
 * the start tutorial is passed, and a request from the view bus pays, restarts the interval and
 * publishes the amount. Records of other locations keep their time and state meanwhile.
 * SetRewardActive mirrors the record into the flag the chest view listens to.
 */
#include "game/economy/income/PeriodicSoftCurrencyRewardSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/device/vibration/VibrationManager.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"
#include "game/world/locations/LocationsCacheSystem.h"

namespace Tessarn {

namespace {
float Now() { return static_cast<float>(engine::Application::Current().Clock().SinceStart); }

// Default-built settings stand in while none are available. They are static so that the returned
// reference stays valid.
const GameplaySettings& Gameplay() {
    static const GameplaySettings defaults;
    const GameplaySettings* settings = Get::Gameplay();
    return settings ? *settings : defaults;
}
}  // namespace

void PeriodicSoftCurrencyRewardSystem::Init() {
    // New records start with `RewardActive` false, and this brings the flags of the cached
    // locations into the same state.
    if (const auto* locations = Get::Service<LocationsCacheSystem>())
        for (const auto& location : locations->CachedLocations())
            if (location) Get::ViewVars().PeriodicRewardActive(location->Id).SetValue(false);
    Subscribe<EventLocationLoaded>(engine::Bind<&PeriodicSoftCurrencyRewardSystem::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&PeriodicSoftCurrencyRewardSystem::OnLocationUnloaded>(this));
    SubscribeOnView<EventRequestActivatePeriodicSoftCurrencyReward>(
        engine::Bind<&PeriodicSoftCurrencyRewardSystem::OnRequestActivate>(this));
}

float PeriodicSoftCurrencyRewardSystem::GetNextRewardTime() const {
    // A negative interval in the settings would only make the chest ready at once.
    return Now() + static_cast<float>(std::max(0, Gameplay().PeriodicRewardIntervalSeconds));
}

const PeriodicSoftCurrencyRewardData* PeriodicSoftCurrencyRewardSystem::Data(const std::string& locationId) const {
    auto found = _data.find(locationId);
    return found == _data.end() ? nullptr : &found->second;
}

PeriodicSoftCurrencyRewardData* PeriodicSoftCurrencyRewardSystem::CurrentData() {
    if (!_currentLocationId) return nullptr;
    auto found = _data.find(*_currentLocationId);
    // The map's iterator gives const access through `second`; value() is the way to a record that
    // can be changed.
    return found == _data.end() ? nullptr : &found.value();
}

// The caller picks the record, but the flag is picked by the view variable's location id. While
// that id is none, just the record changes.
void PeriodicSoftCurrencyRewardSystem::SetRewardActive(PeriodicSoftCurrencyRewardData& data, bool active) {
    data.RewardActive = active;
    // An exception thrown while the flag is set is logged and goes no further, so a collection
    // still restarts the timer and pays.
    try {
        const auto& locationId = Get::ViewVars().CurrentLocationId.Value();
        if (locationId) Get::ViewVars().PeriodicRewardActive(*locationId).SetValue(active);
    } catch (const std::exception& e) {
        engine::Log::Error("[Economy] The reward chest's flag could not be shown: {}", e.what());
    }
}

void PeriodicSoftCurrencyRewardSystem::OnLocationLoaded(const EventLocationLoaded& loaded) {
    _currentLocationId = loaded.Id;
    // An existing record is left as it is. With an interval of 300, a first visit at second 100
    // sets the time to 400; leaving at 200 and coming back at 500 finds the chest due at once.
    auto [record, made] = _data.try_emplace(loaded.Id);
    if (made) record.value().NextRewardTime = GetNextRewardTime();
    // A returning visit keeps the time and the state the last visit left.
    record.value().SpawnEnabled = true;
}

void PeriodicSoftCurrencyRewardSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // Has to come before the reset, because CurrentData finds the record through
    // `_currentLocationId`.
    if (auto* data = CurrentData()) data->SpawnEnabled = false;
    _currentLocationId.reset();
}

void PeriodicSoftCurrencyRewardSystem::Update(float, float) {
    PeriodicSoftCurrencyRewardData* data = CurrentData();
    // The `RewardActive` check keeps the spawned event from being published again on each update
    // while the chest waits.
    if (!data || !data->SpawnEnabled || data->RewardActive || Now() < data->NextRewardTime) return;
    const auto* tutorial = Get::Service<TutorialSystem>();
    // The reward time is not moved here, so a chest that came due during the tutorial lights up on
    // the first update after it.
    if (!tutorial || !tutorial->IsStartTutorialPassed()) return;
    SetRewardActive(*data, true);
    Publish(EventPeriodicSoftCurrencyRewardSpawned{});
}

void PeriodicSoftCurrencyRewardSystem::OnRequestActivate(const EventRequestActivatePeriodicSoftCurrencyReward&) {
    PeriodicSoftCurrencyRewardData* data = CurrentData();
    // Only a chest that is there pays: a second tap, or a request from anywhere else, gets nothing.
    if (!data || !data->RewardActive) return;
    // Cleared before the payment, so a request raised while this one is being handled finds no
    // ready chest.
    SetRewardActive(*data, false);
    // The interval runs from the collection, not from the moment the chest lit up.
    data->NextRewardTime = GetNextRewardTime();

    auto* average = Get::Service<AverageEconomicsService>();
    // Refreshes the average before it is read below; without the service the base is 0 and the
    // chest pays 0.
    if (average) average->TryRecalculate();
    const auto* cards = Get::Service<CardBonusService>();
    const float base = average ? average->CurrentBaseAverageIncomePerGameHour() : 0.0f;
    const float bonus = cards ? cards->GetBonusForBonusType(CardBonusType::RegistrationChestIncome) : 0.0f;
    // A base of 1000, a multiplier of 1 and a card bonus of 0.25 pay 1000 * 1 * 1.25 = 1250 coins.
    float amount = base * Gameplay().PeriodicRewardMult * (1.0f + bonus);
    // A chest never takes coins, nor pays a non-number.
    if (!std::isfinite(amount) || amount < 0) amount = 0;
    if (auto* wallet = Get::Service<CurrencySystem>()) wallet->ModifyCurrency(CurrencyType::Soft, amount, true);
    VibrationManager::HapticVibrate();
    // Carries the amount worked out above, also when it is 0; nothing is read back from the
    // wallet.
    Publish(EventPeriodicSoftCurrencyRewardTaken{.RewardAmount = amount});
}

}  // namespace Tessarn
