/*
 * Renders the tutorial's dialogue and ask-click windows at several phone sizes and saves a picture
 * of each. A test places a target button, fills in an action record and passes it to Run, which
 * makes the action, executes it, draws a second's worth of frames and saves the result. The target
 * must be placed first, so that the action has an element to point at.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/progression/tutorial/actions/TutorialAskActions.h"
#include "game/progression/tutorial/actions/TutorialWaitActions.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

const ServiceRegistration kServices[] = {
    {"FirebaseService", {.Priority = 1000}, &MakeService<FirebaseService>},
    {"InputService", {}, &MakeService<InputService>},
    {"PopupQueueService", {}, &MakeService<PopupQueueService>},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

/// The tutorial's two pointer windows as the actions show them over the first location, pointing
/// at a control of the interface.
class TutorialActionPicture : public support::WorldPicture {
protected:
    // The base class takes the services from here, and Prepare registers the action record classes
    // with the application.
    std::span<const ServiceRegistration> Services() const override { return kServices; }
    void Prepare() override { RegisterTutorialActionKinds(app->Classes()); }

    /// A kit button right of the middle and up, where a HUD button would stand.
    void PlaceTarget() {
        // The button goes under the window manager's canvas, so its anchored position is laid out
        // by the same canvas as the popups.
        auto& canvas = PopupManager::Instance()->_canvas->Owner();
        engine::GameObject* button =
            engine::InstallTemplates(*app).Instantiate("UI/Kit/Button", *app->Scenes().Active(), &canvas);
        ASSERT_NE(button, nullptr);
        // Switched off while the element is added and given its type, so it does not become active
        // with a default type. Activating it again is what makes it available to the actions.
        button->SetActive(false);
        auto* rect = button->GetComponent<engine::RectTransform>();
        rect->AnchoredPosition = {120, 260};
        rect->SizeDelta = {260, 96};
        button->AddComponent<TutorialElement>()._elementType = TutorialElementType::AskClickCollection;
        button->SetActive(true);
    }
    void Run(const TutorialActionData& record, const std::string& name) {
        action = TutorialActionsFactory::CreateTutorialAction(&record);
        ASSERT_NE(action, nullptr);
        // No completion callback is passed, since these tests look at the picture and the shown
        // window rather than at when the action ends.
        action->Execute({});
        for (int i = 0; i < 60; ++i) Draw();
        // The message reads errors.front() only when the check fails, which means the list is not
        // empty.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Save(name);
    }
    std::unique_ptr<ITutorialAction> action;
};

TEST_P(TutorialActionPicture, TheDialogueWithAPointer) {
    PlaceTarget();
    TutorialActionData_ShowDialogue line;
    line.Name = "Tutor_Welcome";
    line.Speech.MentorType = MentorType::Manager;
    line.HasPointer = true;
    // Has to equal the type given to the button in PlaceTarget, or the pointer would have no
    // matching element.
    line.TutorialElementType = TutorialElementType::AskClickCollection;
    Run(line, "tutorial_action_dialogue");
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::TutorialWindow));
}

TEST_P(TutorialActionPicture, TheAskClickPointer) {
    PlaceTarget();
    TutorialActionData_AskClickInWindow ask;
    ask.Name = "Ask_Collection";
    ask.PopupType = PopupType::IngameHud;
    ask.TutorialElementType = TutorialElementType::AskClickCollection;
    // The window named in the record is opened before the action runs, because the pointer is
    // shown over an open window.
    PopupManager::Instance()->ShowPopup(PopupType::IngameHud);
    Run(ask, "tutorial_action_askclick");
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::TutorialAskClickWindow));
}

// Every test above runs once for each phone size, and PhoneName supplies the suffix that tells the
// runs apart.
INSTANTIATE_TEST_SUITE_P(Phones, TutorialActionPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
