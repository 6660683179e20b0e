#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace engine::Log {
namespace {
struct Listeners {
    std::mutex Mutex;
    int NextId = 1;
    std::vector<std::pair<int, std::function<void(LogLevel, std::string_view)>>> Entries;
};
Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Info: spdlog::info("{}", message); break;
        case LogLevel::Warning: spdlog::warn("{}", message); break;
        case LogLevel::Error: spdlog::error("{}", message); break;
    }
    auto& listeners = TheListeners();
    std::vector<std::function<void(LogLevel, std::string_view)>> snapshot;
    {
        std::lock_guard lock(listeners.Mutex);
        for (auto& [id, f] : listeners.Entries) snapshot.push_back(f);
    }
    for (auto& f : snapshot) f(level, message);
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) {
    auto& listeners = TheListeners();
    std::lock_guard lock(listeners.Mutex);
    int id = listeners.NextId++;
    listeners.Entries.emplace_back(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    auto& listeners = TheListeners();
    std::lock_guard lock(listeners.Mutex);
    std::erase_if(listeners.Entries, [id](auto& e) { return e.first == id; });
}

}  // namespace engine::Log
