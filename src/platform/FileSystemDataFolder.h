#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/DataFolder.h"
#include "platform/RepeatedFailureLog.h"

namespace platform {

class MainThreadQueue;

/// A data folder on a POSIX file system. One writer thread per folder performs the queued
/// replacements in the order asked; reads see a queued replacement before it reaches the disk.
/// Temporary files left by an interrupted write are removed when the folder is opened.
class FileSystemDataFolder : public DataFolder {
public:
    /// Creates the folder with its parents when it is missing. `mainThread` receives the `done`
    /// callbacks and must outlive this folder.
    FileSystemDataFolder(std::string path, MainThreadQueue& mainThread);
    ~FileSystemDataFolder() override;
    FileSystemDataFolder(const FileSystemDataFolder&) = delete;
    FileSystemDataFolder& operator=(const FileSystemDataFolder&) = delete;

    std::string Path() const override;
    std::optional<std::string> Read(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    void Replace(const std::string& name, std::string bytes, std::function<void(bool ok)> done = nullptr) override;
    bool ReplaceNow(const std::string& name, const std::string& bytes) override;
    bool Remove(const std::string& name) override;
    void Flush() override;

protected:
    /// Writes what is queued and stops the writer thread; later writes run synchronously.
    /// Idempotent. A subclass that removes the folder calls it first.
    void Close();
    /// From now on every write fails with `error` (an errno value) as on a full disk; 0 ends it.
    void FailWrites(int error) { _simulatedWriteError = error; }

private:
    struct Job {
        std::string Name;
        std::string Bytes;
        std::function<void(bool)> Done;
    };

    bool Accepts(const std::string& name, const char* operation) const;
    const std::string* QueuedBytes(const std::string& name) const;
    bool WriteAtomically(const std::string& name, const std::string& bytes);
    std::string TryWrite(const std::string& name, const std::string& bytes);
    void RemoveLeftoverTemporaryFiles();
    void RunWriter();

    std::string _path;
    MainThreadQueue& _mainThread;
    /// Held for every change on disk, so that a synchronous write never meets the writer's.
    std::mutex _diskMutex;
    /// A full disk fails every write; its log says so once a minute. Guarded by _diskMutex.
    RepeatedFailureLog _writeFailures;
    std::atomic<int> _simulatedWriteError = 0;
    mutable std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::deque<Job> _queue;
    /// The job the writer is performing; still visible to reads until it has landed.
    std::optional<Job> _current;
    bool _stopping = false;
    std::thread _writer;
};

}  // namespace platform
