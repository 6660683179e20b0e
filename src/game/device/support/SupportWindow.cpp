/*
 * Shows a support card with an FAQ button and an OK button. OnShow decides whether the FAQ button
 * can be seen, and the callbacks mapped to the two buttons open the FAQ or hide the window.
 */
#include "game/device/support/SupportWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/device/support/SupportService.h"

namespace Tessarn::PopupSystem {

void SupportWindow::Describe(engine::ClassBuilder<SupportWindow>& c) {
    c.Field<&SupportWindow::_faqButton>("_faqButton").Field<&SupportWindow::_okButton>("_okButton");
}

void SupportWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // The button's owning object is switched off, not just the button, whenever the FAQ address is
    // empty.
    if (auto* faq = _faqButton.TryGet()) faq->Owner().SetActive(!SupportService::FaqAddress().empty());
}

void SupportWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_faqButton.TryGet(), engine::Bind<&SupportWindow::OnFaq>(this));
    MapButton(_okButton.TryGet(), engine::Bind<&SupportWindow::OnOk>(this));
}

void SupportWindow::OnOk() { Hide(); }

void SupportWindow::OnFaq() {
    if (auto* desk = SupportService::Instance()) desk->ShowFAQ();
}

}  // namespace Tessarn::PopupSystem
