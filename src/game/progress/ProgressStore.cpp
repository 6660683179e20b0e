/*
 * Holds the one progress and decides when it is read, repaired and written. Load takes the main
 * save or its backup, or makes a new progress when neither gives one. SaveProgress only sets one
 * of two flags, which OnFrame and OnInterval each clear and turn into a write, and OnQuit settles
 * both with one write. All writes get their content from Writer, which needs a progress to be
 * present.
 */
#include "game/progress/ProgressStore.h"

#include "engine/core/Log.h"
#include "game/economy/wallet/BalanceLimits.h"
#include "game/progress/AppVersion.h"

namespace Tessarn {

namespace Log = engine::Log;
using engine::Shared;

ProgressStore::ProgressStore(platform::DataFolder& folder) : _file(folder, kFileName) {}

// The visitor shares ownership, so the progress stays alive even if another replaces it before the
// visitor runs. It is no snapshot: what gets written is the state at the time of the visit.
SaveFile::Visit ProgressStore::Writer() const {
    return [progress = _progress](engine::Archive& a) {
        using engine::Serialize;
        Serialize(a, *progress);
    };
}

bool ProgressStore::Load(std::int64_t nowUnixSeconds) {
    auto loaded = engine::MakeShared<PlayerProgressData>();
    // Both callbacks capture `loaded` by reference. The second swaps in a fresh object, so a read
    // after it starts without values left from an earlier attempt.
    _outcome = _file.Load(
        [&](engine::Archive& a) {
            using engine::Serialize;
            Serialize(a, *loaded);
        },
        [&] { loaded = engine::MakeShared<PlayerProgressData>(); });
    if (_outcome == SaveLoadOutcome::Loaded || _outcome == SaveLoadOutcome::LoadedBackup) {
        // Runs before the steps below so that they work on complete records.
        loaded->FillMissingRecords();
        ClampBalances(*loaded);
        if (!loaded->UserID || loaded->UserID->empty()) loaded->UserID = NewGuid();
        _progress = loaded;
        Validate(*_progress, nowUnixSeconds);
        return true;
    }
    Log::Info("[Save] New progress created");
    // Already validated inside CreateNewProgress, so no further Validate is needed on this path.
    _progress = CreateNewProgress(nowUnixSeconds);
    return false;
}

// The last argument names the balance by its path in the save, such as
// "Locations/Location2/SoftCurrency".
void ProgressStore::ClampBalances(PlayerProgressData& progress) const {
    const std::string file = _file.MainName();
    progress.HardCurrency = ClampSavedBalance(progress.HardCurrency, file, "HardCurrency");
    progress.VolunteerCurrency = ClampSavedBalance(progress.VolunteerCurrency, file, "VolunteerCurrency");
    for (const auto& [id, location] : progress.Locations)
        if (location)
            location->SoftCurrency = ClampSavedBalance(location->SoftCurrency, file, "Locations/" + id + "/SoftCurrency");
}

Shared<PlayerProgressData> ProgressStore::CreateNewProgress(std::int64_t nowUnixSeconds) {
    auto progress = engine::MakeShared<PlayerProgressData>();
    progress->SaveVersion = PlayerProgressData::kCurrentSaveVersion;
    progress->UserID = NewGuid();
    progress->LastAppVersion = std::string(kApplicationVersion);
    progress->ActionEventUnixTime.insert_or_assign("RegistrationDay", nowUnixSeconds);
    Validate(*progress, nowUnixSeconds);
    return progress;
}

// An existing "LastLoginDay" is kept. Push is only ever switched on here, once more than one task
// is complete over all locations together: one task in each of two locations is enough, a single
// task is not.
void ProgressStore::Validate(PlayerProgressData& progress, std::int64_t nowUnixSeconds) {
    if (!progress.ActionEventUnixTime.contains("LastLoginDay"))
        progress.ActionEventUnixTime.insert_or_assign("LastLoginDay", nowUnixSeconds);
    if (progress.EnablePush) return;
    std::size_t completed = 0;
    for (const auto& [id, location] : progress.Locations)
        if (location && location->QuestBookModel) completed += location->QuestBookModel->CompletedTasks.size();
    if (completed > 1) progress.EnablePush = true;
}

// With saving off the request is dropped, not kept for later. Repeated requests of one kind merge
// into a single write, but the two kinds are separate and can each cause one.
void ProgressStore::SaveProgress(bool highPriority) {
    if (!_savingEnabled) return;
    (highPriority ? _highPriority : _interval) = true;
}

// Ignores the saving switch and leaves pending requests standing, so those still write later.
// Without a progress the callback gets false and nothing is counted; otherwise the count rises
// when the write is handed over, whatever its result.
void ProgressStore::ForceSaveProgress(std::function<void(bool ok)> written) {
    if (!_progress) {
        if (written) written(false);
        return;
    }
    _file.Write(Writer(), std::move(written));
    ++_writes;
}

void ProgressStore::SaveWithBackup() {
    if (!_progress) return;
    ForceSaveProgress();
    _file.WriteBackup(Writer());
}

void ProgressStore::OnFrame() {
    if (!_highPriority) return;
    // Cleared before writing, so a request made during the write is kept for the next frame.
    _highPriority = false;
    ForceSaveProgress();
}

void ProgressStore::OnInterval() {
    if (!_interval) return;
    _interval = false;
    ForceSaveProgress();
}

// Does nothing without a pending request. Clearing both flags first keeps a second call from
// writing again.
void ProgressStore::OnQuit() {
    if (!_progress || (!_highPriority && !_interval)) return;
    _highPriority = _interval = false;
    _file.WriteNow(Writer());
    ++_writes;
}

}  // namespace Tessarn
