#pragma once
#include <spdlog/common.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Keeps a failure that repeats from filling the log: the first failure is logged at once, the
/// ones that follow at most once per interval with how many there were, and the first success
/// after them gets a line of its own. Not thread-safe; the owner serialises the calls.
class RepeatedFailureLog {
public:
    static constexpr double kDefaultIntervalSeconds = 60;

    /// `subject` begins every line ("data folder /x", "[NetworkTime]").
    explicit RepeatedFailureLog(std::string subject, spdlog::level::level_enum level = spdlog::level::err,
                                double intervalSeconds = kDefaultIntervalSeconds);

    /// One failure at `nowSeconds` (any clock that does not go back). True when it was logged.
    bool Failed(std::string_view reason, double nowSeconds);
    /// The thing works again; logs a line when it had been failing.
    void Succeeded();

    bool IsFailing() const { return _failing; }

private:
    std::string _subject;
    spdlog::level::level_enum _level;
    double _intervalSeconds;
    bool _failing = false;
    double _lastLogged = 0;
    std::int64_t _unlogged = 0;
    std::int64_t _total = 0;
};

}  // namespace platform
