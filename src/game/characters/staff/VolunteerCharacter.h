#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/characters/framework/BaseCharacter.h"
#include "game/characters/staff/VolunteerCharacterAI.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/characters/staff/VolunteerCharacterViewOrigin.h"

namespace Tessarn {

class Card;
class InteractableObject;
class ServiceBuilding;

/// A volunteer at work in the loaded location: it stands at a volunteer place of its building,
/// cleans the building's dirty places at its card's speed and walks at its card's pace.
class VolunteerCharacter : public BaseCharacter<VolunteerCharacterViewOrigin> {
public:
    VolunteerCharacter(std::int32_t id, glm::vec3 startPos);
    ~VolunteerCharacter() override;

    CharacterType Type() const override { return CharacterType::Volunteer; }
    void Update(float deltaTime, float totalTime) override;
    void Destroy() override;

    /// Gives the volunteer its card: its walking speed and its ready-for-upgrade mark follow it.
    void SetCard(const engine::Shared<Card>& card);
    const engine::Shared<Card>& GetCard() const { return _card; }
    /// Takes its work place and stands there at once, without walking.
    void TryTeleportToWork();
    void BindView(engine::Component* view) override { BindViewOfKind(view, CurrentView); }

    VolunteerCharacterAI& AI() { return *_ai; }
    const VolunteerCharacterAI& AI() const { return *_ai; }

    EventVariable<engine::Ref<ServiceBuilding>> JobBuilding;
    /// The scene view bound when it was spawned.
    engine::Ref<VolunteerCharacterView> CurrentView;
    std::int32_t WorkPlaceIndex = 0;

protected:
    std::unique_ptr<VolunteerCharacterViewOrigin> CreateViewOrigin() override {
        return std::make_unique<VolunteerCharacterViewOrigin>();
    }

private:
    void OnInteractedObjectChanged(InteractableObject* place);
    void OnCanUpgrade(bool canUpgrade);
    void StopFollowingCard();

    std::unique_ptr<VolunteerCharacterAI> _ai;
    engine::Shared<Card> _card;
};

}  // namespace Tessarn
