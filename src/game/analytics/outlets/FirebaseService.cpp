#include "game/analytics/outlets/FirebaseService.h"

#include "engine/core/Log.h"

namespace Tessarn {

void FirebaseService::SendCrashlyticsLog(std::string_view text) {
    engine::Log::Info("[Crashlytics] {}", text);
}

}  // namespace Tessarn
