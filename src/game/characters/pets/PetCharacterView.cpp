#include "game/characters/pets/PetCharacterView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"

namespace Tessarn {

namespace {

// Which parts of the cat wear the second coat colour, by coat pattern (MaskId).
enum Part : unsigned { Chest = 1, Muzzle = 2, TailEnd = 4, Toes = 8, Ears = 16, TailAll = 32, Head = 64 };
constexpr std::array<unsigned, 5> kSecondColourParts = {
    Muzzle,                                // solid
    Chest | Muzzle | TailEnd,              // bib
    Chest | Muzzle | Toes | TailEnd,       // tuxedo
    Head | TailAll | Toes,                 // two-tone
    Ears | Toes | TailAll,                 // points
};

struct PartPath {
    std::string_view Path;
    unsigned Role;  // 0: always the main colour
};
constexpr PartPath kCoat[] = {
    {"Body", 0},           {"Head", Head},          {"Chest", Chest},
    {"Head/Muzzle", Muzzle}, {"Head/EarL", Ears},   {"Head/EarR", Ears},
    {"Tail/Base", TailAll}, {"Tail/Tip/Curl", TailAll}, {"Tail/Tip/End", TailEnd | TailAll},
    {"PawFL/Leg", 0},      {"PawFR/Leg", 0},        {"PawBL/Leg", 0},
    {"PawBR/Leg", 0},      {"PawFL/Toe", Toes},     {"PawFR/Toe", Toes},
    {"PawBL/Toe", Toes},   {"PawBR/Toe", Toes},
};

// Faces by FaceId: the nose's colour (a pink one, a dark one).
constexpr std::array<engine::Color, 2> kNoses = {engine::Color{1.0f, 0.70f, 0.76f, 1}, engine::Color{0.29f, 0.23f, 0.31f, 1}};

using PlaceDelegate = engine::Delegate<void(const engine::Ref<InteractableObjectView>&)>;

}  // namespace

void GuestCharacterAnimatorController::SetOrigin(CharacterViewOrigin* origin) {
    Base::SetOrigin(origin);
    if (!_viewOrigin) return;
    _viewOrigin->IsSleeping.AddListener(engine::Delegate<void(bool)>::Of<&GuestCharacterAnimatorController::OnSleeping>(this), true);
    // Pets never ride: the shadow stays and the mount pose stays off.
    SetBool("IsOnMount", false);
}

void GuestCharacterAnimatorController::Unsubscribe() {
    if (_viewOrigin) {
        _viewOrigin->IsSleeping.RemoveListener(engine::Delegate<void(bool)>::Of<&GuestCharacterAnimatorController::OnSleeping>(this));
        SetBool("IsSleeping", false);
    }
    Base::Unsubscribe();
}

void PetCharacterView::SetVisual(const PetsVisualSettings& settings, int paramId) {
    _paramId = paramId;
    const PetVisualParams* look = PetVisualParamsExtensions::PetVisualParamsOrFirst(settings, paramId);
    if (!look) return;
    const unsigned second = kSecondColourParts[static_cast<std::size_t>(look->MaskId) % kSecondColourParts.size()];
    for (const auto& part : kCoat) {
        engine::GameObject* object = Owner().Find(part.Path);
        auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;  // a template without that part simply doesn't show it
        renderer->SetColor((part.Role & second) ? look->SecColor : look->MainColor);
    }
    if (engine::GameObject* nose = Owner().Find("Head/Nose"))
        if (auto* renderer = nose->GetComponent<engine::MeshRenderer>())
            renderer->SetColor(kNoses[static_cast<std::size_t>(look->FaceId) % kNoses.size()]);
}

void PetCharacterView::EnsureController() {
    if (_animatorController) return;
    _animatorController = std::make_unique<GuestCharacterAnimatorController>(Owner().GetComponent<engine::Animator>(), &GetTransform());
}

void PetCharacterView::SetOrigin(PetCharacterViewOrigin* origin) {
    UnsubscribeFromOrigin();
    _origin = origin;
    if (!_origin) return;
    EnsureController();
    _prevPosition = _origin->Position.Value();
    GetTransform().SetPosition(_prevPosition);
    _targetRotation = GetTransform().Rotation();
    _origin->CurrentInteractedObject.AddListener(PlaceDelegate::Of<&PetCharacterView::OnPlaceChanged>(this), false);
    _animatorController->SetOrigin(_origin);
    _origin->OnInteractionFinished.Add<&PetCharacterView::OnHappy>(this);
    _origin->OnAngry.Add<&PetCharacterView::OnAngryShown>(this);
    _origin->OnDestroy.Add<&PetCharacterView::UnsubscribeFromOrigin>(this);
}

void PetCharacterView::UnsubscribeFromOrigin() {
    if (!_origin) return;
    _origin->CurrentInteractedObject.RemoveListener(PlaceDelegate::Of<&PetCharacterView::OnPlaceChanged>(this));
    if (_animatorController) _animatorController->Unsubscribe();
    _origin->OnInteractionFinished.Remove<&PetCharacterView::OnHappy>(this);
    _origin->OnAngry.Remove<&PetCharacterView::OnAngryShown>(this);
    _origin->OnDestroy.Remove<&PetCharacterView::UnsubscribeFromOrigin>(this);
    _origin = nullptr;
}

void PetCharacterView::Update(float deltaTime) {
    if (!_origin) return;
    UpdatePosition(_origin->Position.Value());
    UpdateRotation(deltaTime);
}

void PetCharacterView::UpdatePosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    glm::vec3 step = position - _prevPosition;
    step.y = 0;
    // Standing still, or only rising or sinking, keeps the last facing.
    _isMoving = glm::dot(step, step) > 1e-10f;
    if (_isMoving) _targetRotation = glm::angleAxis(std::atan2(step.x, step.z), glm::vec3(0, 1, 0));
    _prevPosition = position;
}

void PetCharacterView::UpdateRotation(float deltaTime) {
    const auto& place = _origin->CurrentInteractedObject.Value();
    if (place && place->UseRootRotation) _targetRotation = place->GetTransform().Rotation();
    const glm::quat current = GetTransform().Rotation();
    // The short way round: a target on the far side of the sphere is taken as its opposite.
    const glm::quat target = glm::dot(current, _targetRotation) < 0 ? -_targetRotation : _targetRotation;
    const float t = std::min(1.0f, deltaTime * _rotationLerpSpeed);
    GetTransform().SetRotation(glm::normalize(current * (1 - t) + target * t));
}

void PetCharacterView::OnPlaceChanged(const engine::Ref<InteractableObjectView>& place) {
    if (!place) return;
    _targetRotation = place->GetTransform().Rotation();
    if (place->InstantRotate && place->UseRootRotation) GetTransform().SetRotation(_targetRotation);
}

void PetCharacterView::OnHappy(int, const std::string&) {
    if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("Happy");
}

void PetCharacterView::OnAngryShown() {
    if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("Angry");
}

}  // namespace Tessarn
