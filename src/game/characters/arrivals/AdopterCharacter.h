#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/characters/arrivals/AdopterCharacterAI.h"
#include "game/characters/arrivals/AdopterCharacterViewOrigin.h"
#include "game/characters/arrivals/AdopterModel.h"
#include "game/characters/framework/BaseCharacter.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class AdopterCharacterView;
class PetCharacter;

/// A person who came to take a pet home. It stands at the adopter point until a pet is handed to
/// it, then leaves with the pet following.
class AdopterCharacter : public BaseCharacter<AdopterCharacterViewOrigin> {
public:
    AdopterCharacter(std::int32_t id, glm::vec3 startPos);
    ~AdopterCharacter() override;

    CharacterType Type() const override { return CharacterType::Adopter; }
    void Update(float deltaTime, float totalTime) override;
    void Destroy() override;

    AdopterCharacterAI& AI() { return *_ai; }
    /// Binds the scene view it was made with; a view of another kind leaves it without one.
    void BindView(engine::Component* view) override;

    /// None until the pet is handed over; setting it sends the adopter out.
    EventVariable<engine::Ref<PetCharacter>> AdoptedPet;
    engine::Ref<AdopterCharacterView> CurrentView;
    AdopterModel Model;

protected:
    std::unique_ptr<AdopterCharacterViewOrigin> CreateViewOrigin() override {
        return std::make_unique<AdopterCharacterViewOrigin>();
    }

private:
    void OnInteractedObjectChanged(const engine::Ref<InteractableObject>& object);

    std::unique_ptr<AdopterCharacterAI> _ai;
};

}  // namespace Tessarn
