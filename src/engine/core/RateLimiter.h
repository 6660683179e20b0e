#pragma once
#include <unordered_map>

namespace engine {

/// Lets one report per key through in each interval, so that a fault repeating every frame is
/// logged once in a while instead of flooding the log. Times are in seconds of any steady clock.
class RateLimiter {
public:
    explicit RateLimiter(double intervalSeconds) : _interval(intervalSeconds) {}

    struct Admission {
        bool Allowed = false;
        /// Reports of this key held back since the last one let through (only when Allowed).
        int HeldBack = 0;
    };
    Admission Admit(const void* key, double now);

private:
    struct Entry {
        double LastAllowed = 0;
        int HeldBack = 0;
    };
    double _interval;
    std::unordered_map<const void*, Entry> _entries;
};

}  // namespace engine
