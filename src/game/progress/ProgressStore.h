#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/SaveFile.h"

namespace platform {
class DataFolder;
}

namespace Tessarn {

/// The one saved progress of the process and its file: loading with the backup rules, new
/// progress, and the write requests (next frame, next five-second tick, at once). The storage
/// service drives it from the frame loop; tests drive it directly.
class ProgressStore {
public:
    static constexpr const char* kFileName = "progress";
    static constexpr double kIntervalSeconds = 5.0;

    explicit ProgressStore(platform::DataFolder& folder);

    /// Loads the file; when there is none (or neither copy reads) makes a new progress. True when
    /// a saved progress was loaded.
    bool Load(std::int64_t nowUnixSeconds);
    /// A new progress with its identifier, version and registration day.
    static engine::Shared<PlayerProgressData> CreateNewProgress(std::int64_t nowUnixSeconds);
    /// What every loaded or new progress gets: "LastLoginDay" when missing, and push notifications
    /// once more than one quest task is done in all locations together.
    static void Validate(PlayerProgressData& progress, std::int64_t nowUnixSeconds);

    const engine::Shared<PlayerProgressData>& Progress() const { return _progress; }
    void Replace(engine::Shared<PlayerProgressData> progress) { _progress = std::move(progress); }
    SaveLoadOutcome LastLoadOutcome() const { return _outcome; }

    /// Ignored while saving is off; otherwise a write at the next frame (high) or tick.
    void SaveProgress(bool highPriority);
    /// Writes now, also while saving is off. `written` (optional) runs on the main thread once the
    /// write has reached the disk, or failed.
    void ForceSaveProgress(std::function<void(bool ok)> written = nullptr);
    void ToggleSaving(bool active) { _savingEnabled = active; }
    bool SavingEnabled() const { return _savingEnabled; }
    /// The progress and then its "_backup" copy, identical: after an offline payout.
    void SaveWithBackup();

    /// Per frame: writes when a high-priority request is pending.
    void OnFrame();
    /// Every five seconds of real time: writes when an interval request is pending.
    void OnInterval();
    /// Quitting: writes once, synchronously, when any request is pending.
    void OnQuit();

    bool HighPriorityPending() const { return _highPriority; }
    bool IntervalPending() const { return _interval; }
    int WriteCount() const { return _writes; }
    SaveFile& File() { return _file; }

private:
    SaveFile::Visit Writer() const;
    /// A damaged or edited save may hold balances no play reaches; they are brought into range.
    void ClampBalances(PlayerProgressData& progress) const;

    SaveFile _file;
    engine::Shared<PlayerProgressData> _progress;
    SaveLoadOutcome _outcome = SaveLoadOutcome::Missing;
    bool _savingEnabled = true;
    bool _highPriority = false;
    bool _interval = false;
    int _writes = 0;
};

}  // namespace Tessarn
