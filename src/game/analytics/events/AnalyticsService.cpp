#include "game/analytics/events/AnalyticsService.h"

#include "game/framework/services/Get.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/GeneralStatistic.h"

namespace Tessarn {

void AnalyticsService::SwitchSession(bool isPauseState, bool isLaunch) {
    if (isPauseState || !isLaunch) return;  // UNBUILT: sessions ended by a pause and resumed after it
    auto* statistics = Get::Service<GameStatisticService>();
    if (!statistics) return;
    GeneralStatistic& general = statistics->GeneralStatistic();
    general.SessionCount += 1;
    general.SessionStartTime = NetworkTimeHelper::GetTime();
    statistics->Save();
}

}  // namespace Tessarn
