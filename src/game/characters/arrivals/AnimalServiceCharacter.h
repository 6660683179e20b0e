#pragma once
#include <glm/vec3.hpp>

#include <functional>
#include <memory>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/characters/framework/BaseCharacter.h"
#include "game/characters/framework/CharacterAIModule.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/characters/vehicles/Transport.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class AnimalServiceCharacter;
class AnimalServiceCharacterView;
class TransportView;

/// What the worker's scene view follows beyond every character's state: the vehicle he sits in
/// and whether he is turned to greet the player.
class AnimalServiceCharacterViewOrigin : public CharacterViewOrigin {
public:
    EventVariable<engine::Ref<TransportView>> CurrentTransport;
    EventVariable<bool> IsGreetingPlayer{false};
};

/// The worker's decisions: he goes where he is sent, on foot or in his truck, and leaves the
/// location when his offer ends.
class AnimalServiceCharacterAI : public CharacterAIModule<AnimalServiceCharacter> {
public:
    using Callback = std::function<void(bool)>;
    using CharacterAIModule::CharacterAIModule;

    /// Raised when the offer ends, before he leaves.
    engine::Multicast<> OnStopOffering;

    void Update(float deltaTime, float totalTime) override { CharacterAIModule::Update(deltaTime, totalTime); }
    /// Drives there while he sits in a vehicle, walks there otherwise; `callback` gets the result.
    void GoTo(glm::vec3 position, Callback callback);
    void StopOffering();
    /// Back to the truck and out by the truck's exit, or on foot when he has no truck. A failed
    /// walk or drive leaves him where he is.
    void LeaveLocation();
};

/// The animal-service worker who brings a new pet in his truck and waits with it by the shelter.
class AnimalServiceCharacter : public BaseCharacter<AnimalServiceCharacterViewOrigin> {
public:
    using Callback = std::function<void(bool)>;

    AnimalServiceCharacter(std::int32_t id, glm::vec3 startPos);
    ~AnimalServiceCharacter() override;

    CharacterType Type() const override { return CharacterType::AnimalService; }
    bool IsMoving() const override;
    void Update(float deltaTime, float totalTime) override;
    void UpdateViewOrigin() override;
    void Destroy() override;
    void BindView(engine::Component* view) override;

    AnimalServiceCharacterAI& AI() { return *_ai; }
    engine::Ref<AnimalServiceCharacterView> CurrentView;
    /// The vehicle he sits in; none while he walks.
    EventVariable<std::shared_ptr<Transport>> CurrentTransport;
    /// His truck.
    EventVariable<std::shared_ptr<Transport>> OwnedTransport;

    void SetOwnedTransport(const std::shared_ptr<Transport>& transport) { OwnedTransport = transport; }
    /// Sits in the vehicle at once and rides wherever it goes.
    void UseTransportInstantly(const std::shared_ptr<Transport>& transport);
    void ExitTransport();
    /// Walks to the vehicle and boards it on arrival; `callback` gets the walk's result.
    void UseTransport(const std::shared_ptr<Transport>& transport, Callback callback);
    void GoToPos(glm::vec3 position, Callback callback);

protected:
    std::unique_ptr<AnimalServiceCharacterViewOrigin> CreateViewOrigin() override {
        return std::make_unique<AnimalServiceCharacterViewOrigin>();
    }

private:
    void OnTransportMoved(const glm::vec3& position);

    std::unique_ptr<AnimalServiceCharacterAI> _ai;
};

}  // namespace Tessarn
