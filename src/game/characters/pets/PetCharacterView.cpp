/*
 * Dresses a pet's scene object in its coat colours and turns changes on its view origin into
 * visibility, props, effects, animation and sound. SetOrigin hooks the handlers to the origin and
 * UnsubscribeFromOrigin takes the same ones off, so the two lists must match. A change of place
 * picks the part to follow and the rotation to turn to. UpdatePosition and UpdateRotation read
 * both later, and a followed part takes precedence over an adopter and over ordinary walking. The
 * objects are pooled, so state of the last pet has to be cleared before the next one uses them.
 */
#include "game/characters/pets/PetCharacterView.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene3d/BlobShadow.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/world/useplaces/InteractableObjectViewParams.h"
#include "engine/scene3d/MeshRenderer.h"

namespace Tessarn {

namespace {

// Which parts of the cat wear the second coat colour, by coat pattern (MaskId).
enum Part : unsigned { Chest = 1, Muzzle = 2, TailEnd = 4, Toes = 8, Ears = 16, TailAll = 32, Head = 64 };
// The row number is the MaskId, so the order of the rows carries the meaning. A row lists just the
// parts that leave the main colour: two-tone sets Head but neither Ears nor Muzzle, so those stay
// in the main colour although they hang under the head.
constexpr std::array<unsigned, 5> kSecondColourParts = {
    Muzzle,                                // solid
    Chest | Muzzle | TailEnd,              // bib
    Chest | Muzzle | Toes | TailEnd,       // tuxedo
    Head | TailAll | Toes,                 // two-tone
    Ears | Toes | TailAll,                 // points
};

// Role is a set of Part bits, and sharing one bit with the pattern is enough to give the part the
// second colour.
struct PartPath {
    std::string_view Path;
    unsigned Role;  // 0: always the main colour
};
// The tail's end carries two bits so that both kinds of pattern reach it. Its role is 4 | 32 = 36:
// bib (1 | 2 | 4 = 7) shares the 4 and colours the end alone, while points (16 | 8 | 32 = 56)
// shares the 32 and colours the base and the curl too.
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


}  // namespace

// The base call comes first because _viewOrigin is tested right after it; without an origin
// nothing is subscribed.
void GuestCharacterAnimatorController::SetOrigin(CharacterViewOrigin* origin) {
    Base::SetOrigin(origin);
    if (!_viewOrigin) return;
    _viewOrigin->IsSleeping.AddListener(engine::Delegate<void(bool)>::Of<&GuestCharacterAnimatorController::OnSleeping>(this), true);
    // Pets never ride: the shadow stays and the mount pose stays off.
    SetBool("IsOnMount", false);
}

// The listener comes off while _viewOrigin is still at hand, so the base call is last. Clearing
// the flag keeps a pet that was let go asleep from leaving its sleeping pose to the next user of
// the animator.
void GuestCharacterAnimatorController::Unsubscribe() {
    if (_viewOrigin) {
        _viewOrigin->IsSleeping.RemoveListener(engine::Delegate<void(bool)>::Of<&GuestCharacterAnimatorController::OnSleeping>(this));
        SetBool("IsSleeping", false);
    }
    Base::Unsubscribe();
}

// The requested id is stored even if another look ends up being shown. When the settings yield no
// look at all, the colours stay as they were.
void PetCharacterView::SetVisual(const PetsVisualSettings& settings, int paramId) {
    _paramId = paramId;
    const PetVisualParams* look = PetVisualParamsExtensions::PetVisualParamsOrFirst(settings, paramId);
    if (!look) return;
    // The remainder keeps an id beyond the table in range: MaskId 6 gives 6 % 5 = 1, the bib.
    const unsigned second = kSecondColourParts[static_cast<std::size_t>(look->MaskId) % kSecondColourParts.size()];
    for (const auto& part : kCoat) {
        engine::GameObject* object = Owner().Find(part.Path);
        auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;  // a template without that part simply doesn't show it
        // One of the two colours is written to each part found, so a reused object keeps nothing
        // of its former coat.
        renderer->SetColor((part.Role & second) ? look->SecColor : look->MainColor);
    }
    // The nose follows FaceId, not the coat pattern, and wraps the same way: FaceId 3 gives 3 % 2
    // = 1, the dark nose.
    if (engine::GameObject* nose = Owner().Find("Head/Nose"))
        if (auto* renderer = nose->GetComponent<engine::MeshRenderer>())
            renderer->SetColor(kNoses[static_cast<std::size_t>(look->FaceId) % kNoses.size()]);
}

void PetCharacterView::Describe(engine::ClassBuilder<PetCharacterView>& c) {
    c.Field<&PetCharacterView::_shadowRoot>("_shadowRoot")
        .Field<&PetCharacterView::_propsLookup>("_propsLookup")
        .Field<&PetCharacterView::_happyAudioSpawner>("_happyAudioSpawner")
        .Field<&PetCharacterView::_angryAudioSpawner>("_angryAudioSpawner");
}

std::unique_ptr<BaseCharacterAnimatorController> PetCharacterView::CreateAnimatorController() {
    return std::make_unique<GuestCharacterAnimatorController>(CharacterAnimator(), &GetTransform());
}

// The base call has to precede the subscription, which reads Origin(). The last two calls also run
// for a null origin and undo what an earlier use may have left: a prop still showing or meshes
// still hidden.
void PetCharacterView::SetOrigin(CharacterViewOrigin* origin) {
    GenericCharacterView::SetOrigin(origin);
    SubscribeToOrigin();
    RefreshPropsFor(nullptr);
    SetHidden(false);
}

// The two variables are released through _subs, but the three events are not: each Add here needs
// its own Remove in UnsubscribeFromOrigin.
void PetCharacterView::SubscribeToOrigin() {
    PetCharacterViewOrigin* origin = Origin();
    if (!origin) return;
    origin->CurrentInteractedObject.AddListener(&_subs, PlaceDelegate::Of<&PetCharacterView::OnPlaceChanged>(this), false);
    origin->CurrentInteractableActionState.AddListener(&_subs, StateDelegate::Of<&PetCharacterView::OnActionState>(this), false);
    origin->OnAnimateIncome.Add<&PetCharacterView::OnIncome>(this);
    origin->OnInteractionFinished.Add<&PetCharacterView::OnHappy>(this);
    origin->OnAngry.Add<&PetCharacterView::OnAngryShown>(this);
}

void PetCharacterView::UnsubscribeFromOrigin() {
    // Fetched before the base call, so the events can still be reached below even if the base lets
    // go of the origin.
    PetCharacterViewOrigin* origin = Origin();
    GenericCharacterView::UnsubscribeFromOrigin();
    DisposeAll(_subs);
    if (!origin) return;
    origin->OnAnimateIncome.Remove<&PetCharacterView::OnIncome>(this);
    origin->OnInteractionFinished.Remove<&PetCharacterView::OnHappy>(this);
    origin->OnAngry.Remove<&PetCharacterView::OnAngryShown>(this);
}

void PetCharacterView::OnReturnToPool() {
    GenericCharacterView::OnReturnToPool();
    // UpdatePosition and UpdateRotation look at this first, so a leftover reference would pin the
    // next pet to a part of the old place.
    _transformToFollow.Reset();
}

// Handles entering, leaving and moving straight from one place to another. It relies on
// PreviousValue() already being the place just left when the listener runs.
void PetCharacterView::OnPlaceChanged(const engine::Ref<InteractableObjectView>& place) {
    RefreshHidden();
    PetCharacterViewOrigin* origin = Origin();
    const InteractableObjectView* left = origin ? origin->CurrentInteractedObject.PreviousValue().TryGet() : nullptr;
    if (left) {
        // On leaving, just the target is set and UpdateRotation does the turning; on entering, the
        // transform itself is set at once.
        if (engine::GameObject* exit = ExitPositionOf(*left)) _targetRotation = exit->GetTransform().Rotation();
        // The pet pops out of a place that hid it a moment after it is let go.
        if (!place && PlaysTeleportFx(*left)) RoutineExtensions::After(this, 0.1f, engine::Delegate<void()>::Of<&PetCharacterView::SpawnTeleportFx>(this));
    }
    // With no place this merely puts the props away.
    RefreshPropsFor(place.TryGet());
    if (place) {
        GetTransform().SetRotation(place->GetTransform().Rotation());
        if (PlaysTeleportFx(*place)) SpawnTeleportFx();
    }
    // Needed when moving from a place with a moving part to one without: the branch below leaves
    // the reference alone if the new place has no such part, and the pet would stay on the old
    // one.
    if (left && TransformToFollowOf(*left)) _transformToFollow.Reset();
    if (place) {
        if (engine::GameObject* follow = TransformToFollowOf(*place)) _transformToFollow = engine::Ref<engine::GameObject>(follow);
    } else {
        _transformToFollow.Reset();
    }
}

void PetCharacterView::OnActionState(const std::optional<InteractableStateParamsData>&) { RefreshHidden(); }

// Called on a change of place and on a change of action state, since either can come first. If the
// place is cleared during EndInteraction, the place just left still decides; the next state change
// runs this again and shows the pet.
void PetCharacterView::RefreshHidden() {
    PetCharacterViewOrigin* origin = Origin();
    if (!origin) return;
    const InteractableObjectView* place = origin->CurrentInteractedObject.Value().TryGet();
    if (!place) {
        // The step that ends a use still belongs to the place just left.
        const auto& state = origin->CurrentInteractableActionState.Value();
        if (state && state->Data && state->Data->ActionType == InteractableActionType::EndInteraction)
            place = origin->CurrentInteractedObject.PreviousValue().TryGet();
    }
    SetHidden(place && HidesCharacter(*place));
}

// Meshes are switched off one by one through the whole tree, so the pet's own object stays active.
// Showing enables each mesh renderer met on the way, so a part that must stay unseen has to be
// inactive as an object, as the props are.
void PetCharacterView::SetHidden(bool hidden) {
    _hidden = hidden;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
        if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(!hidden);
        for (engine::GameObject* child : object.Children()) walk(*child);
    };
    walk(Owner());
    if (auto* shadow = Owner().GetComponent<engine::BlobShadow>()) shadow->SetEnabled(!hidden);
    // A shadow root that is the pet's own object is skipped, because deactivating it would switch
    // off the whole pet.
    if (engine::GameObject* shadowRoot = _shadowRoot.TryGet())
        if (shadowRoot != &Owner()) shadowRoot->SetActive(!hidden);
}

// All props go off before one may come on, so two places in a row never leave both props showing.
// An id absent from the lookup shows none.
void PetCharacterView::RefreshPropsFor(const InteractableObjectView* place) {
    for (const auto& [id, prop] : _propsLookup)
        if (engine::GameObject* object = prop.TryGet()) object->SetActive(false);
    if (!place || place->InteractPropId.empty()) return;
    if (const auto* prop = _propsLookup.Find(place->InteractPropId))
        if (engine::GameObject* object = prop->TryGet()) object->SetActive(true);
}

namespace {
// The member pointer picks which template path to read. Missing settings or an empty path spawn
// nothing.
void SpawnEffect(const std::string VisualTemplates::*which, const glm::vec3& position) {
    const SettingsLinker* settings = Get::Settings();
    // One branch is a temporary, so the conditional yields a string of its own, and the reference
    // keeps it alive to the end of the function.
    const std::string& path = settings ? settings->Templates.Visual.*which : std::string();
    if (!path.empty()) ObjectPoolExtensions::Spawn<engine::Component>(path, position);
}
}  // namespace

void PetCharacterView::SpawnTeleportFx() { SpawnEffect(&VisualTemplates::FX_GuestInteractTeleport, GetTransform().Position()); }

void PetCharacterView::OnIncome(float) { SpawnEffect(&VisualTemplates::FX_CharacterIncome, GetTransform().Position()); }

void PetCharacterView::OnHappy(int, const std::string&) {
    if (auto* animator = CharacterAnimator()) animator->SetTrigger("Happy");
    if (auto* sound = _happyAudioSpawner.TryGet()) sound->PlaySound();
}

void PetCharacterView::OnAngryShown() {
    if (auto* animator = CharacterAnimator()) animator->SetTrigger("Angry");
    if (auto* sound = _angryAudioSpawner.TryGet()) sound->PlaySound();
}

// Three cases in order of precedence: a followed part is copied exactly, an adopter is trailed
// smoothly, and otherwise the base moves the pet.
void PetCharacterView::UpdatePosition(const glm::vec3& position) {
    if (engine::GameObject* follow = _transformToFollow.TryGet()) {
        GetTransform().SetPosition(follow->GetTransform().Position());
        return;
    }
    if (engine::GameObject* adopter = AdopterTransform()) {
        _targetPos = position + 0.5f * adopter->GetTransform().Right();
        const glm::vec3 current = GetTransform().Position();
        // Covers a share of the remaining gap each frame: a _frameTime of 0.02 gives 5 * 0.02 =
        // 0.1, a tenth of it. From 0.2 upwards the share is capped at 1, so a long frame lands on
        // the target instead of overshooting.
        const glm::vec3 next = current + (_targetPos - current) * std::min(1.0f, 5.0f * _frameTime);
        GetTransform().SetPosition(next);
        glm::vec3 step = next - _prevPosition;
        step.y = 0;
        // A step of almost no length has no direction to face, so the pet keeps its last target
        // rotation. Height was dropped first, so slopes do not tilt it.
        if (glm::dot(step, step) > 1e-10f) _targetRotation = LookAlongGround(step);
        _prevPosition = next;
        return;
    }
    GenericCharacterView::UpdatePosition(position);
}

void PetCharacterView::UpdateRotation(float deltaTime) {
    if (engine::GameObject* follow = _transformToFollow.TryGet()) {
        GetTransform().SetRotation(follow->GetTransform().Rotation());
        return;
    }
    // While the pet sleeps, its target is renewed on each call from the place it used last, or is
    // the identity rotation if there was none. The base still does the turning.
    if (PetCharacterViewOrigin* origin = Origin(); origin && origin->IsSleeping.Value()) {
        const InteractableObjectView* last = origin->CurrentInteractedObject.PreviousValue().TryGet();
        _targetRotation = last ? last->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
    }
    GenericCharacterView::UpdateRotation(deltaTime);
}

engine::GameObject* PetCharacterView::ExitPositionOf(const InteractableObjectView& place) const {
    return place.ExitPosition.TryGet();
}
bool PetCharacterView::PlaysTeleportFx(const InteractableObjectView& place) const { return place.PlayTeleportFx; }
engine::GameObject* PetCharacterView::TransformToFollowOf(const InteractableObjectView& place) const {
    // A parameter whose reference is empty counts the same as no parameter: there is nothing to
    // follow.
    const auto* follow = place.GetParam<InteractableObjectParam_FollowTransform>();
    return follow ? follow->TransformToFollow.TryGet() : nullptr;
}
bool PetCharacterView::HidesCharacter(const InteractableObjectView& place) const {
    // The mere presence of the parameter hides the user; nothing inside it is read.
    return place.GetParam<InteractableObjectParam_HideCharacter>() != nullptr;
}
engine::GameObject* PetCharacterView::AdopterTransform() const {
    const PetCharacterViewOrigin* origin = Origin();
    IView* adopter = origin ? origin->Adopter.Value().TryGet() : nullptr;
    return adopter ? &adopter->SceneObject() : nullptr;
}

}  // namespace Tessarn
