#include "game/analytics/outlets/AdjustEventService.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/progress/ProgressSurfingService.h"

namespace Tessarn {

namespace {
constexpr const char* kRegistrationDay = "RegistrationDay";
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::array<std::int64_t, 12> kRetentionDays{0, 1, 2, 3, 4, 5, 6, 7, 14, 30, 60, 90};
}  // namespace

void AdjustEventService::Init() { _progressSurfing = Get::Service<ProgressSurfingService>(); }

std::int64_t AdjustEventService::RetentionDays(std::int64_t registrationUnixSeconds, std::int64_t nowUnixSeconds) {
    // Integer division drops the fraction toward zero, as the days are counted.
    return (nowUnixSeconds - registrationUnixSeconds) / kSecondsPerDay;
}

void AdjustEventService::TrackRetentionDay() {
    const auto progress = _progressSurfing ? _progressSurfing->Progress() : engine::Shared<PlayerProgressData>{};
    if (!progress) return;
    const auto registration = progress->ActionEventUnixTime.find(kRegistrationDay);
    if (registration == progress->ActionEventUnixTime.end()) {
        engine::Log::Warning("[Analytics] Progress ActionEventUnixTime has no \"{}\"; no retention day reported", kRegistrationDay);
        return;
    }

    const std::int64_t days = RetentionDays(registration->second, DateTimeUtils::GetCurrentTime());
    TrackEvent("retention", {{"RetentionDay", std::to_string(days)}});
    if (std::find(kRetentionDays.begin(), kRetentionDays.end(), days) != kRetentionDays.end())
        TrackEvent(fmt::format("retention_day_{}", days));
}

void AdjustEventService::TrackEvent(const std::string& role, const Parameters& parameters) {
    if (!GDPRService::HasConsent()) return;
    std::string text;
    for (const auto& [name, value] : parameters) text += fmt::format("{}{}={}", text.empty() ? "" : ", ", name, value);
    engine::Log::Info("[Attribution] {} {{{}}}", role, text);
}

}  // namespace Tessarn
