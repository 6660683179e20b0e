#pragma once
#include <glm/vec2.hpp>

#include <unordered_set>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/framework/services/Service.h"
#include "game/presentation/windows/PopupType.h"

namespace Tessarn {

class IClickableView;
class PetCharactersSystem;
class VolunteerCharactersSystem;
class WorldPointer;

/// Decides what a tap on the world means: tells a tap from a drag, leaves taps on the interface to
/// it, casts a ray from the game camera and hands the first collider hit to its clickable view.
/// It also holds the input lock: while any blocker is registered, clickable objects are ignored
/// and the camera stands still.
class InputService : public Service {
public:
    /// A release farther than this from its press is a drag, which the camera handles.
    static constexpr float kTapMaxPixels = 15.0f;
    /// Quiet time of the miss-click sound after a lock ends.
    static constexpr float kMissClickQuietSeconds = 0.1f;

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    bool IsInputLocked() const { return !_inputBlockers.empty(); }
    /// Blockers are compared by identity and not counted: one object is one blocker however often
    /// it locked.
    void LockInput(const void* blocker);
    void UnlockInput(const void* blocker);
    /// The view keeps receiving taps while input is locked (the tutorial's permitted target).
    void UnlockInputFor(IClickableView& view);
    void LockInputFor(IClickableView& view);

    /// The first collider under the pointer, unless the pointer is over the interface.
    bool TryPointerCast(engine::RaycastHit& hit) const;

protected:
    /// The sound of a tap that hit nothing.
    virtual void PlayMissClick();

private:
    bool TryPointerCastAt(glm::vec2 screenPoint, engine::RaycastHit& hit) const;
    void ProcessHit(const engine::RaycastHit& hit, glm::vec2 screenPoint);
    bool IsLockingWindowShowing() const;
    bool IsAllowedWhileLocked(const IClickableView& view) const;

    WorldPointer* _pointer = nullptr;
    glm::vec2 _mouseDownPos{0.0f};
    std::unordered_set<const void*> _inputBlockers;
    float _inputAudioBlockTimeLeft = 0.0f;
    /// Window types during which world taps are ignored altogether (the piggy bank, prestige).
    std::vector<PopupSystem::PopupType> _lockPopupTypes;
    PetCharactersSystem* _pets = nullptr;
    VolunteerCharactersSystem* _volunteers = nullptr;
    std::vector<const IClickableView*> _allowedClickableViews;
};

}  // namespace Tessarn
