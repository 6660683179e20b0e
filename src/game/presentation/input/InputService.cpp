#include "game/presentation/input/InputService.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/input/IClickableView.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

namespace {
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
    _pets = Get::Service<PetCharactersSystem>();
    _volunteers = Get::Service<VolunteerCharactersSystem>();
}

void InputService::LockInput(const void* blocker) { _inputBlockers.insert(blocker); }

void InputService::UnlockInput(const void* blocker) { _inputBlockers.erase(blocker); }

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
    if (_pointer->PrimaryWentDown()) _mouseDownPos = _pointer->DownPosition();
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
    if (IsInputLocked())
        _inputAudioBlockTimeLeft = kMissClickQuietSeconds;
    else if (_inputAudioBlockTimeLeft > 0.0f)
        _inputAudioBlockTimeLeft -= deltaTime;
}

bool InputService::TryPointerCast(engine::RaycastHit& hit) const {
    return _pointer && TryPointerCastAt(_pointer->Position(), hit);
}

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

void InputService::ProcessHit(const engine::RaycastHit& hit, glm::vec2) {
    if (IsLockingWindowShowing()) return;
    // UNBUILT: while input is not locked, the pet and volunteer under the pointer are picked first
    // (ready for adoption, ready for an upgrade, then any), and the signs and building hitboxes of
    // the shelter come next, also while locked; both arrive with the characters and buildings.
    IClickableView* clickable = ClickableOn(hit.Hit->Owner());
    if (!clickable) return;
    if (!IsInputLocked() || IsAllowedWhileLocked(*clickable)) clickable->ProcessClick();
}

bool InputService::IsLockingWindowShowing() const {
    const auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return false;
    return std::any_of(_lockPopupTypes.begin(), _lockPopupTypes.end(),
                       [manager](PopupSystem::PopupType type) { return manager->IsPopupShowed(type); });
}

void InputService::PlayMissClick() {
    if (auto* audio = AudioHandler::Instance()) audio->PlayMissClick();
}

}  // namespace Tessarn
