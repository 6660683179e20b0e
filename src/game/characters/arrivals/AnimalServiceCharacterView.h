#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

#include "engine/core/Ref.h"
#include "game/characters/arrivals/AnimalServiceCharacter.h"
#include "game/characters/framework/CharacterAnimatorControllers.h"
#include "game/characters/views/GenericCharacterView.h"
#include "game/presentation/input/IClickableView.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace Tessarn {

class TransportView;

/// The worker's animation: the shared walk and place poses, "IsDriving" while he sits in a
/// vehicle and "IsGreetingPlayer" while he waves.
class AnimalServiceCharacterAnimatorController
    : public DefaultCharacterAnimatorController<AnimalServiceCharacterViewOrigin> {
    using Base = DefaultCharacterAnimatorController<AnimalServiceCharacterViewOrigin>;

public:
    using Base::Base;
    void SetOrigin(CharacterViewOrigin* origin) override;
    void Unsubscribe() override;

private:
    void OnTransport(const engine::Ref<TransportView>& transport) { SetBool("IsDriving", static_cast<bool>(transport)); }
    void OnGreeting(bool greeting) { SetBool("IsGreetingPlayer", greeting); }
};

/// The worker's scene object: he sits in his truck's seat while he rides, shows the arrived-pet
/// sparkle while he stands, and now and then turns to the player and waves.
class AnimalServiceCharacterView : public GenericCharacterView<AnimalServiceCharacterViewOrigin> {
    ENGINE_CLASS(AnimalServiceCharacterView, GenericCharacterView<AnimalServiceCharacterViewOrigin>)
    using Base = GenericCharacterView<AnimalServiceCharacterViewOrigin>;

public:
    /// Seconds standing before he greets, and seconds the greeting lasts.
    static constexpr float kGreetingPause = 10.0f;
    static constexpr float kGreetingLength = 10.0f;

    static void Describe(engine::ClassBuilder<AnimalServiceCharacterView>& c);

    void SetOrigin(CharacterViewOrigin* origin) override;
    void UnsubscribeFromOrigin() override;
    bool IsSeated() const { return _occupiedTransportSeat != nullptr; }

    engine::Ref<engine::ParticleEmitter> _petArrivedVfx;

protected:
    std::unique_ptr<BaseCharacterAnimatorController> CreateAnimatorController() override;
    void Update(float deltaTime) override;

private:
    void OnTransport(const engine::Ref<TransportView>& transport);
    void OnMoving(bool moving);
    void StartGreeting();
    void StopGreeting();
    void StepGreeting(float deltaTime);
    void ShowArrivedVfx(bool on);

    engine::Ref<TransportView> _seatedIn;
    engine::Transform* _occupiedTransportSeat = nullptr;
    bool _greeting = false;
    bool _turnedToPlayer = false;
    float _greetingClock = 0;
    glm::vec3 _cachedRotation{0.0f};
};

/// Makes the worker's view a tap target: a tap asks to see his offer.
class NewPetOfferOnClick : public engine::Component, public IClickableView {
    ENGINE_CLASS(NewPetOfferOnClick, engine::Component)
public:
    static void Describe(engine::ClassBuilder<NewPetOfferOnClick>&) {}
    void ProcessClick() override;
};

}  // namespace Tessarn
