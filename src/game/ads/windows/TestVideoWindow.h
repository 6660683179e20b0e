#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "platform/AdMediation.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {
class ProgressBarView;
}

namespace Tessarn::PopupSystem {

/// What the test-video card counts down and whom it answers.
struct TestVideoArgs {
    float Seconds = platform::kTestVideoSeconds;
    std::function<void(platform::TestVideoEnd)> Answer;
};

/// The local stand-in's video: "Test video: no ad is shown and nothing is sent", counting down on
/// real time while the game stands paused. Closing it once the countdown has ended is a watched
/// video; closing it before, by its buttons or the back key, is one closed early. Each showing
/// answers once; a card hidden any other way answers closed early.
class TestVideoWindow : public AbstractPopupBase {
    ENGINE_CLASS(TestVideoWindow, AbstractPopupBase)
public:
    TestVideoWindow() { WantsUpdates(engine::kUpdate); }
    static void Describe(engine::ClassBuilder<TestVideoWindow>& c);

    PopupType Type() const override { return PopupType::TestVideoWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }
    void HandleCloseButton() override { Finish(); }

    /// Installs this card as the way the device's local ad stand-in shows a video.
    static void UseForMediation(platform::AdMediation& mediation);

    /// Whole seconds left of the countdown (0 once it has ended).
    int SecondsLeft() const;

protected:
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;
    void Update(float deltaTime) override;

private:
    void Finish();
    void Answer(platform::TestVideoEnd end);
    void ShowProgress();

    engine::Ref<engine::Label> _countdownText;
    engine::Ref<ProgressBarView> _progressBar;
    engine::Ref<engine::Button> _skipButton;
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::GameObject> _doneText;
    std::function<void(platform::TestVideoEnd)> _answer;
    double _endsAt = 0;
    float _seconds = 0;
    int _shownSeconds = -1;
};

}  // namespace Tessarn::PopupSystem
