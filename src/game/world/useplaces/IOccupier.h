#pragma once

namespace Tessarn {

/// Anything that holds a use-place or a waiting place. Places compare occupiers by identity, so a
/// character is the same occupier for as long as it lives.
class IOccupier {
public:
    virtual ~IOccupier() = default;
};

}  // namespace Tessarn
