#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;

/// Keeps the device's tracking facts in the device statistics: the advertising identifier, whether
/// the in-game consent prompt was accepted, and the advertising-tracking flag the outlets receive.
/// The desktop has no advertising identifier, so none is asked for and the zero identifier stays.
class IDFACallService : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;

    /// Records a positive answer to the consent prompt; false changes nothing.
    void GameRequestResult(bool result);

private:
    GameStatisticService* _gameStatisticService = nullptr;
};

}  // namespace Tessarn
