#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

#include "engine/core/Lifetime.h"
#include "engine/core/Multicast.h"
#include "game/characters/framework/CharacterType.h"
#include "game/world/useplaces/IOccupier.h"

namespace engine {
class Component;
}

namespace Tessarn {

class CharacterInteractionProgress;

/// What every person and animal on the map is to the rest of the game. Its lifetime ends at
/// `Destroy`, so handlers bound to it stop being called from then on, although the registry keeps
/// the object until its next frame step.
class ICharacter : public engine::Lifetime, public IOccupier {
public:
    ~ICharacter() override = default;

    virtual CharacterType Type() const = 0;
    /// Unique within one run of the program.
    virtual std::int32_t Id() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual bool IsMoving() const = 0;
    /// One frame step, in seconds of scaled time.
    virtual void Update(float deltaTime, float totalTime) = 0;
    virtual CharacterInteractionProgress& InteractionProgress() = 0;
    /// Raised once, on the first `Destroy`.
    virtual engine::Multicast<>& OnNextDestroy() = 0;
    /// Marks the character gone; a second call does nothing.
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;
    /// Binds the scene view it was spawned with, once, right after it is made. A view of another
    /// kind, or none, leaves it without one; a kind with no view of its own ignores it.
    virtual void BindView(engine::Component* view) { (void)view; }
    virtual float IncomeBonus() const = 0;
    virtual void SetIncomeBonus(float bonus) = 0;
};

}  // namespace Tessarn
