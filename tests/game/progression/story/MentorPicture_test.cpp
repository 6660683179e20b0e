#include <string>

#include "game/presentation/windows/PopupManager.h"
#include "game/progression/story/DialogueData.h"
#include "support/WorldPicture.h"

namespace {

using Tessarn::DialogueData;
using Tessarn::DialogueSpeech;
using Tessarn::MentorEmotion;
using Tessarn::MentorType;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// A story line over the first location, once with the speaker on the left and once on the right,
// as the player sees it on a small and a large phone.
class MentorPicture : public support::WorldPicture {};

TEST_P(MentorPicture, TheMentorWindowWithASpeakerOnEachSide) {
    struct Shot {
        MentorType Who;
        MentorEmotion Mood;
        const char* Key;
        bool Right;
        const char* Name;
    };
    const Shot shots[] = {
        {MentorType::Manager, MentorEmotion::Happy, "Location1_Story_1_1", false, "mentor_left"},
        {MentorType::Hall_volunteer_1, MentorEmotion::Neutral, "Location1_Story_3_2", true, "mentor_right"},
    };
    for (const Shot& shot : shots) {
        DialogueData scene{.DialogueId = "Picture",
                           .Speeches = {DialogueSpeech{.MentorType = shot.Who, .MentorEmotion = shot.Mood, .SpeechKey = shot.Key,
                                                       .IsRightOrientation = shot.Right}}};
        PopupManager::Instance()->ShowPopup(PopupType::MentorWindow, Tessarn::PopupSystem::PopupArgs(scene));
        for (int i = 0; i < 50; ++i) Draw();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::MentorWindow));
        Save(shot.Name);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MentorPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
