#include "game/analytics/consent/IDFACallService.h"

#include "game/framework/services/Get.h"
#include "game/progress/GameStatisticService.h"

namespace Tessarn {

void IDFACallService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _gameStatisticService = Get::Service<GameStatisticService>();
    // UNBUILT: the rewarded-video and shop-purchase subscriptions of the conversion values
}

void IDFACallService::GameRequestResult(bool result) {
    if (!result) return;
    if (!_gameStatisticService) _gameStatisticService = Get::Service<GameStatisticService>();
    if (_gameStatisticService) _gameStatisticService->GeneralStatistic().IsGamePopupIDFARequestSuccess = true;
}

}  // namespace Tessarn
