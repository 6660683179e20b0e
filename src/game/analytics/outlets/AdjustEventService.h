#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/framework/services/Service.h"

namespace Tessarn {

class ProgressSurfingService;

/// Turns game facts into install-attribution events. On the desktop nothing leaves the machine:
/// an event goes to the game's own log, and only once the player has given consent.
class AdjustEventService : public Service {
public:
    /// One event parameter: a name and its text.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void Init() override;

    /// The retention event with the whole days since registration, then that day's own event when
    /// the day is one of 0 to 7, 14, 30, 60 or 90. Sent at every session start, so a day may repeat.
    void TrackRetentionDay();

    /// Whole days from the registration moment to `nowUnixSeconds`, the fraction dropped.
    static std::int64_t RetentionDays(std::int64_t registrationUnixSeconds, std::int64_t nowUnixSeconds);

    // UNBUILT: play-time, tutorial, rewarded-video and purchase events

private:
    void TrackEvent(const std::string& role, const Parameters& parameters = {});

    ProgressSurfingService* _progressSurfing = nullptr;
};

}  // namespace Tessarn
