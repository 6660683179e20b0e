#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterType.h"
#include "game/world/useplaces/IOccupier.h"
#include "game/world/useplaces/InteractableObjectViewOrigin.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

class InteractableObjectQueue;
class InteractableObjectView;
class InteractableObjectParam_RequiredPairInteractable;
class InteractableObjectParam_Synchronize;
struct InteractableObjectEconomy;

/// One spot inside a building where a character performs one action: a bed, a bowl, a toy, a
/// tray, a spot at the parking gate, a bay, a volunteer's work place. Held by whoever uses it
/// (its occupiers, by identity) until the last one frees it; a use may leave it dirty until a
/// cleaner recovers it.
class InteractableObject : public engine::Lifetime {
public:
    using Callback = std::function<void(InteractableObject&)>;

    /// Makes the place of `view` from its kind record, sharing `queue` when the view has a line.
    InteractableObject(std::string id, const InteractableObjectEconomy& kind, std::string originUpgradeId,
                       int requiredOriginUpgradeLevel, InteractableObjectView* view,
                       std::shared_ptr<InteractableObjectQueue> queue);
    ~InteractableObject() override;
    InteractableObject(const InteractableObject&) = delete;
    InteractableObject& operator=(const InteractableObject&) = delete;

    std::string Id;
    std::vector<CharacterType> ActorTypes;
    InteractableObjectActionType ActionType = InteractableObjectActionType::Generic;
    std::string OriginUpgradeId;
    engine::Ref<InteractableObjectView> View;
    std::shared_ptr<InteractableObjectQueue> Queue;
    std::optional<glm::vec3> ExitPosition;
    std::optional<float> CustomInteractionDuration;
    float Weight = 0;
    float DirtyChance = 0;
    Callback OnOccupied, OnFreed, OnRecovered, OnGotDirty;
    bool IsOccupied = false;
    bool IsDirty = false;
    /// A cleaner has taken the place in hand; only the cleaner writes it.
    bool IsInRecovering = false;
    bool IsPurchased = false;
    /// Multiplies the coins a service building pays for a use; nothing changes it.
    float InteractionBonus = 1.0f;
    engine::Shared<InteractableObjectViewOrigin> ViewOrigin;
    int RequiredOriginUpgradeLevel = 0;

    /// Unlocked, and, for a place that needs a partner, the partner is in use.
    bool IsActive() const;
    /// The world position of the view; the origin without one.
    glm::vec3 Position() const;
    bool ListsActor(CharacterType actor) const;
    bool IsHeldBy(const IOccupier* source) const;
    /// The partner view this place needs in use to serve; none without such a parameter.
    InteractableObjectView* RequiredPairView() const;
    /// Gone with its location: every operation does nothing from now on.
    bool IsRetired() const { return _retired; }

    void Occupy(IOccupier* source);
    /// The holder lets go; the last one to do so frees the place. A non-holder changes nothing.
    void Free(IOccupier* source, bool silent = false);
    /// Every holder lets go at once (the building's hours ended).
    void ForceFree();
    void SetActive(bool active);
    void ToggleInteraction(bool active);
    /// Stops following the view-model and retires the place; its location unloads.
    void Unsubscribe();

    /// Turns dirty through its own use and says so.
    void MakeDirty();
    void Recover() { SetDirty(false); }
    void SetDirty(bool isDirty);

private:
    void OnChangeDirty(bool isDirty);
    void FreeingStep(bool silent);
    void WriteView(EventVariable<bool>& variable, bool value);

    std::vector<IOccupier*> _occupiers;
    bool _isActive = false;
    bool _retired = false;
    bool _hasPairParam = false;
    engine::Ref<InteractableObjectParam_RequiredPairInteractable> _pairParam;
    engine::Ref<InteractableObjectParam_Synchronize> _interectableSynchrParam;
};

}  // namespace Tessarn
