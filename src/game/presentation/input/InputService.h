#pragma once
#include <glm/vec2.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/framework/services/Service.h"
#include "game/presentation/windows/PopupType.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class IClickableView;
class BuildingsSystem;
class PetCharactersSystem;
class VolunteerCharactersSystem;
class WorldPointer;

/// Decides what a tap on the world means: tells a tap from a drag, leaves taps on the interface to
/// it, casts a ray from the game camera, tries the pets and volunteers near the pointer, then the
/// building signs and hitboxes and last the clickable view of the first collider hit.
/// It also holds the input lock: while any blocker is registered, clickable objects are ignored
/// and the camera stands still.
class InputService : public Service {
public:
    /// A release farther than this from its press is a drag, which the camera handles.
    static constexpr float kTapMaxPixels = 15.0f;
    /// Quiet time of the miss-click sound after a lock ends.
    static constexpr float kMissClickQuietSeconds = 0.1f;
    /// A character is under the pointer when this close to it on the screen.
    static constexpr float kCharacterPickPixels = 75.0f;
    /// Heights above a character's feet that are measured against the pointer.
    static constexpr float kPetPickHeight = 0.375f;
    static constexpr float kVolunteerPickHeight = 0.75f;

    /// A character near the tap: where it shows on the screen and whether it is to be preferred
    /// (a pet ready for adoption, a volunteer ready for an upgrade).
    struct CharacterCandidate {
        glm::vec2 ScreenPoint{0.0f};
        bool Preferred = false;
    };
    struct CharacterPick {
        bool IsPet = false;
        std::size_t Index = 0;
    };
    /// The character a tap at `pointer` picks: the first preferred pet, the first preferred
    /// volunteer, the first pet, the first volunteer, among those within the pick radius; nearness
    /// counts for nothing beyond it.
    static std::optional<CharacterPick> PickCharacter(std::span<const CharacterCandidate> pets,
                                                      std::span<const CharacterCandidate> volunteers,
                                                      glm::vec2 pointer);

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    bool IsInputLocked() const { return !_inputBlockers.empty(); }
    /// Blockers are compared by identity and not counted: one object is one blocker however often
    /// it locked.
    void LockInput(const void* blocker);
    void UnlockInput(const void* blocker);
    bool IsLockedBy(const void* blocker) const { return _inputBlockers.contains(blocker); }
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
    bool TryPickCharacter(glm::vec2 screenPoint);
    /// Taps the animal-service worker who offers a pet when the tap is by it; `onlyAllowed` asks for
    /// the lesson's leave while world input is locked.
    bool TryPickOfferingWorker(glm::vec2 screenPoint, bool onlyAllowed);
    /// `tapPosition` is the world point the ray hit.
    bool TryBuildingHitboxes(engine::GameObject& hitObject, const glm::vec3& tapPosition);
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
    BuildingsSystem* _buildings = nullptr;
    std::vector<const IClickableView*> _allowedClickableViews;
};

}  // namespace Tessarn
