/*
 * Shows the privacy prompt and hands the player's acceptance to GDPRService. Awake removes the
 * window if consent is already stored; otherwise it fills the texts, subscribes the buttons and
 * the back key and closes the view, and Start schedules Open. Accepting plays the closing
 * animation, whose end leads to OnClosed, where the consent is stored and the window destroyed.
 * The back key raises a question about leaving the game on top of the prompt. The flags for
 * opened, blocked and destroyed keep these steps in order.
 */
#include "game/analytics/consent/GDPRWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/device/exit/AppExitService.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/transitions/UIAnimationContainer.h"

namespace Tessarn {

void GDPRWindow::Describe(engine::ClassBuilder<GDPRWindow>& c) {
    c.Field<&GDPRWindow::_animationContainer>("_animationContainer")
        .Field<&GDPRWindow::_title>("_title")
        .Field<&GDPRWindow::_text>("_text")
        .Field<&GDPRWindow::_acceptButtonText>("_acceptButtonText")
        .Field<&GDPRWindow::_acceptButton>("_acceptButton")
        .Field<&GDPRWindow::_noThanks>("_noThanks")
        .Field<&GDPRWindow::_leaveQuestion>("_leaveQuestion")
        .Field<&GDPRWindow::_leaveTitle>("_leaveTitle")
        .Field<&GDPRWindow::_leaveText>("_leaveText")
        .Field<&GDPRWindow::_leaveYes>("_leaveYes")
        .Field<&GDPRWindow::_leaveYesText>("_leaveYesText")
        .Field<&GDPRWindow::_leaveNo>("_leaveNo")
        .Field<&GDPRWindow::_leaveNoText>("_leaveNoText");
}

void GDPRWindow::Awake() {
    // Reads the preferences directly, so it works before the services have started. A returning
    // player gets no texts or subscriptions set up.
    if (GDPRService::HasConsent()) {
        RemoveSelf();
        return;
    }
    InitView();
    InitLeaveQuestion();
    ListenForBack(true);
    if (auto* accept = _acceptButton.TryGet()) accept->OnClick.Add(engine::Bind<&GDPRWindow::OnAcceptClicked>(this));
    if (auto* container = _animationContainer.TryGet()) {
        // Each animation is initialised before the container is triggered, since the trigger below
        // already puts them to use.
        for (const auto& animation : container->Animations)
            if (auto* a = animation.TryGet()) a->Init();
        // The prompt starts hidden and opens after its delay.
        container->Trigger(UITransitionTrigger::Close, true, {}, 0.0f);
    }
}

void GDPRWindow::InitView() {
#if defined(__ANDROID__)
    // The body is a single text here, and the policy address is not consulted.
    const std::string title = Lang::Get(kAndroidTitleKey, ESheet::Interface);
    const std::string text = Lang::Get(kAndroidTextKey, ESheet::Interface);
    const std::string accept = Lang::Get(kAndroidAcceptKey, ESheet::Interface);
#else
    const std::string title = Lang::Get(kTitleKey, ESheet::Interface);
    // The body is two texts joined by a line break. The second depends on the address: when it is
    // empty the no-link wording is used, so the prompt does not offer a link that could not open.
    const std::string text =
        Lang::Get(kTextKey, ESheet::Interface) + "\n" +
        Lang::Get(GDPRService::PrivacyPolicyAddress().empty() ? kTextMoreNoLinkKey : kTextMoreKey, ESheet::Interface);
    const std::string accept = Lang::Get(kAcceptKey, ESheet::Interface);
#endif
    if (auto* label = _title.TryGet()) label->SetText(title);
    if (auto* label = _text.TryGet()) label->SetText(text);
    if (auto* label = _acceptButtonText.TryGet()) label->SetText(accept);
    // The prompt has no refusal of its own; the way out without accepting is the question behind
    // the back key.
    if (auto* noThanks = _noThanks.TryGet()) noThanks->SetActive(false);
}

// Borrows the title and the yes and no captions from the game's exit question and has its own body
// text. The captions come from the Common sheet, the other two from Interface.
void GDPRWindow::InitLeaveQuestion() {
    if (auto* label = _leaveTitle.TryGet()) label->SetText(Lang::Get(AppExitService::kTitleKey, ESheet::Interface));
    if (auto* label = _leaveText.TryGet()) label->SetText(Lang::Get(kLeaveTextKey, ESheet::Interface));
    if (auto* label = _leaveYesText.TryGet()) label->SetText(Lang::Get(AppExitService::kYesKey, ESheet::Common));
    if (auto* label = _leaveNoText.TryGet()) label->SetText(Lang::Get(AppExitService::kNoKey, ESheet::Common));
    if (auto* yes = _leaveYes.TryGet()) yes->OnClick.Add(engine::Bind<&GDPRWindow::OnLeaveConfirmed>(this));
    if (auto* no = _leaveNo.TryGet()) no->OnClick.Add(engine::Bind<&GDPRWindow::OnLeaveDeclined>(this));
    // Must start inactive, because IsAskingToLeave takes the object's active state as the answer
    // and would otherwise block accepting.
    if (auto* question = _leaveQuestion.TryGet()) question->SetActive(false);
}

void GDPRWindow::ListenForBack(bool listen) {
    if (!engine::Application::Exists()) return;
    auto* ui = engine::Application::Current().Find<engine::UiSystem>();
    if (!ui) return;
    // Removing first means that listening twice still leaves one subscription, so one key press is
    // handled once.
    ui->Input().Back.Remove(engine::Bind<&GDPRWindow::OnBackPressed>(this));
    if (listen) ui->Input().Back.Add(engine::Bind<&GDPRWindow::OnBackPressed>(this));
}

bool GDPRWindow::IsAskingToLeave() const {
    const auto* question = _leaveQuestion.TryGet();
    // A missing question object counts as not asking, so accepting still works without it.
    return question && question->ActiveSelf();
}

void GDPRWindow::OnBackPressed() {
    // Once accepted the prompt is on its way out, and the game's own back key takes over.
    if (_blocked) return;
    // A second press of the back key answers no: the first opens the question, the second closes
    // it and the prompt remains.
    if (IsAskingToLeave()) return OnLeaveDeclined();
    if (auto* question = _leaveQuestion.TryGet()) question->SetActive(true);
}

void GDPRWindow::OnLeaveDeclined() {
    if (auto* question = _leaveQuestion.TryGet()) question->SetActive(false);
}

void GDPRWindow::OnLeaveConfirmed() {
    if (!engine::Application::Exists()) return;
    // As the game's own exit question does, though before consent nothing waits to be saved.
    auto& app = engine::Application::Current();
    app.NotifyQuit();
    app.RequestQuit();
}

void GDPRWindow::Start() {
    // Guards against Start still being called after Awake has asked for the object's destruction;
    // no opening is scheduled then.
    if (_destroyed) return;
    RoutineExtensions::After(this, kOpenDelay, engine::Bind<&GDPRWindow::Open>(this));
}

void GDPRWindow::Open() {
    // Set when the opening animation begins, not when it ends, so the player can accept while the
    // prompt is still moving in.
    _opened = true;
    if (auto* container = _animationContainer.TryGet())
        container->Trigger(UITransitionTrigger::Open, false, {}, kOpenDuration);
}

void GDPRWindow::OnAcceptClicked() {
    // Ignores a press while the prompt is closing, before it has begun to open, or while the leave
    // question is up.
    if (_blocked || !_opened || IsAskingToLeave()) return;
    // Not reset anywhere, so one window closes and accepts at most once.
    _blocked = true;
    auto* container = _animationContainer.TryGet();
    // With no container there is no animation to report its end, so the closing step is run
    // directly.
    if (!container) return OnClosed();
    container->Trigger(UITransitionTrigger::Close, false, engine::Bind<&GDPRWindow::OnClosed>(this), kCloseDuration);
}

void GDPRWindow::OnClosed() {
    // Runs after the closing animation, so the start of the services stays held until the prompt
    // has left the screen.
    if (auto* consent = Get::Service<GDPRService>()) {
        consent->Accept();
    } else {
        engine::Log::Error("[Consent] accepted before the services exist; the start stays held");
    }
    RemoveSelf();
}

void GDPRWindow::OnPointerUp(const engine::PointerEvent& e) {
    // A release outside the window or at the end of a drag is not a click, so dragging across a
    // link does not open it.
    if (e.Inside && !e.Dragged) OnPointerClick(e.Position);
}

void GDPRWindow::OnPointerClick(glm::vec2 pointer) {
    auto* text = _text.TryGet();
    auto* consent = Get::Service<GDPRService>();
    // The label finds the link under the pointer and the service holds the actions, so both are
    // needed; without either the click is dropped.
    if (text && consent) consent->PointClick(*text, pointer);
}

void GDPRWindow::RemoveSelf() {
    // Set before Destroy so that Start can tell the window is going even if the object lives a
    // little longer.
    _destroyed = true;
    Owner().Destroy();
}

void GDPRWindow::OnDestroy() {
    // The UI input belongs to the application and can outlive this window; a subscription left
    // there would call a destroyed object on the next back press.
    ListenForBack(false);
    // Bind is called with the same method and object as when the handler was added, which is how
    // the handler to remove is identified.
    if (auto* accept = _acceptButton.TryGet()) accept->OnClick.Remove(engine::Bind<&GDPRWindow::OnAcceptClicked>(this));
    if (auto* yes = _leaveYes.TryGet()) yes->OnClick.Remove(engine::Bind<&GDPRWindow::OnLeaveConfirmed>(this));
    if (auto* no = _leaveNo.TryGet()) no->OnClick.Remove(engine::Bind<&GDPRWindow::OnLeaveDeclined>(this));
}

void RegisterConsentClasses(engine::ClassRegistry& classes) { classes.Add<GDPRWindow>(); }

}  // namespace Tessarn
