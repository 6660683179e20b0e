/*
 * Plays the opening of a chest and then lists everything it gave. OnShow copies the rewards and
 * resets the window to its open state; the open button starts the Opening routine, which flies the
 * rewards out one by one through a single container and ends in ShowSummary. The continue button
 * cuts that short, or closes the window once the summary is up. Opening and the tweens in
 * _sequence run side by side, so leaving early has to stop both. The containers borrow their child
 * views from ViewGenerator and give them back when emptied.
 */
#include "game/progression/cards/ChestRewardWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/VolunteerCardService.h"

namespace Tessarn {

namespace {

constexpr float kSummaryFade = 0.2f;
constexpr float kSummaryStagger = 0.1f;

void PlaySound(const std::string& key) {
    // An empty key means that no sound is set.
    if (key.empty()) return;
    if (auto* audio = AudioHandler::Instance()) audio->Play(key);
}

// Switches an effect object off and on, so that it plays from its start.
void Replay(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

// ---- The child views ----

void ChestReward_Card::Describe(engine::ClassBuilder<ChestReward_Card>& c) {
    c.Field<&ChestReward_Card::_shardsText>("_shardsText").Field<&ChestReward_Card::_card>("_card");
}

CardItemWidget* ChestReward_Card::Card() const { return _card.TryGet(); }

// The amount is written for any kind of reward, for example "x5"; the card picture needs a
// CardRewardEntity and is left alone for other kinds.
void ChestReward_Card::Initialize(const RewardDataEntity& data) {
    const auto* reward = dynamic_cast<const CardRewardEntity*>(&data);
    if (auto* text = _shardsText.TryGet()) text->SetText("x" + std::to_string(data.Amount()));
    auto* widget = _card.TryGet();
    if (!widget || !reward) return;
    auto* cards = Get::Service<VolunteerCardService>();
    const auto card = cards ? cards->GetCard(reward->Card) : engine::Shared<Tessarn::Card>();
    // A card the player does not have leaves the widget as it is.
    if (card) widget->SetOrigin(card->SharedViewOrigin());
    // Has to follow SetOrigin, whose redraw sets the same effect from the card's upgrade state and
    // would overwrite this one.
    widget->SetBlinkVFX(true);
}

void ChestReward_Currency::Describe(engine::ClassBuilder<ChestReward_Currency>& c) {
    c.Field<&ChestReward_Currency::_amountText>("_amountText").Field<&ChestReward_Currency::_icon>("_icon");
}

void ChestReward_Currency::Initialize(const RewardDataEntity& data) {
    if (auto* text = _amountText.TryGet()) text->SetText(std::to_string(data.Amount()));
    const auto* currency = dynamic_cast<const CurrencyRewardEntity*>(&data);
    const IconSettings* icons = IconSettings::Current();
    // The icon is cleared when the reward is not a currency or no icon is found, so a reused view
    // does not keep the picture of its previous reward.
    if (auto* icon = _icon.TryGet())
        icon->Svg = currency && icons ? icons->GetCurrencyIcon(currency->Type).value_or(std::string()) : std::string();
}

// ---- The container ----

void ChestRewardContainer::Describe(engine::ClassBuilder<ChestRewardContainer>& c) {
    c.Field<&ChestRewardContainer::_canvasGroup>("_canvasGroup");
}

engine::CanvasGroup* ChestRewardContainer::Group() const { return _canvasGroup.TryGet(); }

// Gives the borrowed child back to ViewGenerator. _child is cleared before the release, so a
// nested call finds nothing to return a second time.
void ChestRewardContainer::ReturnChild() {
    if (!_child) return;
    ChestRewardBase* child = _child;
    _child = nullptr;
    ViewGenerator::ReleaseItemView(*child);
}

// The container holds at most one child, so the old one goes back first. A null reward therefore
// simply empties the container.
void ChestRewardContainer::SetReward(const engine::Shared<RewardDataEntity>& reward) {
    ReturnChild();
    if (!reward) return;
    const char* path = nullptr;
    switch (reward->RewardType()) {
        case RewardType::Card: path = TemplatePath::UI_ChestRewardCard; break;
        case RewardType::Currency: path = TemplatePath::UI_ChestRewardCurrency; break;
        default: break;
    }
    // A reward type without a view is logged and leaves the container empty; the rest of the
    // opening carries on.
    if (!path) {
        engine::Log::Error("[Chests] Chest reward view not found for type {}", engine::EnumName(reward->RewardType()));
        return;
    }
    auto* child = ViewGenerator::GetOrCreateItemView<ChestRewardBase>(path, true);
    if (!child) return;
    _child = child;
    child->SetParent(&Transform());
    // A reused view may still carry the place and scale of its last use, so both are reset under
    // the new parent before the content is filled in.
    child->Transform().SetLocalPosition(glm::vec3(0));
    child->Transform().SetLocalScale(glm::vec3(1));
    if (auto* rect = child->Owner().GetComponent<engine::RectTransform>()) rect->Fill();
    child->Initialize(*reward);
}

void ChestRewardContainer::SwitchOff() {
    ReturnChild();
    AbstractBaseViewUI::SwitchOff();
    // The fades of the window change this alpha, and a container left at 0 would be invisible at
    // its next use.
    if (auto* group = _canvasGroup.TryGet()) group->Alpha = 1;
}

// ---- The window ----

void ChestRewardWindow::Describe(engine::ClassBuilder<ChestRewardWindow>& c) {
    c.Field<&ChestRewardWindow::_openStateHolder>("_openStateHolder")
        .Field<&ChestRewardWindow::_openNowButton>("_openNowButton")
        .Field<&ChestRewardWindow::_chestImage>("_chestImage")
        .Field<&ChestRewardWindow::_chestContainer>("_chestContainer")
        .Field<&ChestRewardWindow::_rewardsCounterHolder>("_rewardsCounterHolder")
        .Field<&ChestRewardWindow::_rewardsCounterText>("_rewardsCounterText")
        .Field<&ChestRewardWindow::_rewardContainer>("_rewardContainer")
        .Field<&ChestRewardWindow::_summaryStateHolder>("_summaryStateHolder")
        .Field<&ChestRewardWindow::_summaryGrid>("_summaryGrid")
        .Field<&ChestRewardWindow::_continueButton>("_continueButton")
        .Field<&ChestRewardWindow::_animationOrigin>("_animationOrigin")
        .Field<&ChestRewardWindow::_chestTarget>("_chestTarget")
        .Field<&ChestRewardWindow::_rewardTarget>("_rewardTarget")
        .Field<&ChestRewardWindow::_flyDuration>("_flyDuration")
        .Field<&ChestRewardWindow::_visibleDuration>("_visibleDuration")
        .Field<&ChestRewardWindow::_rewardEffect>("_rewardEffect")
        .Field<&ChestRewardWindow::_currencyRewardEffect>("_currencyRewardEffect")
        .Field<&ChestRewardWindow::_chestVfxs>("_chestVfxs")
        .Field<&ChestRewardWindow::_chestOpenSound>("_chestOpenSound")
        .Field<&ChestRewardWindow::_rewardAppearSound>("_rewardAppearSound");
}

ChestRewardWindow::~ChestRewardWindow() = default;

void ChestRewardWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_openNowButton.TryGet(), engine::Bind<&ChestRewardWindow::OnOpenNowClicked>(this));
    MapButton(_continueButton.TryGet(), engine::Bind<&ChestRewardWindow::OnContinueClicked>(this));
}

// The pool is made by the first OnShow; until then the list is empty.
std::vector<ChestRewardContainer*> ChestRewardWindow::SummaryViews() const {
    return _summaryPool ? _summaryPool->SpawnedList() : std::vector<ChestRewardContainer*>{};
}

void ChestRewardWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // The pointer form of any_cast gives null for arguments of another type, and the window then
    // opens with no rewards instead of throwing.
    const auto* given = std::any_cast<ChestRewardWindowArgs>(&args);
    _args = given ? *given : ChestRewardWindowArgs{};
    _rewards = _args.Rewards.GetArray();
    // Created once and kept for later shows, which only release its views.
    if (!_summaryPool) {
        auto* grid = _summaryGrid.TryGet();
        _summaryPool = std::make_unique<ViewPool<ChestRewardContainer>>(
            grid ? engine::Ref<engine::GameObject>(&grid->Owner()) : engine::Ref<engine::GameObject>(),
            TemplatePath::UI_ChestRewardContainer);
    }
    _summaryPool->ReleaseAll();
    if (auto* flying = _rewardContainer.TryGet()) flying->SetReward({});
    // Reads _args, so it must come after they are stored above.
    SetChestPicture(false);
    SetOpenState();
    if (auto* button = _openNowButton.TryGet()) button->Owner().SetActive(true);
    // Stays hidden until Opening has brought the chest to its place, so the opening cannot be
    // skipped before that.
    if (auto* button = _continueButton.TryGet()) button->Owner().SetActive(false);
    if (auto* counter = _rewardsCounterHolder.TryGet()) counter->SetActive(false);
    SetChestVfxsActive(true);
}

void ChestRewardWindow::OnHide() {
    // The routine and the sequence are stopped together, because the sequence's last callback
    // writes to a local variable of the routine.
    engine::StopRoutine(_opening);
    _sequence.Kill();
    if (auto* flying = _rewardContainer.TryGet()) flying->SetReward({});
    AbstractPopupBase::OnHide();
}

void ChestRewardWindow::SetState(ChestRewardWindowState state) {
    _state = state;
    if (auto* holder = _openStateHolder.TryGet()) holder->SetActive(state == ChestRewardWindowState::Open);
    if (auto* holder = _summaryStateHolder.TryGet()) holder->SetActive(state == ChestRewardWindowState::Summary);
}

void ChestRewardWindow::SetOpenState() {
    SetState(ChestRewardWindowState::Open);
    if (auto* chest = _chestContainer.TryGet()) {
        // Under the target a local position of zero is the chest's resting place, which the flight
        // in Opening relies on as its end point.
        if (auto* target = _chestTarget.TryGet()) chest->Owner().SetParent(&target->Owner());
        chest->AnchoredPosition = glm::vec2(0);
        chest->GetTransform().SetLocalPosition(glm::vec3(0));
        // An earlier showing may have been left in the middle of a tween, so position and scale
        // are put back by hand.
        chest->GetTransform().SetLocalScale(glm::vec3(1));
    }
}

void ChestRewardWindow::SetChestVfxsActive(bool active) {
    for (const auto& vfx : _chestVfxs)
        if (auto* object = vfx.TryGet()) object->SetActive(active);
}

void ChestRewardWindow::SetChestPicture(bool open) {
    auto* image = _chestImage.TryGet();
    // Without icons for the chest's rarity the image keeps whatever picture it has.
    if (!image || !_args.ChestIcons) return;
    image->Svg = open ? _args.ChestIcons->IconOpen : _args.ChestIcons->Icon;
}

void ChestRewardWindow::SetCounter(std::size_t left) {
    if (auto* text = _rewardsCounterText.TryGet()) text->SetText(std::to_string(left));
}

// Gives the vector from the centre of "to" to the centre of "from". For an object resting at zero
// on "to", it is the local position that puts it over "from". With centres at (100, 50) for "from"
// and (100, 400) for "to" the result is (0, -350). A missing rectangle gives zero, so the object
// starts at its resting place.
glm::vec3 ChestRewardWindow::OffsetBetween(const engine::RectTransform* from, const engine::RectTransform* to) {
    if (!from || !to) return glm::vec3(0);
    const auto centre = [](const engine::RectF& r) { return glm::vec2(r.X + r.Width / 2, r.Y + r.Height / 2); };
    const glm::vec2 offset = centre(from->Rect()) - centre(to->Rect());
    return {offset.x, offset.y, 0};
}

void ChestRewardWindow::OnOpenNowClicked() {
    // Hidden at the first click, so the running opening is not started again.
    if (auto* button = _openNowButton.TryGet()) button->Owner().SetActive(false);
    engine::StopRoutine(_opening);
    _opening = engine::StartRoutine(*this, Opening());
}

// One button with two meanings: in the summary it closes the window, during the opening it skips
// the remaining rewards and goes straight to the summary, which still lists all of them.
void ChestRewardWindow::OnContinueClicked() {
    if (_state == ChestRewardWindowState::Summary) {
        Hide();
        return;
    }
    engine::StopRoutine(_opening);
    _sequence.Kill();
    ShowSummary();
}

// All timing derives from _flyDuration and _visibleDuration. With 0.4 and 1 seconds the chest
// flies for 0.4, pauses open for 0.2, and each reward then takes 1.6: 0.2 of waiting, 0.4 of
// flight and 1 of fading.
engine::Routine ChestRewardWindow::Opening() {
    // The chest rises from the bottom of the window to its place and grows to full size.
    if (auto* chest = _chestContainer.TryGet()) {
        auto& transform = chest->GetTransform();
        transform.SetLocalPosition(OffsetBetween(_animationOrigin.TryGet(), _chestTarget.TryGet()));
        SetChestVfxsActive(false);
        _sequence = engine::Tweens::NewSequence();
        _sequence.Append(engine::Tweens::LocalMove(transform, glm::vec3(0), _flyDuration).SetEase(engine::Ease::OutBack))
            .Join(engine::Tweens::Scale(transform, glm::vec3(1), _flyDuration));
    }
    // Waits for the length of the flight by time, not by the sequence, so the opening also goes on
    // when there is no chest object.
    co_await engine::Seconds(_flyDuration);

    // The counter shows every reward as still inside until the first one leaves.
    SetCounter(_rewards.size());
    if (auto* counter = _rewardsCounterHolder.TryGet()) counter->SetActive(true);
    if (auto* button = _continueButton.TryGet()) button->Owner().SetActive(true);
    SetChestPicture(true);
    PlaySound(_chestOpenSound);
    SetChestVfxsActive(true);
    co_await engine::Seconds(_flyDuration * 0.5f);

    const std::size_t n = _rewards.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* flying = _rewardContainer.TryGet();
        if (!flying) break;
        const bool isCurrency = _rewards[i]->RewardType() == RewardType::Currency;
        SetRewardEffectsOff();
        // The fade of the previous reward ended at 0, so without this the second and later rewards
        // would fly out invisible.
        if (auto* group = flying->Group()) group->Alpha = 1;
        flying->SetReward(_rewards[i]);
        // Counts what is still inside after this reward has left: with three rewards the counter
        // goes from 3 to 2, 1 and 0.
        SetCounter(n - 1 - i);

        const float d = _flyDuration * 0.25f;
        if (auto* chest = _chestContainer.TryGet()) {
            auto& transform = chest->GetTransform();
            // The stretch is a sequence of its own, so it plays beside the reward's. It lasts 2 *
            // d, the same as the interval the reward waits before it appears.
            auto squash = engine::Tweens::NewSequence();
            squash.Append(engine::Tweens::Scale(transform, glm::vec3(1.05f, 1.2f, 1.05f), d))
                .Append(engine::Tweens::Scale(transform, glm::vec3(1), d));
        }
        // The reward starts inside the chest, unseen, and flies to its place above it.
        auto& transform = flying->Transform();
        // The reward's resting place is zero, so this offset sets it over the chest, and the tween
        // to zero carries it out.
        transform.SetLocalPosition(OffsetBetween(_chestTarget.TryGet(), _rewardTarget.TryGet()));
        transform.SetLocalScale(glm::vec3(0));
        PlaySound(_rewardAppearSound);

        // Set by the sequence's final callback through a reference, so this variable must outlive
        // the sequence. It lives in the routine, which stays suspended below until the flag is
        // set.
        bool done = false;
        engine::CanvasGroup* group = flying->Group();
        _sequence = engine::Tweens::NewSequence();
        _sequence.AppendInterval(2 * d)
            .Append(engine::Tweens::LocalMove(transform, glm::vec3(0), _flyDuration)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete(engine::Delegate<void()>::Bound(engine::Ref<ChestRewardWindow>(this), [this, isCurrency] {
                            // Runs when the reward lands. A card leaves the currency effect off
                            // and replays the general one; a currency replays its own.
                            if (auto* currency = _currencyRewardEffect.TryGet()) currency->SetActive(isCurrency);
                            Replay(isCurrency ? _currencyRewardEffect.TryGet() : _rewardEffect.TryGet());
                        })))
            .Join(engine::Tweens::Scale(transform, glm::vec3(1), _flyDuration));
        // Without a canvas group there is no fade, and the reward gives way to the next as soon as
        // it has landed.
        if (group)
            _sequence.Append(engine::Tweens::To<float>([group] { return group->Alpha; }, [group](const float& a) { group->Alpha = a; },
                                                       0.0f, _visibleDuration)
                                 .SetEase(engine::Ease::InExpo));
        _sequence.AppendCallback(engine::Delegate<void()>::Bound(engine::Ref<ChestRewardWindow>(this), [&done] { done = true; }));
        // Holds the loop until this reward is finished; all rewards share one container, so the
        // next would otherwise replace it in mid-flight.
        co_await engine::WaitUntil([&done] { return done; });
    }
    ShowSummary();
}

void ChestRewardWindow::SetRewardEffectsOff() {
    if (auto* effect = _rewardEffect.TryGet()) effect->SetActive(false);
    if (auto* effect = _currencyRewardEffect.TryGet()) effect->SetActive(false);
}

// Reached at the end of Opening or by skipping it, so it clears whatever either may have left: the
// effects and the flying reward.
void ChestRewardWindow::ShowSummary() {
    SetState(ChestRewardWindowState::Summary);
    SetRewardEffectsOff();
    if (auto* flying = _rewardContainer.TryGet()) flying->SetReward({});
    if (!_summaryPool) return;
    _summaryPool->ReleaseAll();
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        ChestRewardContainer* view = _summaryPool->GetView(true);
        if (!view) break;
        // Keeps the grid in the order of the rewards, whatever order the pool hands out its views
        // in.
        view->Transform().SetSiblingIndex(static_cast<int>(i));
        view->SetName("ChestRewardView#" + std::to_string(i));
        view->SetReward(_rewards[i]);
        if (auto* group = view->Group()) {
            // Views start invisible and appear one after another: the first begins at once, the
            // fourth (i = 3) after 0.3 seconds and is fully shown at 0.5.
            group->Alpha = 0;
            engine::Tweens::To<float>([group] { return group->Alpha; }, [group](const float& a) { group->Alpha = a; }, 1.0f,
                                      kSummaryFade)
                .SetDelay(static_cast<float>(i) * kSummaryStagger)
                .SetTarget(*view);
        }
    }
}

}  // namespace Tessarn
