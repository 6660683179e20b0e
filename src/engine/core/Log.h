#pragma once
#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log, through spdlog. Listeners (the driver, the in-game log viewer) see every line.
namespace Log {
void Write(LogLevel level, std::string_view message);
/// Returns an id for RemoveListener.
int AddListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveListener(int id);

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}
}  // namespace Log

}  // namespace engine
