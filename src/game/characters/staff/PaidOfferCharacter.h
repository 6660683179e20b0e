#pragma once
#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/framework/BaseCharacter.h"
#include "game/characters/framework/CharacterAIModule.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

class CharacterSpecialPointsContainer;
class LocationLoadService;
class PaidOfferCharacter;
class PaidOfferCharacterView;

/// The id of an offer type's point set in the location view: "PaidOffer_" and the type's name.
std::string PaidOfferPointsId(ManagerOfferType type);

/// What a paid-offer character's view follows beside the common state: whether it stands at a
/// stop playing its special animation.
class PaidOfferCharacterViewOrigin : public CharacterViewOrigin {
public:
    EventVariable<bool> CanPlaySpecialAnimation{false};
};

/// The stroll of a paid-offer character: from one of its walkable points to another, four seconds
/// at each stop.
class PaidOfferCharacterAI : public CharacterAIModule<PaidOfferCharacter> {
public:
    static constexpr float kStopSeconds = 4.0f;

    explicit PaidOfferCharacterAI(PaidOfferCharacter& character);

    void Start() override;
    /// Walks to a random walkable point elsewhere; stays when there is none.
    void PickNextPoint();
    void GoTo(glm::vec3 position, std::function<void(bool)> callback);

private:
    engine::Ref<LocationLoadService> _locationService;
    engine::Ref<CharacterSpecialPointsContainer> _pointsContainer;
};

/// The figure of an owned paid manager offer: decoration that strolls the location. It takes no
/// places, earns nothing and cannot be tapped.
class PaidOfferCharacter : public BaseCharacter<PaidOfferCharacterViewOrigin> {
public:
    /// The offer type is the one spawn argument; without it the character is of the first type.
    PaidOfferCharacter(std::int32_t id, glm::vec3 startPosition, const std::vector<std::any>& args);
    ~PaidOfferCharacter() override;

    CharacterType Type() const override { return CharacterType::PaidOffer; }
    ManagerOfferType OfferType = ManagerOfferType::AdsOff;

    void ToggleSpecialAnim(bool active);
    void Update(float deltaTime, float totalTime) override;
    void Destroy() override;
    void BindView(engine::Component* view) override;
    PaidOfferCharacterView* CurrentView() const { return _view.TryGet(); }
    PaidOfferCharacterAI& AI() { return *_ai; }

protected:
    std::unique_ptr<PaidOfferCharacterViewOrigin> CreateViewOrigin() override {
        return std::make_unique<PaidOfferCharacterViewOrigin>();
    }

private:
    std::unique_ptr<PaidOfferCharacterAI> _ai;
    engine::Ref<PaidOfferCharacterView> _view;
};

}  // namespace Tessarn
