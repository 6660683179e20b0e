/*
 * Shows one quest in the HUD list and turns taps into view bus events. SetWidget binds the entry
 * to a quest's view origin, whose progress and reward state then drive the bar, the count and the
 * two holders through listeners. Entries are pooled, so StopFollowing detaches the old quest
 * before a new one is set, when the entry is switched off and when it is destroyed. Button
 * handlers follow enabling and disabling instead, and read the current quest only when clicked.
 */
#include "game/progression/quests/QuestHudWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestViewOrigin.h"
#include "game/progression/tutorial/TutorialElement.h"

namespace Tessarn {

void QuestHudWidget::Describe(engine::ClassBuilder<QuestHudWidget>& c) {
    c.Field<&QuestHudWidget::_questIcon>("_questIcon")
        .Field<&QuestHudWidget::_descriptionText>("_descriptionText")
        .Field<&QuestHudWidget::_inProgressHolder>("_inProgressHolder")
        .Field<&QuestHudWidget::_completedHolder>("_completedHolder")
        .Field<&QuestHudWidget::_progressBar>("_progressBar")
        .Field<&QuestHudWidget::_progressText>("_progressText")
        .Field<&QuestHudWidget::_redirectButton>("_redirectButton")
        .Field<&QuestHudWidget::_claimButton>("_claimButton")
        .Field<&QuestHudWidget::_tutorialElement>("_tutorialElement")
        .Field<&QuestHudWidget::_storyStyle>("_storyStyle");
}

QuestHudWidget::~QuestHudWidget() = default;

void QuestHudWidget::OnEnable() {
    AbstractBaseViewUI::OnEnable();
    // Clicks are attached per enable and detached in OnDisable; keep the two in step, or a
    // re-enabled entry could answer one click twice.
    if (auto* claim = _claimButton.TryGet()) claim->OnClick.Add<&QuestHudWidget::OnClaimClicked>(this);
    if (auto* redirect = _redirectButton.TryGet()) redirect->OnClick.Add<&QuestHudWidget::OnRedirectClicked>(this);
}

void QuestHudWidget::OnDisable() {
    if (auto* claim = _claimButton.TryGet()) claim->OnClick.Remove<&QuestHudWidget::OnClaimClicked>(this);
    if (auto* redirect = _redirectButton.TryGet()) redirect->OnClick.Remove<&QuestHudWidget::OnRedirectClicked>(this);
    AbstractBaseViewUI::OnDisable();
}

// Clears the origin after removing both listeners, so calling it again does nothing, and a late
// click finds no quest to act on.
void QuestHudWidget::StopFollowing() {
    if (!_viewOrigin) return;
    _viewOrigin->Progress.RemoveListener(engine::Bind<&QuestHudWidget::OnProgressChanged>(this));
    _viewOrigin->RewardState.RemoveListener(engine::Bind<&QuestHudWidget::OnRewardStateChanged>(this));
    _viewOrigin = {};
}

void QuestHudWidget::SetWidget(const engine::Shared<QuestViewOrigin>& viewOrigin) {
    // Runs even when the new origin is null, which is how an entry is emptied. The labels and icon
    // keep their last content in that case.
    StopFollowing();
    if (!viewOrigin) return;
    _viewOrigin = viewOrigin;
    // Named after its quest rather than its pool number, so that an entry is found by the quest it shows;
    // the pool still files it under the part before the "#".
    const std::string name = Name();
    // An entry named "Entry#3" that gets the quest "q7" becomes "Entry#q7". On reuse the part
    // after "#" is replaced, so ids do not pile up; a name without "#" is kept whole.
    SetName(name.substr(0, name.find('#')) + "#" + _viewOrigin->Data.QuestID);
    if (auto* icon = _questIcon.TryGet()) {
        icon->Svg = _viewOrigin->QuestIcon;
        // Hides the icon's whole object when the quest has no picture, and shows it again when a
        // reused entry gets a quest that has one.
        icon->Owner().SetActive(!_viewOrigin->QuestIcon.empty());
    }
    _viewOrigin->Progress.AddListener(engine::Bind<&QuestHudWidget::OnProgressChanged>(this), true);
    _viewOrigin->RewardState.AddListener(engine::Bind<&QuestHudWidget::OnRewardStateChanged>(this), true);
    if (auto* element = _tutorialElement.TryGet()) {
        // The callback is set before the element is registered under the quest id, so it is in
        // place by the time the element can be found.
        element->SetActivationEvent(engine::Bind<&QuestHudWidget::TutorialClickCallback>(this));
        element->SetCollectionArgAndRegister(_viewOrigin->Data.QuestID);
    }
    const bool story = _viewOrigin->Data.QuestType == QuestType::Story;
    // Set for both outcomes, because a reused entry may have shown a story quest before.
    if (auto* style = _storyStyle.TryGet()) style->SetActive(story);
    if (auto* label = _descriptionText.TryGet())
        LocalizationUtils::Current().SetLocalizeText(*label, {.Key = _viewOrigin->Data.Title, .ESheet = ESheet::Quests}, true);
}

void QuestHudWidget::OnProgressChanged(const engine::Shared<Progress>& progress) {
    // A missing progress leaves the last bar and count in place.
    if (!progress) return;
    if (auto* bar = _progressBar.TryGet()) bar->SetProgress(progress->GetFillPercent());
    // The count is not capped: a counting quest past its target shows how far past it is.
    if (auto* text = _progressText.TryGet()) text->SetText(progress->GetUncappedMessage());
}

// The holders are tested separately rather than as opposites: in any state other than CanClaim and
// NotClaimed both are hidden.
void QuestHudWidget::OnRewardStateChanged(RewardItemState state) {
    if (auto* completed = _completedHolder.TryGet()) completed->SetActive(state == RewardItemState::CanClaim);
    if (auto* inProgress = _inProgressHolder.TryGet()) inProgress->SetActive(state == RewardItemState::NotClaimed);
}

void QuestHudWidget::OnClaimClicked() {
    if (_viewOrigin) ViewEventBus::Publish(EventRequestClaimQuestReward{.QuestID = _viewOrigin->Data.QuestID});
}

// Despite its name this asks for the quest's info window; the redirect event is published from
// that window's own button.
void QuestHudWidget::OnRedirectClicked() {
    if (_viewOrigin) ViewEventBus::Publish(EventRequestShowQuestInfoPopup{.QuestId = _viewOrigin->Data.QuestID});
}

// Reads the reward state at the moment of the tap and goes through the same handlers as the real
// buttons, so both paths publish identical events.
void QuestHudWidget::TutorialClickCallback() {
    if (!_viewOrigin) return;
    if (_viewOrigin->RewardState.Value() == RewardItemState::CanClaim) {
        OnClaimClicked();
    } else {
        OnRedirectClicked();
    }
}

void QuestHudWidget::SwitchOff() {
    // A pooled entry waiting for its next quest must not keep drawing, or tapping for, its last one.
    StopFollowing();
    AbstractBaseViewUI::SwitchOff();
}

void QuestHudWidget::OnDestroy() {
    // Covers an entry destroyed while still bound to a quest, whose origin would otherwise keep
    // listeners to a dead object.
    StopFollowing();
    AbstractBaseViewUI::OnDestroy();
}

}  // namespace Tessarn
