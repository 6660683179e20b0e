/*
 * Carries one worker through walking, riding and leaving. Riding is a subscription: boarding hangs
 * a listener on the vehicle's position that moves him along, and stepping out takes it off, so
 * UseTransportInstantly and ExitTransport must stay a pair. Movement orders pass through the AI,
 * which hands them to the vehicle he sits in or else to his own legs. Ending the offer runs from
 * StopOffering through boarding his truck to his Destroy at the exit, and the callbacks on that
 * way check that he still exists.
 */
#include "game/characters/arrivals/AnimalServiceCharacter.h"

#include "engine/core/Log.h"
#include "game/characters/arrivals/AnimalServiceCharacterView.h"
#include "game/characters/vehicles/TransportView.h"
#include "game/framework/services/Get.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

AnimalServiceCharacter::AnimalServiceCharacter(std::int32_t id, glm::vec3 startPos) : BaseCharacter(id, startPos) {
    InitViewOrigin();
    _ai = std::make_unique<AnimalServiceCharacterAI>(*this);
    _ai->Start();
}

AnimalServiceCharacter::~AnimalServiceCharacter() {
    // The truck is shared and can outlive him, and its position must not keep a listener bound to
    // a freed worker.
    ExitTransport();
    // A worker freed without his destroy (the game shutting down) must not leave his view bound.
    if (auto* view = CurrentView.TryGet(); view && view->Origin() == &ViewOrigin()) view->UnsubscribeFromOrigin();
}

// A rider has no walk of his own, as he is only teleported along, so the vehicle's movement counts
// as his.
bool AnimalServiceCharacter::IsMoving() const {
    const auto& transport = CurrentTransport.Value();
    return BaseCharacter::IsMoving() || (transport && transport->IsMoving());
}

void AnimalServiceCharacter::Update(float deltaTime, float totalTime) {
    BaseCharacter::Update(deltaTime, totalTime);
    _ai->Update(deltaTime, totalTime);
}

void AnimalServiceCharacter::UpdateViewOrigin() {
    BaseCharacter::UpdateViewOrigin();
    const auto& transport = CurrentTransport.Value();
    // A destroyed vehicle counts as none here even while CurrentTransport still holds it.
    TransportView* view = transport && !transport->IsDestroyed() ? transport->View() : nullptr;
    ViewOrigin().CurrentTransport = engine::Ref<TransportView>(view);
}

void AnimalServiceCharacter::BindView(engine::Component* view) { BindViewOfKind(view, CurrentView); }

void AnimalServiceCharacter::Destroy() {
    if (IsDestroyed()) return;
    // Comes before the base teardown, because ExitTransport clears the view origin's vehicle only
    // while he is not yet destroyed.
    ExitTransport();
    BaseCharacter::Destroy();
    _ai->Destroy();
}

void AnimalServiceCharacter::UseTransportInstantly(const std::shared_ptr<Transport>& transport) {
    // Stepping out first keeps him to one vehicle's listener at a time; with a null transport he
    // simply ends up on foot.
    ExitTransport();
    if (!transport) return;
    CurrentTransport = transport;
    transport->Movement().CurrentPosition().AddListener(
        EventVariable<glm::vec3>::Listener::Of<&AnimalServiceCharacter::OnTransportMoved>(this), true);
}

void AnimalServiceCharacter::ExitTransport() {
    const std::shared_ptr<Transport> transport = CurrentTransport.Value();
    if (!transport) return;
    transport->Movement().CurrentPosition().RemoveListener(
        EventVariable<glm::vec3>::Listener::Of<&AnimalServiceCharacter::OnTransportMoved>(this));
    CurrentTransport = nullptr;
    // The view leaves the seat with him at once rather than at the next frame's copy.
    if (!IsDestroyed()) ViewOrigin().CurrentTransport = engine::Ref<TransportView>();
}

void AnimalServiceCharacter::OnTransportMoved(const glm::vec3& position) { Movement().TeleportWithoutInvoke(position); }

void AnimalServiceCharacter::UseTransport(const std::shared_ptr<Transport>& transport, Callback callback) {
    // He must be on foot before the order below, since GoTo would otherwise send the vehicle he
    // sits in.
    ExitTransport();
    if (!transport) {
        if (callback) callback(false);
        return;
    }
    std::weak_ptr<void> life = LifeToken();
    // Held weakly, so a walk still under way does not keep the vehicle alive.
    std::weak_ptr<Transport> weak = transport;
    _ai->GoTo(transport->Position(), [this, life, weak, callback = std::move(callback)](bool success) {
        if (life.expired()) return;
        std::shared_ptr<Transport> vehicle = weak.lock();
        // Reaching the spot is not enough: if the vehicle was destroyed during the walk, success
        // is true but the callback gets false.
        const bool boarded = success && vehicle && !vehicle->IsDestroyed();
        if (boarded) UseTransportInstantly(vehicle);
        if (callback) callback(boarded);
    });
}

void AnimalServiceCharacter::GoToPos(glm::vec3 position, Callback callback) { _ai->GoTo(position, std::move(callback)); }

void AnimalServiceCharacterAI::GoTo(glm::vec3 position, Callback callback) {
    const std::shared_ptr<Transport> transport = Character().CurrentTransport.Value();
    if (transport && !transport->IsDestroyed())
        transport->GoTo(position, std::move(callback));
    else
        Character().Movement().GoTo(position, std::move(callback));
}

void AnimalServiceCharacterAI::StopOffering() {
    // Listeners hear this first because LeaveLocation can destroy him before it returns, when the
    // location has no exit point.
    if (OnStopOffering.Count() > 0) OnStopOffering.Invoke();
    LeaveLocation();
}

void AnimalServiceCharacterAI::LeaveLocation() {
    auto* loader = Get::Service<LocationLoadService>();
    LocationView* location = loader ? loader->CurrentLocationView() : nullptr;
    const engine::GameObject* exitPoint = location ? location->AnimalServiceTruckExitPoint.TryGet() : nullptr;
    if (!exitPoint) {
        // Without a way out he would stand for good: he goes at once.
        engine::Log::Warning("[Characters] the location has no AnimalServiceTruckExitPoint; the worker leaves at once");
        if (auto truck = Character().OwnedTransport.Value()) truck->Destroy();
        Character().Destroy();
        return;
    }
    const glm::vec3 exit = exitPoint->GetTransform().Position();
    AnimalServiceCharacter& worker = Character();
    std::weak_ptr<void> life = worker.LifeToken();
    auto destroyOnSuccess = [&worker, life](bool success) {
        if (success && !life.expired()) worker.Destroy();
    };
    const std::shared_ptr<Transport> truck = worker.OwnedTransport.Value();
    if (!truck || truck->IsDestroyed()) {
        worker.Movement().GoTo(exit, destroyOnSuccess);
        return;
    }
    // Already seated, he drives off directly; UseTransport would make him step out and board
    // again.
    if (worker.CurrentTransport.Value() == truck) {
        truck->LeaveLocation(exit, destroyOnSuccess);
        return;
    }
    std::weak_ptr<Transport> weak = truck;
    worker.UseTransport(truck, [weak, exit, destroyOnSuccess](bool boarded) {
        std::shared_ptr<Transport> vehicle = weak.lock();
        if (boarded && vehicle) vehicle->LeaveLocation(exit, destroyOnSuccess);
    });
}

}  // namespace Tessarn
