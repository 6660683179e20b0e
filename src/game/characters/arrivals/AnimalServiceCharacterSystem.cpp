/*
 * Runs an animal-service visit from the spawn to the clean-up. SpawnAnimalService seats a new
 * worker in a new truck, drives him to the stop and sends him on foot to his spot, where
 * StartOffering raises the flag and announces the offer. _spawnedList holds workers until they are
 * destroyed, _offeringCharacters only until they stop offering; both are filled at spawn, so it is
 * IsNewPetSpawnAvailable, not a list, that tells of an arrival. Init must run first, because
 * without the services it looks up no visit can start.
 */
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/arrivals/AnimalServiceCharacter.h"
#include "game/characters/arrivals/AnimalServiceCharacterView.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/vehicles/TransportSystem.h"
#include "game/characters/vehicles/TransportView.h"
#include "game/characters/vehicles/TransportViewSpawnService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {

const TransportEconomyData kTruck{"AnimalServiceTruck", 1, 5.0f};

std::optional<glm::vec3> PointOf(const engine::Ref<engine::GameObject>& point, const char* name) {
    if (const engine::GameObject* object = point.TryGet()) return object->GetTransform().Position();
    engine::Log::Error("[Characters] the location view has no {}; no animal-service worker comes", name);
    return std::nullopt;
}

AnimalServiceCharacterView* MakeWorkerView(glm::vec3 position) {
    const SettingsLinker* settings = Get::Settings();
    const std::string path = settings ? settings->Templates.Gameplay.AnimalServiceCharacterView : std::string();
    if (path.empty() || !engine::Resources::IsSafePath(path)) {
        engine::Log::Error("[Characters] SettingsLinker: Templates.Gameplay.AnimalServiceCharacterView \"{}\" is no "
                           "template path; the worker comes without his view",
                           path);
        return nullptr;
    }
    AbstractBaseView* pooled = nullptr;
    // A template that throws is logged and leaves pooled null, so the worker still comes, only
    // without a view.
    try {
        pooled = ViewGenerator::GetOrCreateItemView<AbstractBaseView>(path, true);
    } catch (const std::exception& e) {
        engine::Log::Error("[Characters] {}: {}", path, e.what());
    }
    if (!pooled) return nullptr;
    auto* view = pooled->Owner().GetComponent<AnimalServiceCharacterView>();
    if (!view) {
        engine::Log::Error("[Characters] {} has no AnimalServiceCharacterView", path);
        return nullptr;
    }
    view->GetTransform().SetPosition(position);
    return view;
}

}  // namespace

void AnimalServiceCharacterSystem::Init() {
    _locationLoadService = Get::Service<LocationLoadService>();
    _characters = Get::Service<CharactersSystem>();
    _transports = Get::Service<TransportSystem>();
    _transportViews = Get::Service<TransportViewSpawnService>();
    Subscribe<EventLocationUnloaded>(engine::Bind<&AnimalServiceCharacterSystem::OnLocationUnloaded>(this));
}

void AnimalServiceCharacterSystem::SpawnAnimalService(bool instantly) {
    LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    if (!location || !_transports) {
        engine::Log::Warning("[Characters] no location is loaded to bring an animal-service worker to");
        return;
    }
    // For an instant arrival start and stop are the same point, so the drive below covers no
    // distance.
    const auto start = instantly ? PointOf(location->AnimalServiceTruckTargetPoint, "AnimalServiceTruckTargetPoint")
                                 : PointOf(location->AnimalServiceTruckSpawnPoint, "AnimalServiceTruckSpawnPoint");
    const auto stop = PointOf(location->AnimalServiceTruckTargetPoint, "AnimalServiceTruckTargetPoint");
    const auto spot = PointOf(location->AnimalServiceCharacterTargetPoint, "AnimalServiceCharacterTargetPoint");
    // All three points are checked before anything is spawned, so a missing one leaves no truck
    // behind.
    if (!start || !stop || !spot) return;

    TransportView* truckView = _transportViews ? _transportViews->SpawnTransport(kTruck.Name, *start) : nullptr;
    std::shared_ptr<Transport> truck = _transports->SpawnTransport(*start, kTruck, truckView);
    engine::Shared<AnimalServiceCharacter> worker = SpawnServiceWorker(*start);
    if (!worker) {
        truck->Destroy();
        return;
    }
    // Kept apart from CurrentTransport, which empties when he steps out; LeaveLocation finds the
    // truck through it.
    worker->SetOwnedTransport(truck);
    // He has to sit before GoTo is called, or he would walk to the stop.
    worker->UseTransportInstantly(truck);

    // The drive can outlast the system, the worker or the truck, so the callbacks hold references
    // they can test and look each one up again.
    engine::Ref<AnimalServiceCharacterSystem> self(this);
    engine::Ref<AnimalServiceCharacter> who(worker);
    std::weak_ptr<Transport> weakTruck = truck;
    const glm::vec3 truckStart = *start;
    const glm::vec3 workerSpot = *spot;
    // The result of the drive is not looked at: he steps out and walks on to his spot either way.
    worker->AI().GoTo(*stop, [self, who, weakTruck, truckStart, workerSpot, instantly](bool) {
        AnimalServiceCharacter* arrived = who.TryGet();
        if (!arrived || arrived->IsDestroyed()) return;
        // Out of the truck first, as GoToPos would otherwise drive it to his spot.
        arrived->ExitTransport();
        arrived->GoToPos(workerSpot, [self, who](bool) {
            AnimalServiceCharacter* standing = who.TryGet();
            if (!standing || standing->IsDestroyed()) return;
            if (auto* system = self.TryGet()) system->StartOffering();
        });
        if (!instantly) return;
        if (std::shared_ptr<Transport> vehicle = weakTruck.lock()) {
            vehicle->TeleportWithoutInvoke(truckStart);
            if (TransportView* view = vehicle->View()) view->SetTargetRotationForced(glm::vec3(0.0f));
        }
    });
}

// Called on its own it gives a worker without a truck, who later leaves on foot. An empty result
// means there is no character registry or it spawned nobody.
engine::Shared<AnimalServiceCharacter> AnimalServiceCharacterSystem::SpawnServiceWorker(glm::vec3 position) {
    if (!_characters) return {};
    AnimalServiceCharacterView* view = MakeWorkerView(position);
    engine::Shared<AnimalServiceCharacter> worker = _characters->SpawnCharacter<AnimalServiceCharacter>(position, view);
    if (!worker) return worker;
    if (view) {
        view->Owner().SetName("AnimalServiceCharacter (id " + std::to_string(worker->Id()) + ")");
    }
    _spawnedList.push_back(worker);
    _offeringCharacters.push_back(worker);

    // The raw pointer serves only to find his list entries; a shared one kept in his own delegates
    // would hold him alive.
    AnimalServiceCharacter* raw = worker.Get();
    engine::Ref<AnimalServiceCharacterSystem> self(this);
    worker->OnNextDestroy().Add(engine::Delegate<void()>::Bound(self, [this, raw] {
        Forget(raw);
        Publish(EventAnimalServiceCharacterStoppedOffering{});
    }));
    worker->AI().OnStopOffering.Add(engine::Delegate<void()>::Bound(self, [this, raw] { OnWorkerStoppedOffering(raw); }));
    return worker;
}

// A worker who stopped offering earlier is only in the first list, and the second erase then
// removes nothing.
void AnimalServiceCharacterSystem::Forget(AnimalServiceCharacter* worker) {
    auto same = [worker](const engine::Shared<AnimalServiceCharacter>& w) { return w.TryGet() == worker; };
    std::erase_if(_spawnedList, same);
    std::erase_if(_offeringCharacters, same);
}

void AnimalServiceCharacterSystem::OnWorkerStoppedOffering(AnimalServiceCharacter* worker) {
    // The size before tells a real removal from a repeat. With two workers the first stop goes
    // from 2 to 1 and is silent, the second from 1 to 0 and is published, and a further call
    // starts at 0 and is silent.
    const std::size_t before = _offeringCharacters.size();
    std::erase_if(_offeringCharacters, [worker](const auto& w) { return w.TryGet() == worker; });
    // Told once, by the removal that empties the list, so another worker's offer is never hidden.
    if (before > 0 && _offeringCharacters.empty()) Publish(EventAnimalServiceCharacterStoppedOffering{});
}

void AnimalServiceCharacterSystem::StartOffering() {
    IsNewPetSpawnAvailable = true;
    if (auto* audio = AudioHandler::Instance()) audio->Play("ui_new_pet");
    PublishOnView(EventAnimalServiceCharacterStartOffering{});
}

void AnimalServiceCharacterSystem::StopOffering() {
    // A copy: a worker may leave the lists while he is told.
    const auto workers = _spawnedList;
    for (const auto& worker : workers)
        if (!worker->IsDestroyed()) worker->AI().StopOffering();
    // Falls at once, while the workers may still be on their way out and remain in _spawnedList
    // until destroyed.
    IsNewPetSpawnAvailable = false;
}

// The oldest entry still offering; he may not have reached his spot yet.
AnimalServiceCharacter* AnimalServiceCharacterSystem::GetSpawnedAnimalServiceWorker() const {
    return _offeringCharacters.empty() ? nullptr : _offeringCharacters.front().TryGet();
}

void AnimalServiceCharacterSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The characters' registry destroys the workers; nothing of this location's offer may be
    // taken for the next one's.
    const auto workers = _spawnedList;
    // Destroy reaches Forget through OnNextDestroy and shrinks _spawnedList, so the loop runs over
    // the copy.
    for (const auto& worker : workers) worker->Destroy();
    _spawnedList.clear();
    _offeringCharacters.clear();
    IsNewPetSpawnAvailable = false;
}

}  // namespace Tessarn
