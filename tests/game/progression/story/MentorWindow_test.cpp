#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/quests/QuestStorySystem.h"
#include "game/progression/story/DialogWidget.h"
#include "game/progression/story/MentorWindow.h"
#include "game/progression/tutorial/InterfaceFixture.h"
#include "game/world/locations/LocationEvents.h"

namespace interface_test {
namespace {

using Tessarn::DialogueData;
using Tessarn::DialogueSpeech;
using Tessarn::MentorEmotion;
using Tessarn::MentorType;
using Tessarn::PopupSystem::MentorWindow;
using Tessarn::PopupSystem::PopupType;

const Tessarn::ServiceRegistration kServices[] = {
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"QuestStorySystem", {}, &Tessarn::MakeService<Tessarn::QuestStorySystem>},
};

DialogueSpeech Line(MentorType who, bool right, const char* key = "Location1_Story_1_1") {
    return DialogueSpeech{.MentorType = who, .MentorEmotion = MentorEmotion::Happy, .SpeechKey = key, .IsRightOrientation = right};
}

DialogueData Scene(const char* id, std::vector<DialogueSpeech> speeches) {
    return DialogueData{.DialogueId = id, .Speeches = std::move(speeches)};
}

struct CloseCounter : engine::Lifetime {
    void Closed(PopupType) { ++Count; }
    int Count = 0;
};

// A location whose quests "q1".."q3" each lead to a scene, "q4" names none and "q5" one it lacks.
class StoryScenes : public InterfaceFixture {
protected:
    StoryScenes() : InterfaceFixture(kServices) {
        // The services are ticked, as the story system asks for the next scene once a window has gone.
        core->CreateObject("Services").AddComponent<Tessarn::ServiceTicker>();
        economy.Dialogues = {
            Scene("Story_1", {Line(MentorType::Manager, false), Line(MentorType::Manager, true), Line(MentorType::AnimalService_1, false)}),
            Scene("Story_2", {Line(MentorType::Hall_volunteer_1, true)}),
            Scene("Story_3", {Line(MentorType::AnimalService_2, false), Line(MentorType::Manager, true)}),
            Scene("Silent", {}),
        };
        const char* scenes[] = {"Story_1", "Story_2", "Story_3", "  ", "Story_9"};
        for (int i = 0; i < 5; ++i)
            economy.Quests.push_back(Tessarn::QuestTaskData{.QuestID = "q" + std::to_string(i + 1), .DialogueID = scenes[i]});
        // The window queue tries again whenever a window closes once a location stands.
        Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventLocationLoaded{});
        window().OnClosePopup().Add(engine::Bind<&CloseCounter::Closed>(&closes));
    }

    Tessarn::QuestStorySystem& story() { return *Tessarn::Get::Service<Tessarn::QuestStorySystem>(); }
    MentorWindow& window() { return *Manager().GetPopupByType<MentorWindow>(PopupType::MentorWindow); }
    bool Showing() { return Manager().IsPopupShowed(PopupType::MentorWindow); }
    bool Active(const char* path) { return window().Owner().Find(path)->ActiveSelf(); }
    std::string Text(const char* path) { return window().Owner().Find(path)->GetComponent<engine::Label>()->Text; }
    /// Continues and lets the window's transition run out.
    void Tap(int frames = 20) {
        window().Continue();
        Frames(frames);
    }

    Tessarn::LocationEconomy economy;
    CloseCounter closes;
};

TEST_F(StoryScenes, ASceneIsPlayedLineByLineEachOnItsSpeakersSide) {
    ASSERT_TRUE(story().QueueQuestStory(economy, "q1"));
    Frames(2);
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(errors.empty()) << FirstError();
    EXPECT_TRUE(Active("Panel/Card/Left"));
    EXPECT_FALSE(Active("Panel/Card/Right"));
    EXPECT_EQ(Text("Panel/Card/Left/NameTag/Name"), "Rosa");
    EXPECT_TRUE(Active("Panel/Card/Left/Portrait"));

    // A line is typed in over half a second; a hidden widget stops typing it.
    auto* widget = window().Owner().Find("Panel/Card")->GetComponent<Tessarn::DialogWidget>();
    EXPECT_TRUE(widget->IsTyping());
    Frames(10);
    const std::string typed = Text("Panel/Card/Speech");
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), Tessarn::Lang::Get("Location1_Story_1_1", Tessarn::ESheet::Dialogues).size());
    Frames(30);
    EXPECT_FALSE(widget->IsTyping());
    EXPECT_EQ(Text("Panel/Card/Speech"), Tessarn::Lang::Get("Location1_Story_1_1", Tessarn::ESheet::Dialogues));

    // The same mentor on the other side shows only that side.
    Tap(2);
    EXPECT_EQ(window().CurrentLine(), 1);
    EXPECT_FALSE(Active("Panel/Card/Left"));
    EXPECT_TRUE(Active("Panel/Card/Right"));
    EXPECT_EQ(Text("Panel/Card/Right/NameTag/Name"), "Rosa");
    widget->Owner().SetActive(false);
    EXPECT_FALSE(widget->IsTyping());
    widget->Owner().SetActive(true);

    Tap(2);
    EXPECT_TRUE(Active("Panel/Card/Left"));
    EXPECT_EQ(Text("Panel/Card/Left/NameTag/Name"), "Sam");
    Tap();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(closes.Count, 1);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(StoryScenes, ASceneWithoutLinesHidesAsSoonAsItIsShown) {
    ASSERT_TRUE(story().QueueStory(economy, "Silent"));
    Frames(20);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(closes.Count, 1);

    // Arguments of another kind are refused with one line and play an empty scene.
    Manager().ShowPopup(PopupType::MentorWindow, Tessarn::PopupSystem::PopupArgs(42));
    Frames(20);
    EXPECT_FALSE(Showing());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[Popup] MentorWindow shown with arguments of another kind");
}

// Two quick taps on the last line hide the window once; a tap after it hid does nothing.
TEST_F(StoryScenes, TapsOnTheLastLineHideOnceAndTapsAfterHidingDoNothing) {
    story().QueueQuestStory(economy, "q3");
    Frames(2);
    Tap(2);
    EXPECT_EQ(window().CurrentLine(), 1);
    window().Continue();
    window().Continue();
    Frames(20);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(closes.Count, 1);
    Tap();
    Tap();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(closes.Count, 1);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

// Scenes claimed while one is on screen wait and follow it in the order they were claimed.
TEST_F(StoryScenes, ScenesClaimedQuicklyAreAllShownInOrder) {
    story().QueueQuestStory(economy, "q1");
    Frames(2);
    story().QueueQuestStory(economy, "q2");
    story().QueueQuestStory(economy, "q3");
    EXPECT_EQ(story().WaitingCount(), 2u);
    std::vector<std::string> shown;
    for (int guard = 0; guard < 10 && Showing(); ++guard) {
        if (shown.empty() || shown.back() != window().Data().DialogueId) shown.push_back(window().Data().DialogueId);
        Tap();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Story_1", "Story_2", "Story_3"}));
    EXPECT_EQ(story().WaitingCount(), 0u);
    EXPECT_EQ(closes.Count, 3);
}

// Hidden another way (close-all, the back key) the scene ends there and the next one follows.
TEST_F(StoryScenes, ASceneHiddenMidwayEndsAndTheNextFollows) {
    story().QueueQuestStory(economy, "q1");
    Frames(2);
    story().QueueQuestStory(economy, "q2");
    window().Hide();
    Frames(20);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window().Data().DialogueId, "Story_2");
    EXPECT_EQ(window().CurrentLine(), 0);
}

TEST_F(StoryScenes, AQuestWithoutAFoundSceneShowsNothing) {
    for (const char* quest : {"q4", "q5", "no_such_quest"}) EXPECT_FALSE(story().QueueQuestStory(economy, quest)) << quest;
    EXPECT_FALSE(story().QueueStory(economy, ""));
    EXPECT_FALSE(story().QueueFirstStory()) << "no location is loaded";
    Frames(5);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(story().WaitingCount(), 0u);
}

TEST_F(StoryScenes, AMentorWithoutPortraitsShowsNoPortrait) {
    economy.Dialogues.push_back(Scene("Stranger", {Line(MentorType::Default, false)}));
    story().QueueStory(economy, "Stranger");
    Frames(2);
    EXPECT_FALSE(Active("Panel/Card/Left/Portrait"));
    EXPECT_EQ(Text("Panel/Card/Left/NameTag/Name"), "Friend");
}

}  // namespace
}  // namespace interface_test
