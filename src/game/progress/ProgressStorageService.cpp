/*
 * Connects the ProgressStore to the life of the game. PreInit loads or creates the progress,
 * OnStart begins the periodic tick, Update passes on each frame and quitting flushes what is
 * pending. A call to SaveProgress only leaves a request in the store; the frame or the tick does
 * the writing. New progress is announced by event, and a failed write comes back through a
 * listener that opens a window.
 */
#include "game/progress/ProgressStorageService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressValidationService.h"
#include "platform/Platform.h"

namespace Tessarn {

// Takes the data folder from the running application, so the application has to exist before this
// service is made.
ProgressStorageService::ProgressStorageService()
    : _store(std::make_unique<ProgressStore>(*engine::Application::Current().Device().Data)) {
    // The store goes with this service, and with it the listener.
    _store->File().OnWriteFailed([this] { OnWriteFailed(); });
}

// The routine uses this object and its store, so it must not run on after they are gone.
ProgressStorageService::~ProgressStorageService() { RoutineHelper::Stop(_periodicSaving); }

void ProgressStorageService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _validation = Get::Service<ProgressValidationService>();
    const std::int64_t now = DateTimeUtils::GetCurrentTime();
    // On false the store already holds the new progress. The event therefore carries that same
    // object; calling CreateNewProgress here would make a second one, with another user id.
    if (!_store->Load(now)) {
        // The store logged "New progress created"; the others hear of it now.
        Publish(EventNewProgressCreated{.Progress = _store->Progress()});
    }
}

void ProgressStorageService::Init() { Subscribe<EventOfflineIncome>(engine::Bind<&ProgressStorageService::OnOfflineIncome>(this)); }

void ProgressStorageService::OnStart() { _periodicSaving = RoutineHelper::Routine(PeriodicSaving()); }

// The loop has no end of its own and runs until the destructor stops it. It waits before it acts,
// so the first tick comes one full interval after OnStart.
engine::Routine ProgressStorageService::PeriodicSaving() {
    while (true) {
        co_await engine::RealSeconds{static_cast<float>(ProgressStore::kIntervalSeconds)};
        _store->OnInterval();
    }
}

void ProgressStorageService::Update(float, float) { UpdateSaving(); }
void ProgressStorageService::UpdateSaving() { _store->OnFrame(); }
void ProgressStorageService::OnApplicationQuit() { _store->OnQuit(); }

const engine::Shared<PlayerProgressData>& ProgressStorageService::ProgressData() const { return _store->Progress(); }
void ProgressStorageService::SetProgressData(engine::Shared<PlayerProgressData> progress) {
    _store->Replace(std::move(progress));
}
bool ProgressStorageService::SavingEnabled() const { return _store->SavingEnabled(); }
void ProgressStorageService::SaveProgress(bool highPriority) { _store->SaveProgress(highPriority); }
void ProgressStorageService::ForceSaveProgress() { _store->ForceSaveProgress(); }
void ProgressStorageService::ToggleSaving(bool active) { _store->ToggleSaving(active); }

// Makes and announces the progress but does not put it in the store. At the moment of publishing,
// ProgressData() still returns the earlier one, so a listener has to use the progress carried by
// the event.
engine::Shared<PlayerProgressData> ProgressStorageService::CreateNewProgress() {
    auto progress = ProgressStore::CreateNewProgress(DateTimeUtils::GetCurrentTime());
    Publish(EventNewProgressCreated{.Progress = progress});
    return progress;
}

void ProgressStorageService::ResetProgress() {
    _store->Replace(CreateNewProgress());
    // This is an ordinary request, so it is dropped while saving is switched off; the new progress
    // is then in use but not yet written.
    SaveProgress(true);
}

// Writes at once instead of leaving a request, so the payout does not wait for a later frame or
// tick.
void ProgressStorageService::OnOfflineIncome(const EventOfflineIncome&) { _store->SaveWithBackup(); }

void ProgressStorageService::OnWriteFailed() {
    // Once a run: a full device fails every later write too, and the data folder's log counts them.
    if (_toldNotSaved) return;
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return;  // no windows yet; the next failed write tells
    _toldNotSaved = true;
    PopupSystem::ConfirmWindowArgs args;
    args.Title = Lang::Get(kNotSavedTitleKey, ESheet::Interface);
    args.Description = Lang::Get(kNotSavedDescriptionKey, ESheet::Interface);
    args.YesButtonText = Lang::Get(kNotSavedOkKey, ESheet::Common);
    args.CanCanceled = false;
    manager->ShowPopup(PopupSystem::PopupType::ConfirmWindow, PopupSystem::PopupArgs(args));
}

std::unique_ptr<Service> MakeProgressStorageService() { return std::make_unique<ProgressStorageService>(); }

}  // namespace Tessarn
