#include "game/analytics/outlets/FirebaseService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/analytics/events/AnalyticsEventData.h"

namespace Tessarn {

void FirebaseService::SendCrashlyticsLog(std::string_view text) {
    if (!GDPRService::HasConsent()) return;
    engine::Log::Info("[Crashlytics] {}", text);
}

void FirebaseService::SendEvent(const AnalyticsEventData& eventData) {
    if (!GDPRService::HasConsent()) return;
    for (const auto& [name, value] : eventData.Data) {
        if (!std::holds_alternative<std::monostate>(value)) continue;
        engine::Log::Error("[Analytics] unsupported parameter type (missing value) in event \"{}\", parameter \"{}\"; "
                           "event dropped",
                           eventData.Title, name);
        return;
    }

    SendCrashlyticsLog(eventData.Title);
    std::string parameters;
    for (const auto& [name, value] : eventData.Data) {
        std::string text = AnalyticsEventData::ValueText(value);
        if (std::holds_alternative<std::string>(value) && text.size() >= kMaxTextLength)
            text.resize(kMaxTextLength - 1);
        parameters += fmt::format("{}{}={}", parameters.empty() ? "" : ", ", name, text);
    }
    engine::Log::Info("[Analytics] {} {{{}}}", eventData.Title, parameters);
}

}  // namespace Tessarn
