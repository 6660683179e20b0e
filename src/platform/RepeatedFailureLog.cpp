/*
 * Turns a stream of failures and successes into few log lines, by remembering whether a failure
 * run is open, when it last logged and how many failures it held back.
 */
#include "platform/RepeatedFailureLog.h"

#include <spdlog/spdlog.h>

namespace platform {

RepeatedFailureLog::RepeatedFailureLog(std::string subject, spdlog::level::level_enum level, double intervalSeconds)
    : _subject(std::move(subject)), _level(level), _intervalSeconds(intervalSeconds) {}

// With an interval of 60, failures at 0, 10, 30 and 61 seconds log at 0 and at 61. The second line
// says 3 more times, counting its own failure, and gives only the latest reason.
bool RepeatedFailureLog::Failed(std::string_view reason, double nowSeconds) {
    ++_total;
    if (!_failing) {
        _failing = true;
        _lastLogged = nowSeconds;
        _unlogged = 0;
        spdlog::log(_level, "{}: {}", _subject, reason);
        return true;
    }
    ++_unlogged;
    if (nowSeconds - _lastLogged < _intervalSeconds) return false;
    spdlog::log(_level, "{}: {} (failed {} more times since the last report)", _subject, reason, _unlogged);
    _lastLogged = nowSeconds;
    _unlogged = 0;
    return true;
}

void RepeatedFailureLog::Succeeded() {
    if (!_failing) return;
    // _total covers the whole run, logged or not, and restarts at zero for the next one.
    spdlog::info("{}: works again after {} failures", _subject, _total);
    _failing = false;
    _unlogged = 0;
    _total = 0;
}

}  // namespace platform
