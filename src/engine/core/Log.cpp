/*
 * Sends lines to spdlog's default logger and passes them on to listeners through a sink attached
 * to it. The sink is added on the first call of Write, AddListener or RemoveListener, so lines
 * logged straight to spdlog before that reach no listener.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace engine::Log {
namespace {
using Listener = std::function<void(LogLevel, std::string_view)>;

/// Every line of the default logger (the platform's too) reaches the listeners.
class ListenerSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    int Add(Listener listener) {
        std::lock_guard lock(_listenersMutex);
        int id = _nextId++;
        _listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void Remove(int id) {
        std::lock_guard lock(_listenersMutex);
        std::erase_if(_listeners, [id](auto& e) { return e.first == id; });
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                         : msg.level == spdlog::level::warn ? LogLevel::Warning
                                                            : LogLevel::Info;
        // Listeners run from a copy, after _listenersMutex is released, so one may add or remove
        // listeners without a deadlock. A listener removed meanwhile can still get this line.
        // base_sink holds its own mutex throughout, so a listener must not log through this
        // logger.
        std::vector<Listener> snapshot;
        {
            std::lock_guard lock(_listenersMutex);
            for (auto& [id, f] : _listeners) snapshot.push_back(f);
        }
        std::string_view text(msg.payload.data(), msg.payload.size());
        for (auto& f : snapshot) f(level, text);
    }
    void flush_() override {}

private:
    std::mutex _listenersMutex;
    int _nextId = 1;
    std::vector<std::pair<int, Listener>> _listeners;
};

ListenerSink& Sink() {
    static auto sink = [] {
        auto s = std::make_shared<ListenerSink>();
        spdlog::default_logger()->sinks().push_back(s);
        return s;
    }();
    return *sink;
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
    Sink();
    // The message is passed as an argument, so braces in it are not read as a format.
    switch (level) {
        case LogLevel::Info: spdlog::info("{}", message); break;
        case LogLevel::Warning: spdlog::warn("{}", message); break;
        case LogLevel::Error: spdlog::error("{}", message); break;
    }
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) { return Sink().Add(std::move(listener)); }

void RemoveListener(int id) { Sink().Remove(id); }

}  // namespace engine::Log
