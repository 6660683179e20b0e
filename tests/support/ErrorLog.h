#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace support {

/// Collects the error lines (and apart from them the warnings and the information) logged while it lives.
class ErrorLog {
public:
    ErrorLog() {
        _id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) Lines.emplace_back(line);
            if (level == engine::LogLevel::Warning) Warnings.emplace_back(line);
            if (level == engine::LogLevel::Info) Infos.emplace_back(line);
        });
    }
    ~ErrorLog() { engine::Log::RemoveListener(_id); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    std::vector<std::string> Lines;
    std::vector<std::string> Warnings;
    std::vector<std::string> Infos;

private:
    int _id;
};

}  // namespace support
