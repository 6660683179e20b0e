#include "game/progress/SaveFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "game/progress/SaveValues.h"
#include "platform/DataFolder.h"

namespace Tessarn {

namespace Log = engine::Log;

namespace {

void DropNulls(nlohmann::ordered_json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end();) {
            if (it->is_null()) {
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
        Log::Error("{}: {} bytes is more than a save may hold", name, text.size());
        return false;
    }
    if (IsBlank(text)) {
        Log::Error("{}: the file is empty", name);
        return false;
    }
    if (engine::FindNestingPastLimit(text) != std::string_view::npos) {
        Log::Error("{}: nested deeper than {} levels", name, engine::kMaxJsonDepth);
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
        Log::Error("{}: not valid JSON: {}{}", name, message.substr(0, kMaxMessage),
                   message.size() > kMaxMessage ? "..." : "");
        return false;
    }
    if (!root.is_object()) {
        Log::Error("{}: holds {} instead of an object", name, root.is_null() ? "null" : root.type_name());
        return false;
    }
    // A member or element read as null keeps its new-state value.
    DropNulls(root);
    std::string fileName(name);
    detail::SetCurrentReadName(fileName.c_str());
    engine::JsonReader reader(root, fileName, "", engine::JsonOptions::Save());
    try {
        read(reader);
    } catch (const std::exception& e) {
        detail::SetCurrentReadName(nullptr);
        Log::Error("{}: {}", name, e.what());
        return false;
    }
    detail::SetCurrentReadName(nullptr);
    return reader.Errors() == 0;
}

bool SaveFile::ReadFile(const std::string& name, const Visit& read, const std::function<void()>& reset) {
    Log::Info("LoadProgress Start. Path: {}", name);
    auto bytes = _folder.Read(name);
    if (!bytes) {
        Log::Error("Load FAILED: {} cannot be read", name);
        return false;
    }
    if (reset) reset();
    if (ReadText(*bytes, name, read)) return true;
    if (reset) reset();
    return false;
}

SaveLoadOutcome SaveFile::Load(const Visit& read, const std::function<void()>& reset) {
    _damagedBytes.reset();
    for (const auto& name : {MainName(), BackupName()}) {
        if (_folder.Exists(name + ".tmp")) _folder.Remove(name + ".tmp");
    }
    if (!_folder.Exists(MainName())) return SaveLoadOutcome::Missing;
    if (ReadFile(MainName(), read, reset)) return SaveLoadOutcome::Loaded;

    Log::Warning("{} is damaged; reading {}", MainName(), BackupName());
    // The backup is tried once, recognised by this step and not by its name.
    if (_folder.Exists(BackupName()) && ReadFile(BackupName(), read, reset)) return SaveLoadOutcome::LoadedBackup;

    _damagedBytes = _folder.Read(MainName()).value_or("");
    Log::Error("{} and its backup cannot be read; starting anew, the damaged file is kept as {}", MainName(),
               DamagedName());
    return SaveLoadOutcome::Unreadable;
}

std::string SaveFile::Text(const Visit& write) const {
    return engine::WriteJson(write, engine::JsonOptions::Save(), MainName());
}

void SaveFile::KeepDamagedCopy() {
    if (!_damagedBytes) return;
    if (_folder.Exists(DamagedName())) Log::Warning("{} replaces an older damaged copy", DamagedName());
    _folder.Replace(DamagedName(), std::move(*_damagedBytes));
    _damagedBytes.reset();
}

void SaveFile::Write(const Visit& write) {
    KeepDamagedCopy();
    _folder.Replace(MainName(), Text(write));
}

void SaveFile::WriteBackup(const Visit& write) {
    KeepDamagedCopy();
    _folder.Replace(BackupName(), Text(write));
}

bool SaveFile::WriteNow(const Visit& write) {
    if (_damagedBytes) {
        _folder.ReplaceNow(DamagedName(), *_damagedBytes);
        _damagedBytes.reset();
    }
    return _folder.ReplaceNow(MainName(), Text(write));
}

}  // namespace Tessarn
