#include "game/analytics/consent/GDPRWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/consent/GDPRService.h"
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
        .Field<&GDPRWindow::_noThanks>("_noThanks");
}

void GDPRWindow::Awake() {
    if (GDPRService::HasConsent()) {
        RemoveSelf();
        return;
    }
    InitView();
    if (auto* accept = _acceptButton.TryGet()) accept->OnClick.Add(engine::Bind<&GDPRWindow::OnAcceptClicked>(this));
    if (auto* container = _animationContainer.TryGet()) {
        for (const auto& animation : container->Animations)
            if (auto* a = animation.TryGet()) a->Init();
        // The prompt starts hidden and opens after its delay.
        container->Trigger(UITransitionTrigger::Close, true, {}, 0.0f);
    }
}

void GDPRWindow::InitView() {
#if defined(__ANDROID__)
    const std::string title = Lang::Get(kAndroidTitleKey, ESheet::Interface);
    const std::string text = Lang::Get(kAndroidTextKey, ESheet::Interface);
    const std::string accept = Lang::Get(kAndroidAcceptKey, ESheet::Interface);
#else
    const std::string title = Lang::Get(kTitleKey, ESheet::Interface);
    const std::string text =
        Lang::Get(kTextKey, ESheet::Interface) + "\n" + Lang::Get(kTextMoreKey, ESheet::Interface);
    const std::string accept = Lang::Get(kAcceptKey, ESheet::Interface);
#endif
    if (auto* label = _title.TryGet()) label->SetText(title);
    if (auto* label = _text.TryGet()) label->SetText(text);
    if (auto* label = _acceptButtonText.TryGet()) label->SetText(accept);
    if (auto* noThanks = _noThanks.TryGet()) noThanks->SetActive(false);
}

void GDPRWindow::Start() {
    if (_destroyed) return;
    RoutineExtensions::After(this, kOpenDelay, engine::Bind<&GDPRWindow::Open>(this));
}

void GDPRWindow::Open() {
    _opened = true;
    if (auto* container = _animationContainer.TryGet())
        container->Trigger(UITransitionTrigger::Open, false, {}, kOpenDuration);
}

void GDPRWindow::OnAcceptClicked() {
    if (_blocked || !_opened) return;
    _blocked = true;
    auto* container = _animationContainer.TryGet();
    if (!container) return OnClosed();
    container->Trigger(UITransitionTrigger::Close, false, engine::Bind<&GDPRWindow::OnClosed>(this), kCloseDuration);
}

void GDPRWindow::OnClosed() {
    if (auto* consent = Get::Service<GDPRService>()) {
        consent->Accept();
    } else {
        engine::Log::Error("[Consent] accepted before the services exist; the start stays held");
    }
    RemoveSelf();
}

void GDPRWindow::OnPointerUp(const engine::PointerEvent& e) {
    if (e.Inside && !e.Dragged) OnPointerClick(e.Position);
}

void GDPRWindow::OnPointerClick(glm::vec2 pointer) {
    auto* text = _text.TryGet();
    auto* consent = Get::Service<GDPRService>();
    if (text && consent) consent->PointClick(*text, pointer);
}

void GDPRWindow::RemoveSelf() {
    _destroyed = true;
    Owner().Destroy();
}

void GDPRWindow::OnDestroy() {
    if (auto* accept = _acceptButton.TryGet()) accept->OnClick.Remove(engine::Bind<&GDPRWindow::OnAcceptClicked>(this));
}

void RegisterConsentClasses(engine::ClassRegistry& classes) { classes.Add<GDPRWindow>(); }

}  // namespace Tessarn
