#pragma once
#include <memory>

#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/progress/ProgressStore.h"

namespace Tessarn {

class ProgressValidationService;
struct EventOfflineIncome;

/// Owns the one saved progress of the process: loads it before any service initialises and writes
/// it on request (next frame, next five-second tick, at once), and with its backup after an
/// offline payout. Quitting writes a pending request once. When a write fails (a full device),
/// the player is told once a run that progress cannot be saved; the last good save stays.
class ProgressStorageService : public Service {
public:
    static constexpr const char* kNotSavedTitleKey = TextKey(ESheet::Interface, "SaveFailed.Title");
    static constexpr const char* kNotSavedDescriptionKey = TextKey(ESheet::Interface, "SaveFailed.Description");
    static constexpr const char* kNotSavedOkKey = TextKey(ESheet::Common, "ButtonOk");

    static constexpr std::int32_t CURRENT_SAVE_VERSION = PlayerProgressData::kCurrentSaveVersion;
    static constexpr const char* FILENAME_PROGRESS = ProgressStore::kFileName;

    ProgressStorageService();
    ~ProgressStorageService() override;

    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;
    void OnStart() override;
    void Update(float deltaTime, float totalTime) override;
    void OnApplicationQuit() override;

    const engine::Shared<PlayerProgressData>& ProgressData() const;
    void SetProgressData(engine::Shared<PlayerProgressData> progress);
    bool SavingEnabled() const;

    void SaveProgress(bool highPriority);
    void ForceSaveProgress();
    void ToggleSaving(bool active);
    /// Replaces the progress with a new one and asks for a write in the next frame.
    void ResetProgress();
    /// The per-frame step.
    void UpdateSaving();

    ProgressStore& Store() { return *_store; }

private:
    engine::Shared<PlayerProgressData> CreateNewProgress();
    void OnOfflineIncome(const EventOfflineIncome& e);
    void OnWriteFailed();
    engine::Routine PeriodicSaving();

    std::unique_ptr<ProgressStore> _store;
    ProgressValidationService* _validation = nullptr;
    engine::RoutineHandle _periodicSaving;
    bool _toldNotSaved = false;
};

}  // namespace Tessarn
