/*
 * Queues whole-file replacements and lands them on disk from one writer thread. Replace adds a
 * job, RunWriter moves it into _current and writes it through WriteAtomically and TryWrite, and
 * the outcome returns through the main-thread queue. Read and Exists search the waiting jobs and
 * _current before the disk, so a caller sees its own write at once. _queueMutex guards the queue,
 * _current and _stopping; _diskMutex covers the slow file work, and the writer does not hold both
 * together. ReplaceNow and Remove flush the queue, then work on the calling thread.
 */
#include "platform/FileSystemDataFolder.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/MainThreadQueue.h"

namespace platform {
namespace {

// Must run before another system call, such as a close or unlink, can overwrite errno.
std::string ErrnoText() { return std::strerror(errno); }

// The sweep at opening matches the same suffix that TryWrite appends: "a.json" is written as
// "a.json.tmp" first.
constexpr std::string_view kTemporarySuffix = ".tmp";

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A single write may take only part of the data: if 4 of 10 bytes go out, the pointer moves by 4
// and 6 are left for the next round. Empty input makes no call and succeeds, which gives an empty
// file.
bool WriteAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before anything was written; that is a retry, not a failure.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

FileSystemDataFolder::FileSystemDataFolder(std::string path, MainThreadQueue& mainThread)
    : _path(std::move(path)), _mainThread(mainThread), _writeFailures("data folder " + _path) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) spdlog::error("[Files] data folder {}: cannot be created: {}", _path, error.message());
    // Has to finish before the writer starts, or the sweep could delete the temporary file of a
    // write under way.
    RemoveLeftoverTemporaryFiles();
    _writer = std::thread([this] { RunWriter(); });
}

FileSystemDataFolder::~FileSystemDataFolder() { Close(); }

void FileSystemDataFolder::RemoveLeftoverTemporaryFiles() {
    std::error_code error;
    std::filesystem::directory_iterator entries(_path, error);
    if (error) return;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename();
        // symlink_status looks at the link itself, so a link to a directory is still unlinked
        // while a real directory is left alone.
        if (!name.ends_with(kTemporarySuffix) || entry.symlink_status(error).type() == std::filesystem::file_type::directory)
            continue;
        if (::unlink(entry.path().c_str()) == 0)
            spdlog::info("[Files] data folder {}: removed {}, left by an interrupted write", _path, name);
        else
            spdlog::error("[Files] {}: cannot be removed: {}", entry.path().string(), ErrnoText());
    }
}

void FileSystemDataFolder::Close() {
    {
        std::lock_guard lock(_queueMutex);
        // Set under the mutex so that the writer cannot miss it between testing its condition and
        // going to sleep.
        _stopping = true;
    }
    _queueChanged.notify_all();
    // The join lasts until the writer has drained the queue. A second call finds nothing joinable
    // and returns.
    if (_writer.joinable()) _writer.join();
}

std::string FileSystemDataFolder::Path() const { return _path; }

bool FileSystemDataFolder::Accepts(const std::string& name, const char* operation) const {
    if (IsPlainFileName(name)) return true;
    spdlog::error("[Files] data folder {}: refused to {} \"{}\": not a plain file name", _path, operation, name);
    return false;
}

// The caller must hold _queueMutex for as long as it uses the returned pointer. The queue is
// searched before _current because a waiting job is newer: with "A" being written and "B" waiting,
// a read gets "B".
const std::string* FileSystemDataFolder::QueuedBytes(const std::string& name) const {
    for (auto job = _queue.rbegin(); job != _queue.rend(); ++job)
        if (job->Name == name) return &job->Bytes;
    if (_current && _current->Name == name) return &_current->Bytes;
    return nullptr;
}

std::optional<std::string> FileSystemDataFolder::Read(const std::string& name) const {
    if (!Accepts(name, "read")) return std::nullopt;
    {
        std::lock_guard lock(_queueMutex);
        if (const std::string* queued = QueuedBytes(name)) return *queued;
    }

    std::string file = _path + "/" + name;
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged.
        if (errno != ENOENT) spdlog::error("[Files] {}: cannot be opened: {}", file, ErrnoText());
        return std::nullopt;
    }
    struct stat info {};
    // Checking the open descriptor rather than the path ensures that the file tested is the one
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        spdlog::error("[Files] {}: not read: not a regular file", file);
        ::close(fd);
        return std::nullopt;
    }
    // One byte past the cap tells the reader the file is too large; the rest is never read.
    constexpr std::size_t kLimit = kMaxReadBytes + 1;
    std::string bytes;
    // The reported size only sizes the buffer; the loop below reads to the real end even if the
    // file has grown since.
    bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), kLimit));
    char buffer[64 * 1024];
    while (bytes.size() < kLimit) {
        // After 16777216 bytes the limit leaves room for 1 more, so the last request asks for a
        // single byte.
        ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, kLimit - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            spdlog::error("[Files] {}: cannot be read: {}", file, ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (bytes.size() == kLimit) spdlog::error("[Files] {}: larger than {} bytes; only its start was read", file, kMaxReadBytes);
    return bytes;
}

bool FileSystemDataFolder::Exists(const std::string& name) const {
    if (!Accepts(name, "look up")) return false;
    {
        std::lock_guard lock(_queueMutex);
        if (QueuedBytes(name)) return true;
    }
    std::string file = _path + "/" + name;
    return ::access(file.c_str(), F_OK) == 0;
}

void FileSystemDataFolder::Replace(const std::string& name, std::string bytes, std::function<void(bool ok)> done) {
    if (!Accepts(name, "write")) {
        // Even a refusal is answered through the queue, so `done` does not run inside the call to
        // Replace.
        if (done) _mainThread.Post([done = std::move(done)] { done(false); });
        return;
    }
    {
        std::lock_guard lock(_queueMutex);
        if (!_stopping) {
            // A newer write of a file still waiting in the queue takes that write's place.
            for (auto& job : _queue) {
                if (job.Name != name) continue;
                // The new bytes keep the old job's place in the queue. A job already in _current
                // is not in this loop, so its bytes stay unchanged while the writer uses them.
                job.Bytes = std::move(bytes);
                if (done) {
                    // Both callers hear the outcome of the one write that carried the newer bytes,
                    // the earlier caller first.
                    job.Done = [older = std::move(job.Done), newer = std::move(done)](bool ok) {
                        if (older) older(ok);
                        newer(ok);
                    };
                }
                return;
            }
            _queue.push_back(Job{name, std::move(bytes), std::move(done)});
            _queueChanged.notify_all();
            return;
        }
    }
    // The writer has stopped: the folder is closing, so the write happens here and now.
    bool ok = ReplaceNow(name, bytes);
    if (done) _mainThread.Post([done = std::move(done), ok] { done(ok); });
}

bool FileSystemDataFolder::ReplaceNow(const std::string& name, const std::string& bytes) {
    if (!Accepts(name, "write")) return false;
    // Earlier queued writes of the same file must not land over this one.
    Flush();
    return WriteAtomically(name, bytes);
}

bool FileSystemDataFolder::Remove(const std::string& name) {
    if (!Accepts(name, "remove")) return false;
    // A queued write would bring the file back after it was removed.
    Flush();
    std::lock_guard disk(_diskMutex);
    std::string file = _path + "/" + name;
    if (::unlink(file.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    spdlog::error("[Files] {}: cannot be removed: {}", file, ErrnoText());
    return false;
}

void FileSystemDataFolder::Flush() {
    std::unique_lock lock(_queueMutex);
    // Both tests are needed: the queue is already empty while the last job is still being written.
    // The writer thread must not call this, since it would wait for its own job.
    _queueChanged.wait(lock, [this] { return _queue.empty() && !_current; });
}

bool FileSystemDataFolder::WriteAtomically(const std::string& name, const std::string& bytes) {
    // Held over the whole sequence because two writes of one file share the same temporary name.
    std::lock_guard disk(_diskMutex);
    std::string failure = TryWrite(name, bytes);
    if (failure.empty()) {
        _writeFailures.Succeeded();
        return true;
    }
    _writeFailures.Failed(failure, SteadySeconds());
    return false;
}

// Returns the failure text, empty on success. The data is written, synced and closed under the
// temporary name before the rename, so the final name shows either the old content or the new,
// whole.
std::string FileSystemDataFolder::TryWrite(const std::string& name, const std::string& bytes) {
    std::string file = _path + "/" + name;
    std::string temporary = file + std::string(kTemporarySuffix);

    // A stale temporary file, or a link planted at its name, goes first; the exclusive open then
    // refuses whatever appears there in between rather than writing through it.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return fmt::format("{}: cannot be removed: {}", temporary, ErrnoText());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fmt::format("{}: cannot be written: {}", temporary, ErrnoText());
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Applied after a real write, so a simulated failure takes the same cleanup path as a real
    // one.
    if (int simulated = _simulatedWriteError.load(); written && simulated != 0) {
        errno = simulated;
        written = false;
    }
    // Kept now because close may change errno; a failure of close counts only when nothing failed
    // earlier.
    std::string failure = written ? "" : ErrnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        failure = ErrnoText();
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fmt::format("{}: cannot be written: {}", temporary, failure);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = fmt::format("{}: cannot replace {}: {}", temporary, file, ErrnoText());
        ::unlink(temporary.c_str());
        return failure;
    }
    // Without this the rename itself may be lost in a power cut.
    if (!SyncFolder(_path)) spdlog::error("[Files] data folder {}: cannot be synced: {}", _path, ErrnoText());
    return "";
}

void FileSystemDataFolder::RunWriter() {
    std::unique_lock lock(_queueMutex);
    for (;;) {
        _queueChanged.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping, and everything asked for has been written

        // Taking the job and popping it under one lock leaves no moment when a read finds it in
        // neither place.
        _current = std::move(_queue.front());
        _queue.pop_front();
        // Unlocked during the disk work, so that other threads can queue and read meanwhile.
        lock.unlock();
        bool ok = WriteAtomically(_current->Name, _current->Bytes);
        // Posted before _current is cleared, so when Flush returns the callbacks are already in
        // the main-thread queue, though perhaps not yet run.
        if (_current->Done) _mainThread.Post([done = std::move(_current->Done), ok] { done(ok); });
        lock.lock();
        _current.reset();
        _queueChanged.notify_all();
    }
}

}  // namespace platform
