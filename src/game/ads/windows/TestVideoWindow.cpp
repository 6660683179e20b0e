/*
 * Shows a countdown card in place of a video and reports through a stored callback whether it was
 * watched to the end. The mediation's request opens the popup, OnShow takes over the callback and
 * fixes the end time, and Update redraws until an answer is given. Every way out passes through
 * Answer, which empties the callback before calling it, so the first answer is the one that
 * counts.
 */
#include "game/ads/windows/TestVideoWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn::PopupSystem {
namespace {
// Real time: the game is paused while a video is on screen.
double Now() { return engine::Application::Current().Clock().UnscaledSinceStart; }

void SetActive(engine::Button* button, bool active) {
    if (button) button->Owner().SetActive(active);
}
}  // namespace

void TestVideoWindow::Describe(engine::ClassBuilder<TestVideoWindow>& c) {
    c.Field<&TestVideoWindow::_countdownText>("_countdownText")
        .Field<&TestVideoWindow::_progressBar>("_progressBar")
        .Field<&TestVideoWindow::_skipButton>("_skipButton")
        .Field<&TestVideoWindow::_collectButton>("_collectButton")
        .Field<&TestVideoWindow::_doneText>("_doneText");
}

void TestVideoWindow::UseForMediation(platform::AdMediation& mediation) {
    mediation.SetTestVideoCard([](float seconds, std::function<void(platform::TestVideoEnd)> answer) {
        auto* popups = PopupManager::Instance();
        try {
            if (popups) {
                // The callback is copied into the arguments, not moved, so the fallback below can
                // still call it when ShowPopup throws std::out_of_range.
                popups->ShowPopup(PopupType::TestVideoWindow, TestVideoArgs{seconds, answer});
                return;
            }
        } catch (const std::out_of_range&) {
        }
        engine::Log::Error("[Ads] no test-video card to show; the video counts as closed early");
        answer(platform::TestVideoEnd::ClosedEarly);
    });
}

// Rounding up keeps the count at 1 until the end time is really reached: with 2.6 seconds left it
// gives 3, with 0.2 it gives 1. Past the end the difference is negative and is held at 0.
int TestVideoWindow::SecondsLeft() const { return std::max(0, static_cast<int>(std::ceil(_endsAt - Now()))); }

void TestVideoWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // A card still open from an earlier video is answered now, so no video is left hanging.
    Answer(platform::TestVideoEnd::ClosedEarly);
    TestVideoArgs given;
    if (const auto* passed = std::any_cast<TestVideoArgs>(&args)) given = *passed;
    _answer = std::move(given.Answer);
    _seconds = std::max(0.0f, given.Seconds);
    _endsAt = Now() + _seconds;
    // SecondsLeft is never negative, so -1 forces the first ShowProgress to set the labels and
    // buttons, even for a countdown of zero seconds.
    _shownSeconds = -1;
    ShowProgress();
}

void TestVideoWindow::OnHide() {
    AbstractPopupBase::OnHide();
    // After Finish the callback is already empty and this does nothing; it matters when the card
    // is hidden by another route.
    Answer(platform::TestVideoEnd::ClosedEarly);
}

void TestVideoWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_skipButton.TryGet(), engine::Bind<&TestVideoWindow::Finish>(this));
    MapButton(_collectButton.TryGet(), engine::Bind<&TestVideoWindow::Finish>(this));
}

void TestVideoWindow::Update(float) {
    if (_answer) ShowProgress();
}

void TestVideoWindow::ShowProgress() {
    const int left = SecondsLeft();
    // The bar moves on every call, while the texts and buttons below change only with the whole
    // second. With 4 of 10 seconds left it stands at 1 - 4/10 = 0.6; a zero length skips the
    // division and shows a full bar.
    if (auto* bar = _progressBar.TryGet())
        bar->SetProgress(_seconds > 0 ? std::clamp(static_cast<float>(1.0 - (_endsAt - Now()) / _seconds), 0.0f, 1.0f) : 1.0f);
    if (left == _shownSeconds) return;
    _shownSeconds = left;
    const bool done = left == 0;
    if (auto* text = _countdownText.TryGet()) {
        text->Owner().SetActive(!done);
        text->SetText(Utils::TextFormat::Format(Lang::Get("TestVideoWindow.Countdown", ESheet::Interface), left));
    }
    if (auto* doneText = _doneText.TryGet()) doneText->SetActive(done);
    SetActive(_skipButton.TryGet(), !done);
    SetActive(_collectButton.TryGet(), done);
}

void TestVideoWindow::Finish() {
    const bool watched = _answer && SecondsLeft() == 0;
    // The answer must go out before Hide, because OnHide would otherwise report a watched video as
    // closed early. The reply may itself have hidden the card, hence the IsShowed test.
    Answer(watched ? platform::TestVideoEnd::Watched : platform::TestVideoEnd::ClosedEarly);
    if (IsShowed()) Hide();
}

void TestVideoWindow::Answer(platform::TestVideoEnd end) {
    // Emptying the member first means that a reply which hides this card, and so comes back here
    // through OnHide, finds nothing left to call.
    if (auto reply = std::exchange(_answer, nullptr)) reply(end);
}

}  // namespace Tessarn::PopupSystem
