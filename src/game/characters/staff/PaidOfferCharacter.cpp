/*
 * Runs a paid-offer character that strolls between the special points its location view holds for
 * its offer type. Binding a view starts the AI module, which picks a point, walks there, switches
 * the special animation on, waits and picks again. The animation request travels through the view
 * origin's CanPlaySpecialAnimation to the animator controller, whose OnSpecial is defined at the
 * end.
 */
#include "game/characters/staff/PaidOfferCharacter.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/characters/staff/PaidOfferCharacterView.h"
#include "game/characters/waypoints/CharacterSpecialPointsContainer.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {

ManagerOfferType OfferOf(const std::vector<std::any>& args) {
    if (!args.empty())
        if (const auto* type = std::any_cast<ManagerOfferType>(&args.front())) return *type;
    return ManagerOfferType::AdsOff;
}

}  // namespace

std::string PaidOfferPointsId(ManagerOfferType type) { return "PaidOffer_" + engine::EnumName(type); }

PaidOfferCharacter::PaidOfferCharacter(std::int32_t id, glm::vec3 startPosition, const std::vector<std::any>& args)
    : BaseCharacter(id, startPosition), OfferType(OfferOf(args)) {
    InitViewOrigin();
    _ai = std::make_unique<PaidOfferCharacterAI>(*this);
}

PaidOfferCharacter::~PaidOfferCharacter() {
    // The view is released only if it still follows this character's origin; one that has since
    // been bound to another character is left alone.
    if (PaidOfferCharacterView* view = _view.TryGet(); view && view->Origin() == &ViewOrigin()) view->UnsubscribeFromOrigin();
}

void PaidOfferCharacter::BindView(engine::Component* view) {
    BindViewOfKind(view, _view);
    // The stroll starts once the view follows, so its first steps are seen.
    _ai->Start();
}

void PaidOfferCharacter::ToggleSpecialAnim(bool active) {
    try {
        // A throw from this assignment is logged and goes no further, so the stroll step that made
        // the call carries on.
        ViewOrigin().CanPlaySpecialAnimation = active;
    } catch (const std::exception& e) {
        engine::Log::Error("[PaidOffer] character {}: the special animation failed: {}", Id(), e.what());
    }
}

void PaidOfferCharacter::Update(float deltaTime, float totalTime) {
    BaseCharacter::Update(deltaTime, totalTime);
    _ai->Update(deltaTime, totalTime);
}

void PaidOfferCharacter::Destroy() {
    // Makes a second call do nothing, so the module and the base are each torn down once.
    if (IsDestroyed()) return;
    _ai->Destroy();
    BaseCharacter::Destroy();
}

PaidOfferCharacterAI::PaidOfferCharacterAI(PaidOfferCharacter& character)
    : CharacterAIModule(character), _locationService(Get::Service<LocationLoadService>()) {}

void PaidOfferCharacterAI::Start() {
    const LocationLoadService* locations = _locationService.TryGet();
    const LocationView* view = locations ? locations->CurrentLocationView() : nullptr;
    // The points are looked up once per start, by the character's offer type. With no location
    // view or no such set the reference stays empty and PickNextPoint returns at once.
    _pointsContainer = engine::Ref<CharacterSpecialPointsContainer>(
        view ? view->GetCharacterSpecialPoints(PaidOfferPointsId(Character().OfferType)) : nullptr);
    PickNextPoint();
}

void PaidOfferCharacterAI::PickNextPoint() {
    PaidOfferCharacter& character = Character();
    const CharacterSpecialPointsContainer* points = _pointsContainer.TryGet();
    // Checked on every pick, because the delayed call below also enters here, some time after the
    // previous step.
    if (!points || character.IsDestroyed()) return;
    std::vector<glm::vec3> elsewhere;
    for (const auto& point : points->WalkablePoints)
        if (const MapWaypoint* node = point.TryGet(); node && node->Position() != character.Position())
            elsewhere.push_back(node->Position());
    const auto target = RandomUtil::GetRandom(elsewhere);
    if (!target) return;
    // Lowers the flags before the walk starts; OnSpecial relies on this, since raising a flag does
    // not clear an earlier one.
    character.ToggleSpecialAnim(false);
    GoTo(*target, [this](bool arrived) {
        // Only an arrival starts the animation and the wait that leads to the next pick.
        if (!arrived) return;
        Character().ToggleSpecialAnim(true);
        RoutineHelper::After(kStopSeconds, engine::Delegate<void()>::Bound(engine::Ref<PaidOfferCharacter>(&Character()),
                                                                           [this] { PickNextPoint(); }));
    });
}

void PaidOfferCharacterAI::GoTo(glm::vec3 position, std::function<void(bool)> callback) {
    Character().Movement().GoTo(position, std::move(callback));
}

void PaidOfferCharacterAnimatorController::OnSpecial(bool play) {
    // One branch is a temporary, so the expression yields a copy of the set, which the reference
    // keeps alive to the end of the method.
    const auto& set = _characterView ? _characterView->AnimationsSet.Animations : std::vector<WeightedAnimationParam>{};
    if (set.empty() || !CharacterAnimator) return;
    if (!play) {
        // Every flag is lowered, as the one raised at the last stop is not remembered.
        for (const WeightedAnimationParam& entry : set) SetBool(entry._animParamName, false);
        return;
    }
    std::vector<float> weights;
    // Weights are pushed in set order, so the index drawn from them is also the index into the
    // set: a draw of 1 raises the second entry's flag. A negative index raises none.
    for (const WeightedAnimationParam& entry : set) weights.push_back(entry.Weight());
    const int picked = RandomUtil::RollChances(weights);
    if (picked >= 0 && set[static_cast<std::size_t>(picked)].IsParamDefined())
        SetBool(set[static_cast<std::size_t>(picked)]._animParamName, true);
}

}  // namespace Tessarn
