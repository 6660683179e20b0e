/*
 * Reads a JSON save from the data folder, falls back to its backup when the main copy is damaged,
 * and writes both. A text must pass the checks on size, content and nesting before it is parsed,
 * and the caller's visitor then takes the values from it. When the main copy fails, its bytes are
 * held in memory until the next write, which stores them under the damaged name before it replaces
 * anything. Load therefore has to come before the first write, or a damaged main file would be
 * overwritten without a copy.
 */
#include "game/progress/SaveFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "game/progress/SaveValues.h"
#include "platform/DataFolder.h"

namespace Tessarn {

namespace Log = engine::Log;

// A file the folder cut at its read cap must still be seen here as too large.
static_assert(SaveFile::kMaxBytes <= platform::DataFolder::kMaxReadBytes);

namespace {

// Works at every depth: {"a":null,"b":[1,null,3]} becomes {"b":[1,3]}. Elements after a dropped
// one move up, so positions in an array may change.
void DropNulls(nlohmann::ordered_json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end();) {
            if (it->is_null()) {
                // erase returns the iterator to the next member, so the loop advances by itself
                // only when nothing was erased.
                it = node.erase(it);
            } else {
                DropNulls(*it);
                ++it;
            }
        }
    } else if (node.is_array()) {
        auto& items = node.get_ref<nlohmann::ordered_json::array_t&>();
        std::erase_if(items, [](const nlohmann::ordered_json& item) { return item.is_null(); });
        for (auto& item : items) DropNulls(item);
    }
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

SaveFile::SaveFile(platform::DataFolder& folder, std::string baseName, std::string extension)
    : _folder(folder), _baseName(std::move(baseName)), _extension(std::move(extension)) {}

bool SaveFile::ReadText(std::string_view text, std::string_view name, const Visit& read) {
    if (text.size() > kMaxBytes) {
        Log::Error("[Save] {}: {} bytes is more than a save may hold", name, text.size());
        return false;
    }
    if (IsBlank(text)) {
        Log::Error("[Save] {}: the file is empty", name);
        return false;
    }
    // Tested on the raw text before parsing, which also bounds how deep DropNulls can recurse.
    if (engine::FindNestingPastLimit(text) != std::string_view::npos) {
        Log::Error("[Save] {}: nested deeper than {} levels", name, engine::kMaxJsonDepth);
        return false;
    }
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // The parser quotes what it last read, which for an open string can be the rest of the
        // file: the log keeps only its start.
        std::string_view message = e.what();
        constexpr std::size_t kMaxMessage = 160;
        Log::Error("[Save] {}: not valid JSON: {}{}", name, message.substr(0, kMaxMessage),
                   message.size() > kMaxMessage ? "..." : "");
        return false;
    }
    if (!root.is_object()) {
        Log::Error("[Save] {}: holds {} instead of an object", name, root.is_null() ? "null" : root.type_name());
        return false;
    }
    // A member or element read as null keeps its new-state value.
    DropNulls(root);
    std::string fileName(name);
    // The name is set just for the visitor's run and cleared on both the throwing and the normal
    // path, so that no later read runs under this file's name.
    detail::SetCurrentReadName(fileName.c_str());
    engine::JsonReader reader(root, fileName, "", engine::JsonOptions::Save());
    try {
        read(reader);
    } catch (const std::exception& e) {
        detail::SetCurrentReadName(nullptr);
        Log::Error("[Save] {}: {}", name, e.what());
        return false;
    }
    detail::SetCurrentReadName(nullptr);
    // A visitor that returns normally may still have met values the reader counted as errors; a
    // single one fails the copy, and Load goes on to the backup.
    return reader.Errors() == 0;
}

bool SaveFile::ReadFile(const std::string& name, const std::optional<std::string>& bytes, const Visit& read,
                        const std::function<void()>& reset) {
    Log::Info("[Save] LoadProgress Start. Path: {}", name);
    if (!bytes) {
        Log::Error("[Save] Load FAILED: {} cannot be read", name);
        return false;
    }
    // Members absent from the file keep what the reset gave them. The second reset, after a
    // failure, clears what the visitor had filled in before it stopped, so the backup or a new
    // progress does not start from a mixture.
    if (reset) reset();
    if (ReadText(*bytes, name, read)) return true;
    if (reset) reset();
    return false;
}

SaveLoadOutcome SaveFile::Load(const Visit& read, const std::function<void()>& reset) {
    _damagedBytes.reset();
    for (const auto& name : {MainName(), BackupName()}) {
        // Leftover temporary files of both copies are removed first and never read as a save.
        if (_folder.Exists(name + ".tmp")) _folder.Remove(name + ".tmp");
    }
    // The backup stands in for a damaged main file, not for an absent one: without a main file the
    // outcome is Missing.
    if (!_folder.Exists(MainName())) return SaveLoadOutcome::Missing;
    std::optional<std::string> mainBytes = _folder.Read(MainName());
    if (ReadFile(MainName(), mainBytes, read, reset)) {
        // The backup follows every good start, so that it is never older than the last one.
        _folder.Replace(BackupName(), std::move(*mainBytes));
        return SaveLoadOutcome::Loaded;
    }
    // Kept whichever copy loads: the next write replaces the main file.
    _damagedBytes = std::move(mainBytes).value_or("");

    Log::Warning("{} is damaged; reading {}", MainName(), BackupName());
    // The backup is tried once, recognised by this step and not by its name.
    if (_folder.Exists(BackupName()) && ReadFile(BackupName(), _folder.Read(BackupName()), read, reset)) {
        Log::Warning("{} loaded; the damaged {} is kept as {}", BackupName(), MainName(), DamagedName());
        return SaveLoadOutcome::LoadedBackup;
    }

    Log::Error("[Save] {} and its backup cannot be read; starting anew, the damaged file is kept as {}", MainName(),
               DamagedName());
    return SaveLoadOutcome::Unreadable;
}

// The whole text is built before the folder receives it, so changes made to the data afterwards do
// not reach a write already handed over.
std::string SaveFile::Text(const Visit& write) const {
    return engine::WriteJson(write, engine::JsonOptions::Save(), MainName());
}

// Runs before the new text is handed over and does its work once: the bytes are cleared, so later
// writes leave the damaged copy alone.
void SaveFile::KeepDamagedCopy() {
    if (!_damagedBytes) return;
    if (_folder.Exists(DamagedName())) Log::Warning("{} replaces an older damaged copy", DamagedName());
    _folder.Replace(DamagedName(), std::move(*_damagedBytes));
    _damagedBytes.reset();
}

void SaveFile::Write(const Visit& write, std::function<void(bool ok)> written) {
    KeepDamagedCopy();
    std::function<void(bool)> done = std::move(written);
    if (_writeFailed) {
        // The folder may report after this file is gone.
        done = [listener = std::weak_ptr(_writeFailed), written = std::move(done)](bool ok) {
            // The failure listener runs before the caller's own callback, which is told the result
            // either way.
            if (auto alive = listener.lock(); alive && !ok) (*alive)();
            if (written) written(ok);
        };
    }
    _folder.Replace(MainName(), Text(write), std::move(done));
}

void SaveFile::OnWriteFailed(std::function<void()> listener) {
    // A new listener replaces the old one. Writes still under way hold a weak reference to the old
    // one and no longer call it.
    _writeFailed = std::make_shared<std::function<void()>>(std::move(listener));
}

void SaveFile::WriteBackup(const Visit& write) {
    KeepDamagedCopy();
    _folder.Replace(BackupName(), Text(write));
}

// The counterpart of Write for quitting: both files go through ReplaceNow, the damaged copy first,
// and the result is that of the main file.
bool SaveFile::WriteNow(const Visit& write) {
    if (_damagedBytes) {
        _folder.ReplaceNow(DamagedName(), *_damagedBytes);
        _damagedBytes.reset();
    }
    return _folder.ReplaceNow(MainName(), Text(write));
}

}  // namespace Tessarn
