#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;
struct EventProgressLoaded;
struct LocationModel;
struct PlayerProgressData;

/// Repairs every loaded or new progress and converts saves of older versions, keyed on the version
/// that last ran with the progress (the session statistics' LastAppVersion).
class ProgressValidationService : public Service {
public:
    void Init() override;

    /// "LastLoginDay" when missing; push notifications once more than one quest task is done.
    void Validate(PlayerProgressData& progressData);
    /// Start-up migration of saves from before "0.2".
    void ValidateGameStatRoutine(PlayerProgressData& progress);
    /// Location load, saves from before "0.1.2".
    void Validate_012(LocationModel& model);
    /// Location load, saves from before "0.2".
    void ValidateLocationModel_02(LocationModel& model);

    /// The version that last ran with the progress; empty means no migration.
    std::string PreviousVersion() const;

private:
    void OnProgressLoaded(const EventProgressLoaded& e);

    GameStatisticService* _statistics = nullptr;
    engine::Shared<PlayerProgressData> _progress;
};

}  // namespace Tessarn
