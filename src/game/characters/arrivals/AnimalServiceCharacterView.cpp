/*
 * Turns the worker's view origin into what the player sees: his place in a seat, the sparkle, and
 * the greeting turn and wave. Changes of vehicle and of movement arrive through listeners, which
 * take or free the seat and arm or cancel the greeting; Update then either pins him to the seat or
 * lets the base move him and advances the greeting clock. The view writes IsGreetingPlayer back
 * into the origin, and the animator controller picks it up from there. Views are pooled, so what
 * SetOrigin hooks up must be undone in UnsubscribeFromOrigin.
 */
#include "game/characters/arrivals/AnimalServiceCharacterView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/characters/arrivals/ArrivalEvents.h"
#include "game/characters/vehicles/TransportView.h"
#include "game/framework/events/ViewEventBus.h"

namespace Tessarn {

namespace {
using TransportListener = EventVariable<engine::Ref<TransportView>>::Listener;
using FlagListener = EventVariable<bool>::Listener;
}  // namespace

void AnimalServiceCharacterAnimatorController::SetOrigin(CharacterViewOrigin* origin) {
    Base::SetOrigin(origin);
    if (!_viewOrigin) return;
    _viewOrigin->CurrentTransport.AddListener(TransportListener::Of<&AnimalServiceCharacterAnimatorController::OnTransport>(this), true);
    _viewOrigin->IsGreetingPlayer.AddListener(FlagListener::Of<&AnimalServiceCharacterAnimatorController::OnGreeting>(this), true);
}

void AnimalServiceCharacterAnimatorController::Unsubscribe() {
    if (_viewOrigin) {
        _viewOrigin->CurrentTransport.RemoveListener(TransportListener::Of<&AnimalServiceCharacterAnimatorController::OnTransport>(this));
        _viewOrigin->IsGreetingPlayer.RemoveListener(FlagListener::Of<&AnimalServiceCharacterAnimatorController::OnGreeting>(this));
    }
    // A pooled worker goes back standing, not driving or waving.
    SetBool("IsDriving", false);
    SetBool("IsGreetingPlayer", false);
    Base::Unsubscribe();
}

void AnimalServiceCharacterView::Describe(engine::ClassBuilder<AnimalServiceCharacterView>& c) {
    c.Field<&AnimalServiceCharacterView::_petArrivedVfx>("_petArrivedVfx");
}

std::unique_ptr<BaseCharacterAnimatorController> AnimalServiceCharacterView::CreateAnimatorController() {
    return std::make_unique<AnimalServiceCharacterAnimatorController>(CharacterAnimator(), &GetTransform());
}

void AnimalServiceCharacterView::SetOrigin(CharacterViewOrigin* origin) {
    Base::SetOrigin(origin);
    auto* own = Origin();
    if (!own) return;
    // Hooked up before IsMoving, because OnMoving reads _seatedIn, which OnTransport sets.
    own->CurrentTransport.AddListener(TransportListener::Of<&AnimalServiceCharacterView::OnTransport>(this), true);
    own->IsMoving.AddListener(FlagListener::Of<&AnimalServiceCharacterView::OnMoving>(this), true);
}

void AnimalServiceCharacterView::UnsubscribeFromOrigin() {
    if (auto* own = Origin()) {
        own->CurrentTransport.RemoveListener(TransportListener::Of<&AnimalServiceCharacterView::OnTransport>(this));
        own->IsMoving.RemoveListener(FlagListener::Of<&AnimalServiceCharacterView::OnMoving>(this));
    }
    // Still needs the origin to write the flag back, so it runs before the base call below.
    StopGreeting();
    if (auto* seat = _seatedIn.TryGet()) seat->FreeSeatPlace(this);
    _seatedIn.Reset();
    _occupiedTransportSeat = nullptr;
    ShowArrivedVfx(false);
    Base::UnsubscribeFromOrigin();
}

void AnimalServiceCharacterView::OnTransport(const engine::Ref<TransportView>& transport) {
    if (auto* vehicle = transport.TryGet()) {
        StopGreeting();
        if (_seatedIn.TryGet() != vehicle) {
            if (auto* previous = _seatedIn.TryGet()) previous->FreeSeatPlace(this);
            _occupiedTransportSeat = vehicle->TryOccupySeatPlace(this);
            _seatedIn = transport;
        }
        return;
    }
    // The vehicle's view may be gone and _seatedIn empty by now; the seat pointer still tells that
    // he rode. A worker who was never seated starts no greeting here.
    const bool wasSeated = static_cast<bool>(_seatedIn) || _occupiedTransportSeat;
    if (auto* previous = _seatedIn.TryGet()) previous->FreeSeatPlace(this);
    _seatedIn.Reset();
    _occupiedTransportSeat = nullptr;
    if (wasSeated) StartGreeting();
}

void AnimalServiceCharacterView::OnMoving(bool moving) {
    const bool onFoot = !_seatedIn;
    if (!moving && onFoot) {
        ShowArrivedVfx(true);
        return;
    }
    ShowArrivedVfx(false);
    // Walking or riding ends a greeting; it starts over once he stands again.
    if (_turnedToPlayer || _greetingClock > 0) {
        StopGreeting();
        // Armed again with the clock at zero; in a vehicle that waits until OnTransport sees him
        // step out.
        if (onFoot) StartGreeting();
    }
}

void AnimalServiceCharacterView::ShowArrivedVfx(bool on) {
    auto* vfx = _petArrivedVfx.TryGet();
    if (!vfx) return;
    vfx->Owner().SetActive(on);
    if (on) vfx->Play();
}

void AnimalServiceCharacterView::StartGreeting() {
    _greeting = true;
    _turnedToPlayer = false;
    _greetingClock = 0;
}

void AnimalServiceCharacterView::StopGreeting() {
    // Only a turned worker has a heading worth restoring; otherwise _cachedRotation is old or
    // still zero.
    if (_turnedToPlayer) _targetRotation = glm::quat(glm::radians(_cachedRotation));
    _greeting = false;
    _turnedToPlayer = false;
    _greetingClock = 0;
    if (auto* own = Origin()) own->IsGreetingPlayer = false;
}

// Alternates pause and wave: with both constants at 10 and frames of 0.5 seconds, the 20th step
// turns him to the player, the 40th turns him back, and the count starts again. The clock restarts
// from zero at each change, so a frame's surplus is dropped.
void AnimalServiceCharacterView::StepGreeting(float deltaTime) {
    auto* own = Origin();
    if (!_greeting || !own) return;
    // The pause counts only while he stands still.
    if (!_turnedToPlayer && own->IsMoving.Value()) {
        _greetingClock = 0;
        return;
    }
    _greetingClock += deltaTime;
    if (!_turnedToPlayer && _greetingClock >= kGreetingPause) {
        _greetingClock = 0;
        _turnedToPlayer = true;
        _cachedRotation = glm::degrees(glm::eulerAngles(GetTransform().Rotation()));
        // A fixed 45 degrees about y, whatever his heading was.
        _targetRotation = glm::quat(glm::radians(glm::vec3(0, 45, 0)));
        own->IsGreetingPlayer = true;
    } else if (_turnedToPlayer && _greetingClock >= kGreetingLength) {
        _greetingClock = 0;
        _turnedToPlayer = false;
        _targetRotation = glm::quat(glm::radians(_cachedRotation));
        own->IsGreetingPlayer = false;
    }
}

void AnimalServiceCharacterView::Update(float deltaTime) {
    auto* own = Origin();
    if (!own) return;
    // The seat is a raw pointer obtained from the vehicle's view, so it is used only while
    // _seatedIn still finds that view.
    if (_occupiedTransportSeat && _seatedIn) {
        _frameTime = deltaTime;
        GetTransform().SetPosition(_occupiedTransportSeat->Position());
        GetTransform().SetRotation(_occupiedTransportSeat->Rotation());
        // Kept current during the ride, so the base update does not find the boarding point here
        // once he is on foot.
        _prevPosition = own->Position.Value();
        _isMoving = false;
        return;
    }
    Base::Update(deltaTime);
    StepGreeting(deltaTime);
}

// Published on each tap, whether or not a worker offers at that moment.
void NewPetOfferOnClick::ProcessClick() { ViewEventBus::Publish(EventRequestShowNewPetOffer{}); }

}  // namespace Tessarn
