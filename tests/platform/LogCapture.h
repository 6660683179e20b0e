#pragma once
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

/// Collects the error lines logged while it lives, so that a test can check one was written.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        _sink->set_level(spdlog::level::err);
        _sink->set_pattern("%v");
        spdlog::default_logger()->sinks().push_back(_sink);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        std::erase(sinks, _sink);
    }

    std::vector<std::string> Errors() const { return _sink->last_formatted(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
};
