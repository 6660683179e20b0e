#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The persistent-data folder. Names are plain file names inside it; a name with a path
/// separator or ".." is refused.
class DataFolder {
public:
    /// A read stops one byte past this, so that a reader sees a longer file as too large without
    /// holding all of it.
    static constexpr std::size_t kMaxReadBytes = 16u << 20;

    virtual ~DataFolder() = default;
    virtual std::string Path() const = 0;
    /// The whole file, or none when it is missing, unreadable or not a regular file; of a file
    /// longer than kMaxReadBytes, its first kMaxReadBytes + 1 bytes. A replacement still queued is
    /// what a read sees.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    virtual bool Exists(const std::string& name) const = 0;
    /// Replaces the file atomically on the writer thread: a temporary file, fsync, rename, fsync of
    /// the folder. Writes of one file happen in the order asked. `done` (optional) runs on the main
    /// thread with the outcome. A newer write of a file whose earlier write still waits replaces it.
    virtual void Replace(const std::string& name, std::string bytes,
                         std::function<void(bool ok)> done = nullptr) = 0;
    /// The same, at once on the calling thread, for the last write before quitting. Waits for the
    /// queued writes first, so that none of them lands over this one.
    virtual bool ReplaceNow(const std::string& name, const std::string& bytes) = 0;
    /// Waits for the queued writes first; false when the file was not there.
    virtual bool Remove(const std::string& name) = 0;
    /// Waits until every queued write has reached the disk.
    virtual void Flush() = 0;
};

/// True when `name` is a plain file name that stays inside its folder.
bool IsPlainFileName(const std::string& name);

}  // namespace platform
