/*
 * Shows a location's reward chest and turns taps on it into collection requests; no coins move
 * here. The current location id selects a boolean flag in the shared view variables, and that flag
 * drives the objects, particles and animator state on show. A tap publishes a request on the view
 * bus, the reward system answers by clearing the flag and publishing the taken event, and that
 * event plays the effect and later asks for the floating label.
 */
#include "game/economy/income/PeriodicRewardChestView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/income/PeriodicSoftCurrencyRewardSystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/EngineExtensions.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

namespace {
/// Seconds the collection's income label stays.
constexpr float kRewardLabelSeconds = 1.2f;
}  // namespace

void PeriodicRewardChestView::Describe(engine::ClassBuilder<PeriodicRewardChestView>& c) {
    c.Field<&PeriodicRewardChestView::ActiveStateObjects>("ActiveStateObjects")
        .Field<&PeriodicRewardChestView::InactiveStateObjects>("InactiveStateObjects")
        .Field<&PeriodicRewardChestView::ActiveStatePS>("ActiveStatePS")
        .Field<&PeriodicRewardChestView::InactiveStatePS>("InactiveStatePS")
        .Field<&PeriodicRewardChestView::FX_Collect>("FX_Collect")
        .Field<&PeriodicRewardChestView::RewardAnimationPos>("RewardAnimationPos")
        .Field<&PeriodicRewardChestView::IncomeAmountAnimDelay>("IncomeAmountAnimDelay")
        .Field<&PeriodicRewardChestView::Animator>("Animator")
        .Operation<&PeriodicRewardChestView::TryCollect>("TryCollect");
}

void PeriodicRewardChestView::TryCollect() {
    // `_active` is the last flag value shown, so a tap before a flag is bound, or after it was
    // cleared, publishes nothing.
    if (_active) ViewEventBus::Publish(EventRequestActivatePeriodicSoftCurrencyReward{});
}

void PeriodicRewardChestView::OnEnable() {
    // The location's objects are made before the location becomes the current one, so the chest
    // follows the current id rather than reading it once.
    Get::ViewVars().CurrentLocationId.AddListener(engine::Bind<&PeriodicRewardChestView::OnLocationId>(this), true);
    _takenToken = EventBuses::Current().Service.Subscribe<EventPeriodicSoftCurrencyRewardTaken>(
        engine::Bind<&PeriodicRewardChestView::OnRewardTaken>(this));
}

void PeriodicRewardChestView::OnDisable() {
    // Without an application the whole teardown is skipped, so the shared variables and the bus
    // are not touched and `_flag` and `_takenToken` keep their values.
    if (!engine::Application::Exists()) return;
    Get::ViewVars().CurrentLocationId.RemoveListener(engine::Bind<&PeriodicRewardChestView::OnLocationId>(this));
    // Leaves `_flag` null, which lets OnLocationId bind again after the next OnEnable even when
    // the location id has not changed.
    StopListeningToFlag();
    EventBuses::Current().Service.Unsubscribe(_takenToken);
    _takenToken = {};
}

void PeriodicRewardChestView::StopListeningToFlag() {
    if (_flag) _flag->RemoveListener(engine::Bind<&PeriodicRewardChestView::OnRewardFlag>(this));
    _flag = nullptr;
}

// With the ids "A", none, "A", "B" in turn, the chest binds to A's flag once, ignores the next two
// calls and then moves over to B's flag.
void PeriodicRewardChestView::OnLocationId(const std::optional<std::string>& locationId) {
    // None while travelling: the chest keeps the location it stands in.
    if (!locationId || (_flag && locationId == _locationId)) return;
    // The old flag must be let go before `_flag` is overwritten, or a change in the former
    // location would still switch this chest.
    StopListeningToFlag();
    _locationId = locationId;
    // Keeps the address of the variable, so the variable has to stay in place for as long as this
    // view listens to it.
    _flag = &Get::ViewVars().PeriodicRewardActive(*locationId);
    _flag->AddListener(engine::Bind<&PeriodicRewardChestView::OnRewardFlag>(this), true);
}

// The event is raised after the switch, so its listeners already see IsActive() return true.
void PeriodicRewardChestView::OnRewardFlag(bool active) {
    SwitchState(active);
    if (active) UOnRewardAvailable();
}

// The active and inactive lists get opposite values. The inactive objects are set last, so an
// object put in both lists ends with the inactive value.
void PeriodicRewardChestView::SwitchState(bool active) {
    _active = active;
    if (auto* animator = Animator.TryGet()) animator->SetBool("State", active);
    for (const auto& object : ActiveStateObjects) EngineExtensions::SetActiveSafe(object.TryGet(), active);
    for (const auto& object : InactiveStateObjects) EngineExtensions::SetActiveSafe(object.TryGet(), !active);
    for (const auto& effect : ActiveStatePS) EngineExtensions::SetPlaying(effect.TryGet(), active, true);
    for (const auto& effect : InactiveStatePS) EngineExtensions::SetPlaying(effect.TryGet(), !active, true);
}

// The ready look is not changed here: that comes through the flag, which the system clears before
// it publishes this event.
void PeriodicRewardChestView::OnRewardTaken(const EventPeriodicSoftCurrencyRewardTaken& taken) {
    if (auto* effect = FX_Collect.TryGet()) effect->Play();
    // Copied out because the delayed callback runs after this handler has returned, when the event
    // may be gone.
    const float amount = taken.RewardAmount;
    engine::Ref<PeriodicRewardChestView> self(this);
    RoutineExtensions::After(this, IncomeAmountAnimDelay, engine::Delegate<void()>::Bound(self, [self, amount] {
        const engine::GameObject* at = self->RewardAnimationPos.TryGet();
        // The position is read when the delay ends, so the label starts where the anchor is by
        // then, or at the chest itself when no anchor is set.
        const glm::vec3 position = at ? at->GetTransform().Position() : self->GetTransform().Position();
        ViewEventBus::Publish(EventRequestIncomeWorldAnimation{.Position = position, .Amount = amount,
                                                               .Duration = kRewardLabelSeconds});
    }));
    // Raised at once, without waiting for the delayed label.
    UOnClaim();
}

}  // namespace Tessarn
