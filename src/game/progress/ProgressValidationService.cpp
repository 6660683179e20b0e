/*
 * Supplies the repair and migration rules with what they need from running services: the current
 * time, the version that last ran and a way to open a location for purchase. The rules themselves
 * live in ProgressStore and ProgressMigrations, so they can also run without this service.
 */
#include "game/progress/ProgressValidationService.h"

#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressMigrations.h"
#include "game/progress/ProgressStore.h"
#include "game/world/locations/LocationPurchasingSystem.h"

namespace Tessarn {

void ProgressValidationService::Init() {
    _statistics = Get::Service<GameStatisticService>();
    Subscribe<EventProgressLoaded>(engine::Bind<&ProgressValidationService::OnProgressLoaded>(this));
    // The refund that a location load would publish is never set, so EventLocationLoaded needs
    // no listener here.
}

void ProgressValidationService::OnProgressLoaded(const EventProgressLoaded& e) { _progress = e.Progress; }

// Asked anew on each call, so a migration sees what the statistics hold at that moment. Without
// the statistics service the string is empty.
std::string ProgressValidationService::PreviousVersion() const {
    return _statistics ? _statistics->SessionStatistic().LastAppVersion : std::string();
}

void ProgressValidationService::Validate(PlayerProgressData& progressData) {
    ProgressStore::Validate(progressData, DateTimeUtils::GetCurrentTime());
}

void ProgressValidationService::ValidateGameStatRoutine(PlayerProgressData& progress) {
    auto* purchasing = Get::Service<LocationPurchasingSystem>();
    // The callback holds the service pointer by value and tests it when called: without a
    // purchasing service the request is dropped and the migration goes on.
    ProgressMigrations::ValidateAllLocations_02(progress, PreviousVersion(), [purchasing](const std::string& id) {
        if (purchasing) purchasing->SetNewLocationAvailableForPurchase(id);
    });
}

void ProgressValidationService::Validate_012(LocationModel& model) {
    ProgressMigrations::Validate_012(model, PreviousVersion());
}

void ProgressValidationService::ValidateLocationModel_02(LocationModel& model) {
    ProgressMigrations::ValidateLocationModel_02(model, PreviousVersion());
}

std::unique_ptr<Service> MakeProgressValidationService() { return std::make_unique<ProgressValidationService>(); }

}  // namespace Tessarn
