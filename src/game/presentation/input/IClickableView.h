#pragma once

namespace Tessarn {

/// A scene object of the location that does something when tapped (a chest, a worker's offer, a
/// building's hitbox). Implemented by scene components beside engine::Component.
class IClickableView {
public:
    virtual ~IClickableView() = default;
    virtual void ProcessClick() = 0;
};

}  // namespace Tessarn
