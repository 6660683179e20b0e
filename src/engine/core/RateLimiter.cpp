#include "engine/core/RateLimiter.h"

namespace engine {

RateLimiter::Admission RateLimiter::Admit(const void* key, double now) {
    auto [it, first] = _entries.try_emplace(key);
    Entry& entry = it->second;
    // A clock that went back counts as a new interval rather than holding reports back for good.
    if (!first && now >= entry.LastAllowed && now - entry.LastAllowed < _interval) {
        ++entry.HeldBack;
        return {};
    }
    Admission admission{true, entry.HeldBack};
    entry = {now, 0};
    return admission;
}

}  // namespace engine
