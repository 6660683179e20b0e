#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
class GameObject;
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

class ProgressBarView;
class QuestViewOrigin;
class TutorialElement;
struct Progress;

/// One quest of the HUD list: icon, description, a bar and count while open, a claim button once
/// claimable; tapping it opens the quest's info window.
class QuestHudWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(QuestHudWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<QuestHudWidget>& c);
    ~QuestHudWidget() override;

    /// Shows the quest (none leaves the entry empty), following its progress and claim state.
    void SetWidget(const engine::Shared<QuestViewOrigin>& viewOrigin);
    const engine::Shared<QuestViewOrigin>& ViewOrigin() const { return _viewOrigin; }

    void OnClaimClicked();
    void OnRedirectClicked();
    /// A tutorial step taps the entry: claims when it can, else opens the info window.
    void TutorialClickCallback();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchOff() override;
    void OnDestroy() override;

private:
    void OnProgressChanged(const engine::Shared<Progress>& progress);
    void OnRewardStateChanged(RewardItemState state);
    void StopFollowing();

    engine::Ref<engine::Icon> _questIcon;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::GameObject> _inProgressHolder;
    engine::Ref<engine::GameObject> _completedHolder;
    engine::Ref<ProgressBarView> _progressBar;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Button> _redirectButton;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<TutorialElement> _tutorialElement;
    // Shown for a story quest: its title sits on the story ribbon.
    engine::Ref<engine::GameObject> _storyStyle;
    engine::Shared<QuestViewOrigin> _viewOrigin;
};

}  // namespace Tessarn
