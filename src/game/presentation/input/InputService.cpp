/*
 * Turns a short press and release of the primary pointer into one action on the world. Update
 * measures the gesture and casts a ray; a hit goes to ProcessHit, which tries characters, building
 * hitboxes and a clickable view in turn and stops at the first taker. A tap that strikes no
 * collider never gets as far as the characters. Pets, volunteers and buildings answer through
 * published events, clickable views and the offering worker through a direct call. Init has to run
 * first, because Update does nothing without the pointer it fetches.
 */
#include "game/presentation/input/InputService.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/arrivals/AnimalServiceCharacter.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/arrivals/AnimalServiceCharacterView.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/characters/staff/VolunteerEvents.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/input/IClickableView.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/views/BuildingHitboxes.h"

namespace Tessarn {

namespace {
// Looks only at the object's own components, in their order, and returns the first live one that
// is clickable. The cast is dynamic because the interface is not derived from Component.
IClickableView* ClickableOn(const engine::GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* clickable = dynamic_cast<IClickableView*>(component.get()); clickable && !component->IsDestroyed())
            return clickable;
    return nullptr;
}
}  // namespace

void InputService::Init() {
    _pointer = &WorldPointer::Of(engine::Application::Current());
    _lockPopupTypes = {PopupSystem::PopupType::PiggyBankWindow, PopupSystem::PopupType::PrestigeWindow};
    // The systems are looked up once and kept; each use checks for null, so a missing system only
    // drops its own candidates or details.
    _pets = Get::Service<PetCharactersSystem>();
    _volunteers = Get::Service<VolunteerCharactersSystem>();
    _buildings = Get::Service<BuildingsSystem>();
}

void InputService::LockInput(const void* blocker) { _inputBlockers.insert(blocker); }

// Erasing a blocker that is not in the set does nothing, so an unlock needs no earlier lock.
void InputService::UnlockInput(const void* blocker) { _inputBlockers.erase(blocker); }

// The check keeps a view from being listed twice. The list does not own the view: its address is
// only compared, and the permission lasts until LockInputFor withdraws it.
void InputService::UnlockInputFor(IClickableView& view) {
    if (!IsAllowedWhileLocked(view)) _allowedClickableViews.push_back(&view);
}

void InputService::LockInputFor(IClickableView& view) { std::erase(_allowedClickableViews, &view); }

bool InputService::IsAllowedWhileLocked(const IClickableView& view) const {
    return std::find(_allowedClickableViews.begin(), _allowedClickableViews.end(), &view) !=
           _allowedClickableViews.end();
}

void InputService::Update(float deltaTime, float) {
    if (!_pointer) return;
    // Stored before the release is examined, so a press and release within one frame are measured
    // against each other and not against an older press.
    if (_pointer->PrimaryWentDown()) _mouseDownPos = _pointer->DownPosition();
    // The limit itself is excluded: a press at (100, 100) released at (106, 108) moved 10 pixels
    // and is a tap, while a release at (109, 112) moved exactly 15 and is not.
    if (_pointer->PrimaryWentUp() && glm::distance(_pointer->UpPosition(), _mouseDownPos) < kTapMaxPixels) {
        glm::vec2 at = _pointer->UpPosition();
        engine::RaycastHit hit;
        if (TryPointerCastAt(at, hit)) {
            ProcessHit(hit, at);
        } else {
            if (!IsInputLocked() && _inputAudioBlockTimeLeft <= 0.0f) PlayMissClick();
            return;
        }
    }
    // The quiet time is refilled on locked frames and so starts to run down only once the lock is
    // gone. With frames of 0.04 s it goes 0.1, 0.06, 0.02, -0.02, and a miss on the next frame is
    // heard again. This keeps the tap that ends a lock from sounding like a miss.
    if (IsInputLocked())
        _inputAudioBlockTimeLeft = kMissClickQuietSeconds;
    else if (_inputAudioBlockTimeLeft > 0.0f)
        _inputAudioBlockTimeLeft -= deltaTime;
}

bool InputService::TryPointerCast(engine::RaycastHit& hit) const {
    return _pointer && TryPointerCastAt(_pointer->Position(), hit);
}

// Needs _pointer to be set, which both callers check beforehand. The hit is written only on
// success; a missing camera or physics world counts as hitting nothing.
bool InputService::TryPointerCastAt(glm::vec2 screenPoint, engine::RaycastHit& hit) const {
    auto& app = engine::Application::Current();
    // A tap over the interface belongs to it.
    if (auto* ui = app.Find<engine::UiSystem>(); ui && !ui->Raycast(screenPoint).empty()) return false;

    GameCamera* gameCamera = GameCamera::Instance();
    engine::CameraComponent* camera = gameCamera ? gameCamera->Camera.TryGet() : nullptr;
    engine::Physics* physics = engine::Physics::Find();
    if (!camera || !physics) return false;
    engine::Ray ray = camera->ScreenPointToRay(screenPoint, _pointer->ScreenSize());
    auto found = physics->Raycast(ray);
    if (!found) return false;
    hit = *found;
    return true;
}

void InputService::ProcessHit(const engine::RaycastHit& hit, glm::vec2 screenPoint) {
    // Comes before all picking, so these windows stop even the views that are permitted during a
    // lock.
    if (IsLockingWindowShowing()) return;
    // Under a lock, pets and volunteers are not tried at all; only the offering worker is, and
    // only with permission. Characters go before the collider that was hit, so one standing in
    // front of a building wins over its hitbox.
    if (IsInputLocked() ? TryPickOfferingWorker(screenPoint, true) : TryPickCharacter(screenPoint)) return;
    engine::GameObject& object = hit.Hit->Owner();
    if (TryBuildingHitboxes(object, hit.Point)) return;
    IClickableView* clickable = ClickableOn(object);
    if (!clickable) return;
    if (!IsInputLocked() || IsAllowedWhileLocked(*clickable)) clickable->ProcessClick();
}

// Works on plain screen points, without scene or services. Example: a preferred pet 90 pixels
// away, a plain pet at 40 and a preferred volunteer at 70 give the volunteer, since the first pet
// is out of reach and the plain pet waits for the third pass.
std::optional<InputService::CharacterPick> InputService::PickCharacter(std::span<const CharacterCandidate> pets,
                                                                       std::span<const CharacterCandidate> volunteers,
                                                                       glm::vec2 pointer) {
    // Returns the first match in list order, not the closest one, so the order of the spawned
    // characters decides between two that overlap.
    auto first = [pointer](std::span<const CharacterCandidate> list, bool preferredOnly) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < list.size(); ++i)
            if ((!preferredOnly || list[i].Preferred) && glm::distance(list[i].ScreenPoint, pointer) < kCharacterPickPixels)
                return i;
        return std::nullopt;
    };
    if (auto i = first(pets, true)) return CharacterPick{true, *i};
    if (auto i = first(volunteers, true)) return CharacterPick{false, *i};
    if (auto i = first(pets, false)) return CharacterPick{true, *i};
    if (auto i = first(volunteers, false)) return CharacterPick{false, *i};
    return std::nullopt;
}

// Returns true only when the worker took the tap; any missing link on the way from camera to tap
// target gives false, and the caller goes on with its next choice.
bool InputService::TryPickOfferingWorker(glm::vec2 screenPoint, bool onlyAllowed) {
    GameCamera* gameCamera = GameCamera::Instance();
    engine::CameraComponent* camera = gameCamera ? gameCamera->Camera.TryGet() : nullptr;
    if (!camera || !_pointer) return false;
    // The worker who offers a pet stands by a building, whose hitbox would take the tap.
    auto* workers = Get::Service<AnimalServiceCharacterSystem>();
    AnimalServiceCharacter* worker = workers ? workers->GetSpawnedAnimalServiceWorker() : nullptr;
    auto* workerView = worker ? worker->CurrentView.TryGet() : nullptr;
    auto* tapTarget = workerView ? workerView->Owner().GetComponent<NewPetOfferOnClick>() : nullptr;
    // While the world is locked the worker answers only when a lesson has allowed it.
    if (!tapTarget || (onlyAllowed && !IsAllowedWhileLocked(*tapTarget))) return false;
    // Three pet heights, 0.375 * 3 = 1.125 units above the view's position, are projected to the
    // screen, so the tap is compared with the upper body and not the feet.
    const glm::vec3 head = workerView->GetTransform().Position() + glm::vec3(0.0f, kPetPickHeight * 3, 0.0f);
    const glm::vec2 onScreen(camera->View().WorldToScreen(head, _pointer->ScreenSize()));
    if (glm::distance(onScreen, screenPoint) >= kCharacterPickPixels) return false;
    tapTarget->ProcessClick();
    return true;
}

bool InputService::TryPickCharacter(glm::vec2 screenPoint) {
    GameCamera* gameCamera = GameCamera::Instance();
    engine::CameraComponent* camera = gameCamera ? gameCamera->Camera.TryGet() : nullptr;
    if (!camera || !_pointer) return false;
    // One camera snapshot and one screen size serve all candidates, so their points can be
    // compared with the same tap.
    const engine::Camera view = camera->View();
    const glm::vec2 screen = _pointer->ScreenSize();
    auto onScreen = [&](engine::Component* character, float height) {
        return glm::vec2(view.WorldToScreen(character->GetTransform().Position() + glm::vec3(0.0f, height, 0.0f), screen));
    };

    // Views that are gone are left out; the indices below refer to the live ones.
    std::vector<PetCharacterView*> petViews;
    std::vector<CharacterCandidate> pets;
    if (_pets)
        for (const auto& pet : _pets->GetSpawnedPetCharacters())
            if (auto* petView = pet ? pet->CurrentView.TryGet() : nullptr) {
                // View and candidate are added together, so an index means the same pet in both
                // lists. If the first spawned pet has no view, the second one gets index 0. The
                // volunteer lists below keep the same rule.
                petViews.push_back(petView);
                pets.push_back({onScreen(petView, kPetPickHeight), pet->ViewOrigin().IsReadyForAdoption.Value()});
            }
    std::vector<VolunteerCharacterView*> volunteerViews;
    std::vector<CharacterCandidate> volunteers;
    if (_volunteers)
        for (const auto& volunteer : _volunteers->GetSpawnedVolunteers())
            if (auto* volunteerView = volunteer ? volunteer->CurrentView.TryGet() : nullptr) {
                volunteerViews.push_back(volunteerView);
                volunteers.push_back(
                    {onScreen(volunteerView, kVolunteerPickHeight), volunteer->ViewOrigin().IsReadyForUpgrade.Value()});
            }

    auto pick = PickCharacter(pets, volunteers, screenPoint);
    // The worker comes last here, after every pet and volunteer in reach. No permission is asked,
    // because ProcessHit calls this method only while input is unlocked.
    if (!pick) return TryPickOfferingWorker(screenPoint, false);
    if (pick->IsPet)
        PublishOnView(EventRequestShowPetWindow{.Pet = petViews[pick->Index]});
    else
        PublishOnView(EventRequestVolunteerViewClicked{.Volunteer = volunteerViews[pick->Index]});
    return true;
}

namespace {
// Names the hitbox's parent and world position so that the object can be found in the scene; a
// hitbox without a parent logs an empty name.
void LogMissingView(std::string_view kind, const engine::Component& hitbox) {
    const engine::Transform* parent = hitbox.GetTransform().Parent();
    const glm::vec3 at = hitbox.GetTransform().Position();
    engine::Log::Error("[Input] No view for {}. Parent: {}, Pos: ({:.2f}, {:.2f}, {:.2f})", kind,
                       parent ? parent->Owner().Name() : std::string(), at.x, at.y, at.z);
}
}  // namespace

// Returns true when the tap is used up. A sign whose view is gone is logged and the next kind of
// hitbox on the same object gets its chance.
bool InputService::TryBuildingHitboxes(engine::GameObject& hitObject, const glm::vec3& tapPosition) {
    if (auto* sign = hitObject.GetComponent<BuildingUnconstructedBuildingHitbox>(); sign && !sign->IsDestroyed()) {
        if (auto* view = sign->View.TryGet()) {
            // Only the economy id: a building id would also open the menu of a building not yet built.
            EventRequestShowHintOnBuildingUpgrade request{.HintElementType = HintClickElementType::BuyBuilding};
            // If the building is not found, the request still goes out, with the postfix left at
            // its default.
            if (_buildings)
                if (auto building = _buildings->GetBuildingById(view->BuildingId)) request.HintElementPostfix = building->EconomyId;
            PublishOnView(request);
            return true;
        }
        LogMissingView("BuildingUnconstructedBuildingHitbox", *sign);
    }
    if (auto* sign = hitObject.GetComponent<NoVolunteerSignHitbox>(); sign && !sign->IsDestroyed()) {
        if (auto* view = sign->View.TryGet()) {
            PublishOnView(EventBuildingViewEmployeeSelection{.View = view});
            return true;
        }
        LogMissingView("BuildingEmployeeSignHitbox", *sign);
    }
    if (auto* hitbox = hitObject.GetComponent<BuildingViewHitbox>(); hitbox && !hitbox->IsDestroyed()) {
        if (auto* view = hitbox->View.TryGet())
            PublishOnView(EventBuildingViewSelection{.View = view, .TapPosition = tapPosition});
        else
            LogMissingView("building hitbox", *hitbox);
        // Unlike the signs, this hitbox uses up the tap even without a view, so no clickable view
        // on the same object is tried after it.
        return true;
    }
    return false;
}

// Without a popup manager no window can be showing, so taps go through.
bool InputService::IsLockingWindowShowing() const {
    const auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return false;
    return std::any_of(_lockPopupTypes.begin(), _lockPopupTypes.end(),
                       [manager](PopupSystem::PopupType type) { return manager->IsPopupShowed(type); });
}

// Silent when there is no audio handler. Being virtual, it lets a subclass replace the sound.
void InputService::PlayMissClick() {
    if (auto* audio = AudioHandler::Instance()) audio->PlayMissClick();
}

}  // namespace Tessarn
