#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"

namespace engine {
class Scene;
}

namespace Tessarn {

class AppVersionService;
class GameStatisticService;
class ProgressStorageService;
class ProgressValidationService;
struct PlayerProgressData;
struct EventProgressLoaded;

/// Turns the started services into a running game: loads the core scene beside the first one and,
/// once it has loaded, shows the loading screen, checks the app version, asks the trusted clock,
/// migrates an older save, shows the HUD, announces the loaded progress, loads the active location
/// and announces the start of the game.
class GameBootService : public Service {
public:
    static constexpr const char* CoreSceneName = "Core";
    /// The build index of the core scene; its load starts the boot routine.
    static constexpr int kCoreSceneBuildIndex = 1;

    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;
    void OnApplicationFocus(bool isFocused) override;

    void PublishProgressLoaded();
    /// Records `locationId` as active, starts the analytics session and loads the location with
    /// its saved record (made when the save has none); the start location when the location list
    /// does not know `locationId`.
    void LoadLocation(PlayerProgressData& progress, const std::string& locationId);

    /// Whether the boot routine has run to its end.
    bool IsBooted() const { return _booted; }

private:
    void LoadCoreScene();
    void OnSceneLoaded(engine::Scene& scene);
    void StartGameClock(const EventProgressLoaded& loaded);
    static engine::Routine GameStartRoutine(engine::Ref<GameBootService> self);

    ProgressStorageService* _progressStorageService = nullptr;
    GameStatisticService* _gameStatisticService = nullptr;
    AppVersionService* _appVersionService = nullptr;
    ProgressValidationService* _progressValidationService = nullptr;
    bool _booted = false;
};

}  // namespace Tessarn
