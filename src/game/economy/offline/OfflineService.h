#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

class OfflineIncomeSystem;
class OfflinePetService;
class ProgressSurfingService;
class TutorialSystem;
struct EventLocationLoaded;

/// Settles a return to the game: offline income after an absence and the pets' offline bonus.
class OfflineService : public Service {
public:
    /// An absence shorter than this pays nothing.
    static constexpr std::int64_t MinTimeForOfflineBonus = 300;

    void Init() override;
    void OnApplicationFocus(bool isFocused) override {
        if (isFocused) CheckOfflineBonus();
    }
    void OnApplicationPause(bool isPaused) override {
        if (!isPaused) CheckOfflineBonus();
    }
    /// Measures the absence since the progress was last stamped, unless a tutorial is running.
    void CheckOfflineBonus();
    /// Pays `elapsedSeconds` away (a negative time counts as none) once it reaches the minimum and
    /// a location has been loaded in this run.
    void ProduceOfflineBonus(std::int64_t elapsedSeconds);

private:
    void OnLocationLoaded(const EventLocationLoaded& e);

    OfflineIncomeSystem* _offlineIncome = nullptr;
    OfflinePetService* _offlinePets = nullptr;
    ProgressSurfingService* _progress = nullptr;
    TutorialSystem* _tutorial = nullptr;
    bool _isFirstLocationLoaded = false;
};

}  // namespace Tessarn
