#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace platform {
class DataFolder;
}

namespace Tessarn {

/// How a save file was found at load.
enum class SaveLoadOutcome {
    Missing,         // no main file: a new save begins
    Loaded,          // the main file
    LoadedBackup,    // the main file was unreadable; its "_backup" copy was
    Unreadable,      // neither copy could be read; the damaged main file is kept aside
};

/// One save file in the data folder ("progress" gives "progress.bin", "progress_backup.bin" and,
/// after a load that could not read the main file, "progress_damaged.bin"). Reads are tolerant of unknown keys
/// but refuse empty, null, non-object, wrongly typed, out-of-range, over-deep and oversized text.
/// Writes go whole through the folder's writer thread (temporary file, fsync, rename).
class SaveFile {
public:
    using Visit = std::function<void(engine::Archive&)>;

    SaveFile(platform::DataFolder& folder, std::string baseName, std::string extension = kExtension);

    static constexpr const char* kExtension = ".bin";
    static constexpr std::size_t kMaxBytes = 16u << 20;

    std::string MainName() const { return _baseName + _extension; }
    std::string BackupName() const { return _baseName + "_backup" + _extension; }
    std::string DamagedName() const { return _baseName + "_damaged" + _extension; }

    /// Removes leftover temporary files, then reads the main file, or its backup once when the
    /// main file exists but cannot be read. `reset` puts the object back to its new state before
    /// each attempt, so that a failed read leaves nothing half-filled. A main file that reads
    /// becomes the backup too; one that does not is kept aside at the first write, whichever loads.
    SaveLoadOutcome Load(const Visit& read, const std::function<void()>& reset);

    /// Queues a write of the main file; the first write after a load that could not read the main
    /// file keeps the damaged main file aside first.
    /// `written` (optional) runs on the main thread with the outcome of this write.
    void Write(const Visit& write, std::function<void(bool ok)> written = nullptr);
    /// `listener` runs on the main thread each time a queued write of the main file fails.
    void OnWriteFailed(std::function<void()> listener);
    void WriteBackup(const Visit& write);
    /// Writes at once on this thread (after the queued writes): the last write before quitting.
    bool WriteNow(const Visit& write);
    /// After a load that could not read the main file: keeps it aside now rather than at the first write.
    void KeepDamagedCopy();

    /// The text a write would produce.
    std::string Text(const Visit& write) const;

    /// Reads one save text: true only for a clean read of a JSON object. Nulls count as absent
    /// values, so a record keeps its new-state value. Errors are logged with `name`.
    static bool ReadText(std::string_view text, std::string_view name, const Visit& read);

private:
    bool ReadFile(const std::string& name, const std::optional<std::string>& bytes, const Visit& read,
                  const std::function<void()>& reset);

    platform::DataFolder& _folder;
    std::string _baseName;
    std::string _extension;
    std::optional<std::string> _damagedBytes;
    std::shared_ptr<std::function<void()>> _writeFailed;
};

}  // namespace Tessarn
