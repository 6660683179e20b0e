#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;

/// Keeps the analytics sessions in the device statistics: a session starts at launch and at a
/// resume after more than three minutes away; a pause or quit stores its end, which counts at
/// the next start of a session. The event vocabulary and its outlets come with the analytics
/// events; until then a session's start and end are only counted here.
class AnalyticsService : public Service {
public:
    /// A resume within this many seconds of the stored session end continues that session.
    static constexpr double kSessionGapSeconds = 180;

    void Init() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    /// The boot calls it with (false, true) once per run, just before it loads the active location.
    void SwitchSession(bool isPauseState, bool isLaunch);

private:
    void CheckAnalyticsSession(bool starting, bool isLaunch);
    void StoreSessionEnd();
    void StartSession();
    static float SoftBalance();

    engine::Ref<GameStatisticService> _gameStatisticService;
};

}  // namespace Tessarn
