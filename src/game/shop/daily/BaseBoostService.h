#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

struct EventProgressLoaded;
struct PlayerProgressData;
class GameTimeService;
class ProgressStorageService;

/// A boost that can be bought once per UTC day. Each time key holds, in the saved moments, the
/// start of the day of its last purchase as ticks (0 for never), and shows a countdown to the next
/// day while it waits.
class BaseBoostService : public Service {
public:
    ~BaseBoostService() override;

    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;

    bool IsAvailableByGroupId(const std::string& key) const;
    virtual bool IsAvailable() const = 0;

    /// Whether a purchase saved as `savedDayTicks` leaves the boost open at `now`.
    static bool IsAvailableAt(std::int64_t savedDayTicks, DateTime now) { return savedDayTicks < now.Date().Ticks; }
    /// The time left until the day after the saved one; zero or less when it has come.
    static TimeSpan TimeLeft(std::int64_t savedDayTicks, DateTime now) {
        // A damaged save may hold any number: never let the day's end overflow.
        const std::int64_t end = savedDayTicks > INT64_MAX - TimeSpan::TicksPerDay ? INT64_MAX
                                                                                  : savedDayTicks + TimeSpan::TicksPerDay;
        return TimeSpan{end - now.Ticks};
    }

    /// One countdown step: every key's text, and whether any still waits.
    bool UpdateCountdown();

protected:
    /// Filled by the subclass in Init, before the base's Init.
    std::vector<std::string> _unixTimeKeys;

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnGameMinute(TimeSpan time) { (void)time, UpdateCountdown(); }
    void AddMissingKeys(PlayerProgressData& progress) const;
    std::int64_t SavedTicks(const std::string& key) const;
    /// Follows the game minutes while some key is not available.
    void FollowCountdown();
    void StopCountdown();

    engine::Ref<GameTimeService> _gameTime;
    engine::Ref<ProgressStorageService> _progressStorage;
    bool _followingMinutes = false;
};

}  // namespace Tessarn
