#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/framework/BaseCharacter.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/pets/PetCharacterViewOrigin.h"
#include "game/characters/pets/PetEconomy.h"
#include "game/characters/pets/PetInteraction.h"

namespace Tessarn {

struct PetModel;

/// A pet living in the loaded location: it decides every game minute, walks to the places inside
/// buildings and uses them. It writes its position and level into its saved record.
class PetCharacter : public BaseCharacter<PetCharacterViewOrigin> {
public:
    PetCharacter(std::int32_t id, glm::vec3 startPos);
    ~PetCharacter() override;

    CharacterType Type() const override { return CharacterType::Pet; }
    bool IsMoving() const override;
    void Update(float deltaTime, float totalTime) override;
    void UpdateViewOrigin() override;
    void Destroy() override;

    /// Stores the record and the level ladder of its preset, and picks the current level's tasks.
    void SetModelAndEconomy(engine::Shared<PetModel> model, std::vector<PetTaskEconomy> levels);
    void GetNewTaskEconomy();
    PetCharacterState State() const { return _ai->PetState(); }
    void BindView(engine::Component* view) override;
    bool TryInteraction(InteractableObjectActionType actionType, PetInteraction::ResultCallback callback);
    void GoToPos(glm::vec3 position, std::function<void(bool)> callback);
    /// Stops walking; the pending walk hears that it failed.
    void StopMovement();
    void ToggleDecisionAI(bool active) { IsDecisionAiActive = active; }
    void TriggerAngry();
    /// One level up after a paid upgrade: fresh tasks at 0 and a new adoption income.
    void UpgradePet();
    /// The pet has found its home: its adoption income is drawn and it is no longer waiting for one.
    void SetAdopted();

    PetCharacterAI& AI() { return *_ai; }
    const PetCharacterAI& AI() const { return *_ai; }
    engine::Multicast<>& OnNextCheckin() { return _ai->CheckIn().OnNextCheckin; }
    engine::Multicast<>& OnCheckout() { return _ai->CheckOut().OnNextCheckout; }

    engine::Shared<PetModel> Model;
    /// The task targets and upgrade price of the current level; none without economy.
    std::optional<PetTaskEconomy> TaskEconomy;
    bool IsCheckedIn = false;
    /// The adopter it follows after adoption.
    EventVariable<engine::Ref<ICharacter>> Adopter;
    bool IsDecisionAiActive = true;
    /// The scene view bound when it was spawned.
    engine::Ref<PetCharacterView> CurrentView;

protected:
    std::unique_ptr<PetCharacterViewOrigin> CreateViewOrigin() override {
        return std::make_unique<PetCharacterViewOrigin>();
    }

private:
    void OnInteractTargetChanged(InteractableObject* target);
    void ReleaseView();

    std::unique_ptr<PetCharacterAI> _ai;
    std::vector<PetTaskEconomy> _levels;
};

}  // namespace Tessarn
