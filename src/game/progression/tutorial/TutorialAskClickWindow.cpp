/*
 * Lays a continue button and a pointer over a tutorial element and turns the player's tap into two
 * effects: the element is activated, then the step's callback runs. Set supplies both targets,
 * Update keeps the button on the element as it moves, and Btn_Continue or another way of hiding
 * ends it.
 */
#include "game/progression/tutorial/TutorialAskClickWindow.h"

#include "engine/scene/GameObject.h"
#include "game/progression/tutorial/TutorialElement.h"

namespace Tessarn::PopupSystem {

void TutorialAskClickWindow::Describe(engine::ClassBuilder<TutorialAskClickWindow>& c) {
    c.Field<&TutorialAskClickWindow::_tutorialPointer>("_tutorialPointer")
        .Field<&TutorialAskClickWindow::_buttonRoot>("_buttonRoot")
        .Operation<&TutorialAskClickWindow::Btn_Continue>("Btn_Continue");
}

void TutorialAskClickWindow::Set(const TutorialAskClickWindowData& data) {
    _continueCallback = data.ContinueCallback;
    _tutorialElement = data.PointerData.TutorElement;
    MoveButtonToElement();
    if (auto* pointer = _tutorialPointer.TryGet()) pointer->Init(data.PointerData);
}

void TutorialAskClickWindow::Update(float) { MoveButtonToElement(); }

void TutorialAskClickWindow::MoveButtonToElement() {
    auto* element = _tutorialElement.TryGet();
    auto* button = _buttonRoot.TryGet();
    if (element && button) MoveOnto(*button, element->Owner());
}

void TutorialAskClickWindow::Btn_Continue() {
    // The tap reaches the real control under the overlay first.
    if (auto* element = _tutorialElement.TryGet()) element->Activate();
    // Taken out before Hide, because OnHide clears the member. Calling it last also lets the
    // callback call Set for a next tap without this hide wiping the new data.
    auto callback = std::move(_continueCallback);
    _continueCallback = {};
    Hide();
    if (callback.IsAlive()) callback();
}

void TutorialAskClickWindow::OnHide() {
    AbstractPopupBase::OnHide();
    _tutorialElement.Reset();
    _continueCallback = {};
    if (auto* pointer = _tutorialPointer.TryGet()) pointer->Deinit();
}

}  // namespace Tessarn::PopupSystem
