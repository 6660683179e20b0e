#pragma once
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "game/framework/events/EventBase.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationLoaded;
struct EventLocationUnloaded;

/// A location's reward chest became available (service bus).
struct EventPeriodicSoftCurrencyRewardSpawned : EventBase {};

/// The chest was collected and paid `RewardAmount` coins (service bus).
struct EventPeriodicSoftCurrencyRewardTaken : EventBase {
    float RewardAmount = 0;
};

/// The player collects the chest (view bus).
struct EventRequestActivatePeriodicSoftCurrencyReward : EventBase {};

/// The chest's state at one location, kept for the run only.
struct PeriodicSoftCurrencyRewardData {
    /// The engine's scaled seconds since start at which the chest becomes available.
    float NextRewardTime = 0;
    /// True while the location is loaded.
    bool SpawnEnabled = false;
    bool RewardActive = false;
};

/// The reward chest of each location: lights up a fixed time after entering or collecting and
/// pays an hour of the location's base income.
class PeriodicSoftCurrencyRewardSystem : public Service {
public:
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// The engine's scaled time now plus the reward interval.
    float GetNextRewardTime() const;
    /// The record of a location entered during the run; none before its first visit.
    const PeriodicSoftCurrencyRewardData* Data(const std::string& locationId) const;

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void OnRequestActivate(const EventRequestActivatePeriodicSoftCurrencyReward& request);
    PeriodicSoftCurrencyRewardData* CurrentData();
    /// Sets the record's flag and the interface's flag of the current location.
    static void SetRewardActive(PeriodicSoftCurrencyRewardData& data, bool active);

    tsl::ordered_map<std::string, PeriodicSoftCurrencyRewardData> _data;
    std::optional<std::string> _currentLocationId;
};

}  // namespace Tessarn
