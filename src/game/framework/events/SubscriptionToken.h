#pragma once
#include <cstddef>
#include <cstdint>

namespace Tessarn {

/// The handle of one subscription: a process-wide counter (never reused) and the event class it
/// was made under. A default token belongs to no subscription.
struct SubscriptionToken {
    std::uint64_t Token = 0;
    std::size_t EventItemType = 0;

    bool IsValid() const { return Token != 0; }
    bool operator==(const SubscriptionToken&) const = default;
};

}  // namespace Tessarn
