/*
 * Opens the pet check-in popup through the PopupManager, draws frames until it has settled, then
 * reads its labels and presses its buttons by their paths in the window. The fixture's helpers
 * look the window up again at every use, so the tests hold no pointer to it. A timer variable
 * feeds the countdown from outside, while the two answers leave through the ViewEventBus, where
 * the last test listens for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/arrivals/ArrivalEvents.h"
#include "game/characters/arrivals/PetCheckInWindow.h"
#include "game/characters/arrivals/PetCheckInWindowArgs.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Builds a new model on each call, so a test that compares models by the event they arrive in has
// to keep the one it showed.
engine::Shared<PetModel> Pepper() {
    auto model = engine::MakeShared<PetModel>();
    model->Info = engine::MakeShared<PetInfoModel>();
    model->Info->Name = "Pepper";
    model->Info->Age = 2;
    model->Info->Info1 = "PetInfo_1_1";
    model->Info->Info2 = "PetInfo_2_1";
    model->Visual = engine::MakeShared<PetVisualModel>();
    model->Visual->ParamId = 3;
    model->MaxLevel = 3;
    return model;
}

// The check-in window over the first location on a small and a large phone.
class PetCheckInWindowPicture : public support::WorldPicture {
protected:
    // The 40 frames give the popup time to open. Drawing errors are checked before the shown
    // state, so a failure prints the first of them.
    void Show(const PetCheckInWindowArgs& args) {
        PopupManager::Instance()->ShowPopup(PopupType::PetCheckInWindow, PopupArgs(args));
        for (int i = 0; i < 40; ++i) Draw();
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::PetCheckInWindow));
    }
    PetCheckInWindow& Window() {
        return *PopupManager::Instance()->GetPopupByType<PetCheckInWindow>(PopupType::PetCheckInWindow);
    }
    engine::GameObject& Part(const char* path) { return *Window().Owner().Find(path); }
    std::string Text(const char* path) { return Part(path).GetComponent<engine::Label>()->Text; }
    void Click(const char* path) { Part(path).GetComponent<engine::Button>()->OnClick.Invoke(); }
};

TEST_P(PetCheckInWindowPicture, ShowsThePetAndFollowsTheWorkersWait) {
    auto timer = std::make_shared<EventVariable<int>>(150);
    Show({timer, Pepper()});
    Save("pet_checkin_window");
    EXPECT_EQ(Text("Panel/Card/NameRow/Name"), "Pepper");
    EXPECT_TRUE(Part("Panel/Card/Timer").ActiveSelf());
    // 150 seconds split into 2 minutes and 30 seconds; below a minute, as with 59, the minutes
    // part is dropped.
    EXPECT_EQ(Text("Panel/Card/Timer"), "Leaves in 02m 30s");
    timer->SetValue(59);
    EXPECT_EQ(Text("Panel/Card/Timer"), "Leaves in 59s");
    // Hidden, the window no longer follows the timer it was shown with.
    Window().Hide();
    for (int i = 0; i < 20; ++i) Draw();
    timer->SetValue(10);
    EXPECT_EQ(Text("Panel/Card/Timer"), "Leaves in 59s");
}

TEST_P(PetCheckInWindowPicture, ALocationWithoutAWaitShowsNoCountdown) {
    Show({nullptr, Pepper()});
    EXPECT_FALSE(Part("Panel/Card/Timer").ActiveSelf());
}

TEST_P(PetCheckInWindowPicture, TheAnswersAreAskedForOnTheViewBusBeforeTheWindowHides) {
    const auto pet = Pepper();
    int accepts = 0, refusals = 0;
    bool openWhenAsked = false;
    // The handlers capture this test's locals by reference and the bus is reached statically, so
    // both tokens must be unsubscribed before the test returns.
    auto acceptToken = ViewEventBus::Subscribe<EventRequestAcceptAnimalServiceOffer>(
        engine::Delegate<void(const EventRequestAcceptAnimalServiceOffer&)>::Unowned([&](const EventRequestAcceptAnimalServiceOffer& e) {
            accepts += e.Model == pet;
            // Sampled inside the handler, because the order is the point: the request has to
            // arrive while the popup still counts as shown.
            openWhenAsked = PopupManager::Instance()->IsPopupShowed(PopupType::PetCheckInWindow);
        }));
    auto refuseToken = ViewEventBus::Subscribe<EventAnimalServiceSkippedByUser>(
        engine::Delegate<void(const EventAnimalServiceSkippedByUser&)>::Unowned([&](const EventAnimalServiceSkippedByUser&) { ++refusals; }));
    Show({nullptr, pet});
    Click("Panel/Card/Accept");
    EXPECT_EQ(accepts, 1);
    EXPECT_TRUE(openWhenAsked);
    // Hiding takes frames too; the window must be gone before the same popup is shown a second
    // time for the refusal.
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowed(PopupType::PetCheckInWindow));
    Show({nullptr, pet});
    Click("Panel/Card/Refuse");
    EXPECT_EQ(refusals, 1);
    ViewEventBus::Unsubscribe(acceptToken);
    ViewEventBus::Unsubscribe(refuseToken);
}

INSTANTIATE_TEST_SUITE_P(Phones, PetCheckInWindowPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
