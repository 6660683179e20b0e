#pragma once

namespace Tessarn {

/// Anything that can hold a use-place or a waiting place: every character. Occupiers are
/// compared by identity.
class IOccupier {
public:
    virtual ~IOccupier() = default;
};

}  // namespace Tessarn
