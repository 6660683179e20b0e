/*
 * Measures how long the player was away and hands the seconds to the income system and the pets. A
 * loaded location measures from its own LastUnixTime, while regained focus or a resume measures
 * from the progress UnixTime; both end in ProduceOfflineBonus.
 */
#include "game/economy/offline/OfflineService.h"

#include "game/characters/pets/OfflinePetService.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void OfflineService::Init() {
    _offlineIncome = Get::Service<OfflineIncomeSystem>();
    _offlinePets = Get::Service<OfflinePetService>();
    _progress = Get::Service<ProgressSurfingService>();
    _tutorial = Get::Service<TutorialSystem>();
    Subscribe<EventLocationLoaded>(engine::Bind<&OfflineService::OnLocationLoaded>(this));
}

void OfflineService::OnLocationLoaded(const EventLocationLoaded& e) {
    // Set before the bonus is worked out, since ProduceOfflineBonus pays nothing until a location
    // has been loaded.
    _isFirstLocationLoaded = true;
    const bool passed = _tutorial && _tutorial->IsStartTutorialPassed();
    // A stamp of 0 is taken as no stamp; subtracting it would turn the whole clock value into an
    // absence.
    if (e.Model && e.Model->LastUnixTime != 0 && passed)
        ProduceOfflineBonus(static_cast<std::int64_t>(DateTimeUtils::GetCurrentTime()) - e.Model->LastUnixTime);
    else
        PublishOnView(EventUnlockBundleViewService{});
}

void OfflineService::CheckOfflineBonus() {
    const auto progress = _progress ? _progress->Progress() : engine::Shared<PlayerProgressData>();
    // Without a tutorial system this check goes on, whereas OnLocationLoaded then treats the start
    // tutorial as not passed.
    if (!progress || (_tutorial && _tutorial->IsAnyTutorialActive())) return;
    ProduceOfflineBonus(static_cast<std::int64_t>(DateTimeUtils::GetCurrentTime()) - progress->UnixTime);
}

void OfflineService::ProduceOfflineBonus(std::int64_t elapsedSeconds) {
    // A clock set back since the last stamp is no absence at all.
    if (elapsedSeconds < 0) elapsedSeconds = 0;
    // Tested before the first-load check, so a short absence publishes the unlock event even when
    // no location is loaded yet. An absence of 299 seconds ends here; 300 goes on.
    if (elapsedSeconds < MinTimeForOfflineBonus) {
        PublishOnView(EventUnlockBundleViewService{});
        return;
    }
    // Before the first location load the load itself measures the absence.
    if (!_isFirstLocationLoaded) return;
    if (_offlineIncome) _offlineIncome->ProduceOfflineIncome(elapsedSeconds);
    if (_offlinePets) _offlinePets->ProduceOfflineBonus(elapsedSeconds);
}

}  // namespace Tessarn
