/*
 * Turns reward events into queued screen effects. Event handlers and direct calls alike end in
 * Enqueue, which keeps a single PlayQueue routine running; that routine takes effects off the
 * front, hands them to Play and waits between them. Flying icons come from a pool made in OnShow,
 * so none can fly before the first show. Delayed steps are static routines that hold a Ref to the
 * overlay and test it after the wait, because the overlay may be gone by then. The star effect
 * runs on its own timer, outside the queue.
 */
#include "game/economy/rewards/RewardClaimEffectsOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/economy/rewards/SpriteRewardAnimation.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/lighting/UI_StarVFX.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/inventory/InventoryEvents.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

using engine::Ref;
using engine::Shared;

namespace {

// Whole length of the star effect; the refresh moment below falls inside it and must not exceed
// it, since StarAfter waits for the difference.
constexpr float kStarSeconds = 2.0f;
constexpr float kStarsRefreshSeconds = 1.2f;

}  // namespace

void CurrencyAnimWidget::Describe(engine::ClassBuilder<CurrencyAnimWidget>& c) {
    c.Field<&CurrencyAnimWidget::CurrencyType>("CurrencyType")
        .Field<&CurrencyAnimWidget::Amount>("Amount")
        .Field<&CurrencyAnimWidget::Root>("Root")
        .Field<&CurrencyAnimWidget::Duration>("Duration");
}

void RewardClaimEffectsOverlay::Describe(engine::ClassBuilder<RewardClaimEffectsOverlay>& c) {
    c.Field<&RewardClaimEffectsOverlay::_widgets>("_widgets")
        .Field<&RewardClaimEffectsOverlay::_itemAnimDuration>("_itemAnimDuration")
        .Field<&RewardClaimEffectsOverlay::_itemsRoot>("_itemsRoot")
        .Field<&RewardClaimEffectsOverlay::_inventoryTarger>("_inventoryTarger")
        .Field<&RewardClaimEffectsOverlay::_managerTarger>("_managerTarger")
        .Field<&RewardClaimEffectsOverlay::_starAnimation>("_starAnimation")
        .Field<&RewardClaimEffectsOverlay::_directionUtils>("_directionUtils");
}

// Defined here because the header only forward-declares SpriteRewardAnimation, and destroying the
// pool needs the complete type.
RewardClaimEffectsOverlay::~RewardClaimEffectsOverlay() = default;

void RewardClaimEffectsOverlay::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Icons still in flight go back before their pool is replaced below.
    if (_animItemsPool) _animItemsPool->ReleaseAll();
    auto* root = _itemsRoot.TryGet();
    _animItemsPool = std::make_unique<ViewPool<SpriteRewardAnimation>>(
        root ? Ref<engine::GameObject>(&root->Owner()) : Ref<engine::GameObject>(), TemplatePath::UI_SpriteReward);
    HideCounters();
    // Shown again while open, it must not listen twice.
    if (_listening) return;
    _listening = true;
    // Granting announces on the service bus, offline income and offers on the view bus.
    Subscribe<EventViewRewardClaimEffect>(engine::Bind<&RewardClaimEffectsOverlay::OnClaimEffect>(this), true);
    SubscribeOnView<EventViewRewardClaimEffect>(engine::Bind<&RewardClaimEffectsOverlay::OnClaimEffect>(this), true);
    Subscribe<EventAddedToInventoryEffect>(engine::Bind<&RewardClaimEffectsOverlay::OnInventoryEffect>(this), true);
}

void RewardClaimEffectsOverlay::OnHide() {
    // Without this reset the next OnShow would return early and never subscribe again.
    _listening = false;
    AbstractPopupBase::OnHide();
}

void RewardClaimEffectsOverlay::OnClaimEffect(const EventViewRewardClaimEffect& e) { ApplyReward(e.RewardDataEntity); }

void RewardClaimEffectsOverlay::OnInventoryEffect(const EventAddedToInventoryEffect& e) {
    AddedToInventory(e.RewardDataEntity);
}

void RewardClaimEffectsOverlay::OnDestroy() {
    // The tween calls MoveToFront on this object, so it has to end before the object does.
    _keepInFront.Kill();
    _inventoryPulse.Kill();
    AbstractPopupBase::OnDestroy();
}

void RewardClaimEffectsOverlay::ApplyReward(const Shared<RewardDataEntity>& reward) {
    if (!reward) return;
    // Pointed now, not when the effect plays: the HUD's counters may move meanwhile.
    PointStreamsAtHud();
    Enqueue({EffectKind::Claim, reward});
}

void RewardClaimEffectsOverlay::AddedToInventory(const Shared<RewardDataEntity>& reward) {
    if (!reward) return;
    Enqueue({EffectKind::Inventory, reward});
}

// While the routine runs, a new effect only joins the list and gets its turn there. An effect
// queued while the overlay is inactive stays in the list until a later call finds it active and
// starts the routine.
void RewardClaimEffectsOverlay::Enqueue(Effect effect) {
    _effectActions.push_back(std::move(effect));
    if (_actionRoutine.IsRunning() || !IsActiveAndEnabled()) return;
    _actionRoutine = engine::StartRoutine(*this, PlayQueue(Ref<RewardClaimEffectsOverlay>(this)));
}

// Three effects queued together play at about 0, 0.5 and 1.0 seconds, and the routine ends at
// about 1.5. The wait also follows the last effect, so one that arrives just after it still keeps
// the spacing.
engine::Routine RewardClaimEffectsOverlay::PlayQueue(Ref<RewardClaimEffectsOverlay> self) {
    while (self && !self->_effectActions.empty()) {
        // Moved out and erased before playing, so the effect does not depend on the vector's
        // storage and PendingEffects counts only those still waiting.
        Effect effect = std::move(self->_effectActions.front());
        self->_effectActions.erase(self->_effectActions.begin());
        self->Play(effect);
        co_await engine::Seconds(kEffectSpacingSeconds);
    }
    // Cleared at the end so that the next Enqueue starts a new routine.
    if (self) self->_actionRoutine = {};
}

// Reward is dereferenced unchecked: ApplyReward and AddedToInventory drop null rewards before they
// reach the queue. An inventory effect plays the same way whatever the reward's kind.
void RewardClaimEffectsOverlay::Play(const Effect& effect) {
    if (effect.Kind == EffectKind::Inventory) return PlayInventory(*effect.Reward);
    switch (effect.Reward->RewardType()) {
        case RewardType::Currency: return PlayCurrency(*effect.Reward);
        case RewardType::Manager: return PlayManager(*effect.Reward);
        default: return;
    }
}

void RewardClaimEffectsOverlay::PlayCurrency(const RewardDataEntity& reward) {
    const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(&reward);
    if (!currency) return;
    // The previous claim's hide timer must go first. With a duration of 3 seconds and claims half
    // a second apart, it would otherwise hide the new counter after 2.5 seconds.
    engine::StopRoutine(_widgetDisableRoutine);
    _widgetDisableRoutine = {};
    HideCounters();
    CurrencyAnimWidget* counter = nullptr;
    for (auto& widget : _widgets)
        if (widget.CurrencyType == currency->Type) {
            counter = &widget;
            break;
        }
    // A currency without a configured counter gets no flying icons either.
    if (!counter) return;

    if (auto* label = counter->Amount.TryGet())
        label->SetText("+" + Utils::StringUtils::GetNumberWithSpaces(static_cast<double>(reward.Amount())));
    MoveToFront();
    auto* root = counter->Root.TryGet();
    if (root) root->SetActive(true);
    // Points into _widgets, so that vector must not be resized while a counter is shown.
    _shownCounter = counter;
    _widgetDisableRoutine =
        engine::StartRoutine(*this, HideCounterAfter(Ref<RewardClaimEffectsOverlay>(this), counter->Duration));
    // Other windows may open while the counter shows; it stays drawn above them.
    _keepInFront.Kill();
    // The tween animates nothing: its getter and setter are empty, and it serves only to call
    // MoveToFront on updates for as long as the counter is shown.
    _keepInFront = engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, counter->Duration)
                       .OnUpdate(engine::Bind<&RewardClaimEffectsOverlay::MoveToFront>(this))
                       .SetTarget(*this);

    const auto sprite = IconSettings::Current() ? IconSettings::Current()->GetCurrencyIcon(currency->Type) : std::nullopt;
    // The number of icons is fixed and does not grow with the amount; the counter's text carries
    // the real sum.
    if (sprite)
        for (int i = 0; i < kCurrencyIconsPerClaim; ++i) Fly(*sprite, StreamTarget(currency->Type), 0);
}

void RewardClaimEffectsOverlay::PlayManager(const RewardDataEntity& reward) {
    Fly(reward.GetRewardItemData().Icon, _managerTarger.TryGet(), 0);
}

void RewardClaimEffectsOverlay::PlayInventory(const RewardDataEntity& reward) {
    Fly(reward.GetRewardItemData().Icon, _inventoryTarger.TryGet(), reward.Amount());
    PulseInventoryTarget();
}

// Takes a pooled icon, resets its position and starts the flight. The same duration drives both
// the animation and the release, so the icon goes back when its flight is due to end.
void RewardClaimEffectsOverlay::Fly(const std::string& sprite, const engine::RectTransform* target,
                                    std::int32_t amount) {
    if (!_animItemsPool) return;
    SpriteRewardAnimation* icon = _animItemsPool->GetView(true);
    if (!icon) return;
    // A reused icon may still stand where its last flight left it.
    if (auto* rect = icon->RectTransform()) rect->AnchoredPosition = {0.0f, 0.0f};
    icon->SetAnimation(sprite, target, _itemAnimDuration, amount);
    engine::StartRoutine(*this, ReleaseAfter(Ref<RewardClaimEffectsOverlay>(this), Ref<SpriteRewardAnimation>(icon),
                                             _itemAnimDuration));
}

engine::Routine RewardClaimEffectsOverlay::ReleaseAfter(Ref<RewardClaimEffectsOverlay> self,
                                                        Ref<SpriteRewardAnimation> icon, float seconds) {
    co_await engine::Seconds(seconds);
    if (self) self->ReleaseIcon(icon);
}

// The icon is held by Ref and looked up again here, since it may have been destroyed during the
// flight.
void RewardClaimEffectsOverlay::ReleaseIcon(Ref<SpriteRewardAnimation> icon) {
    if (auto* live = icon.TryGet(); live && _animItemsPool) _animItemsPool->ReleaseView(*live);
}

void RewardClaimEffectsOverlay::PulseInventoryTarget() {
    auto* target = _inventoryTarger.TryGet();
    if (!target) return;
    engine::Transform& transform = target->Owner().GetTransform();
    // Items can arrive faster than a pulse ends; two sequences would fight over the same scale.
    // The new one carries on from the current scale.
    _inventoryPulse.Kill();
    _inventoryPulse = engine::Tweens::NewSequence();
    _inventoryPulse.Append(engine::Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, 0.3f))
        .AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(transform, {1.8f, 1.8f, 1.0f}, 0.3f).SetEase(engine::Ease::OutBounce))
        .Append(engine::Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, 0.3f))
        .AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(transform, {0.0f, 0.0f, 1.0f}, 0.3f));
    _inventoryPulse.SetTarget(*this);
}

engine::Routine RewardClaimEffectsOverlay::HideCounterAfter(Ref<RewardClaimEffectsOverlay> self, float seconds) {
    co_await engine::Seconds(seconds);
    if (self) self->HideCounters();
}

// Switches off every counter, not just the shown one, so it also clears any that were active
// before the first claim.
void RewardClaimEffectsOverlay::HideCounters() {
    for (auto& widget : _widgets)
        if (auto* root = widget.Root.TryGet()) root->SetActive(false);
    _shownCounter = nullptr;
}

const CurrencyAnimWidget* RewardClaimEffectsOverlay::ShownCounter() const { return _shownCounter; }

std::vector<SpriteRewardAnimation*> RewardClaimEffectsOverlay::FlyingIcons() const {
    return _animItemsPool ? _animItemsPool->SpawnedList() : std::vector<SpriteRewardAnimation*>{};
}

// Siblings later in the order draw on top, so the last index is the front: with 4 children that is
// 3. Without a parent there is no order to change.
void RewardClaimEffectsOverlay::MoveToFront() {
    engine::Transform& transform = Owner().GetTransform();
    if (auto* parent = transform.Parent()) transform.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
}

// The first direction set up for the currency wins; without one the result is null, and Fly passes
// that on to the icon.
const engine::RectTransform* RewardClaimEffectsOverlay::StreamTarget(CurrencyType type) const {
    for (const auto& direction : _directionUtils)
        if (auto* d = direction.TryGet(); d && d->Currency == type) return d->TargetVFX.TryGet();
    return nullptr;
}

void RewardClaimEffectsOverlay::PointStreamsAtHud() {
    auto* manager = PopupSystem::PopupManager::Instance();
    auto* hud = manager ? dynamic_cast<PopupSystem::IngameHud*>(manager->FindMade(PopupSystem::PopupType::IngameHud))
                        : nullptr;
    // Without a HUD the directions keep the targets they already have.
    if (!hud) return;
    for (const auto& direction : _directionUtils) {
        auto* d = direction.TryGet();
        if (!d) continue;
        const engine::RectTransform* point = nullptr;
        switch (d->Currency) {
            case CurrencyType::Soft: point = hud->CurrencySoftRewardPoint.TryGet(); break;
            case CurrencyType::Hard: point = hud->CurrencyHardRewardPoint.TryGet(); break;
            case CurrencyType::Volunteer: point = hud->CurrencyVolunteerRewardPoint.TryGet(); break;
        }
        // An unset HUD point leaves that direction's target as it was.
        if (point) d->SetTarget(*point);
    }
}

void RewardClaimEffectsOverlay::StarEffect() {
    auto* star = _starAnimation.TryGet();
    if (star) star->ActivateVFX();
    // Started even without a star animation, because StarAfter also publishes the event that
    // refreshes the star views.
    engine::StartRoutine(*this, StarAfter(Ref<RewardClaimEffectsOverlay>(this)));
}

// Publishes the refresh 1.2 seconds in, while the animation still plays, then waits the remaining
// 0.8 and switches it off at 2.0.
engine::Routine RewardClaimEffectsOverlay::StarAfter(Ref<RewardClaimEffectsOverlay> self) {
    co_await engine::Seconds(kStarsRefreshSeconds);
    if (!self) co_return;
    ViewEventBus::Publish(EventUpdateViewStars{});
    co_await engine::Seconds(kStarSeconds - kStarsRefreshSeconds);
    // Tested again because the overlay can also disappear during the second wait.
    if (!self) co_return;
    if (auto* star = self->_starAnimation.TryGet()) star->DeactivateVFX();
}

}  // namespace Tessarn
