/*
 * Drives the tutorial's dialogue window through a real popup manager and checks what the player
 * would see frame by frame. The fixture shows the window, fills it from a set of arguments and
 * points a recorder at it, so that a continue can be told apart as coming before or after the
 * window began to close. Two plain tests beside it cover the helpers behind a line: cutting rich
 * text for typing and choosing the mentor's portrait. The last test covers the forced search for
 * an element that was never registered.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/characters/framework/CharacterVisualSettings.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/story/DialogWidget.h"
#include "game/progression/tutorial/TutorialDialogueWindow.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace interface_test {
namespace {

using Tessarn::DialogWidget;
using Tessarn::TutorialElement;
using Tessarn::TutorialElementType;
using Tessarn::PopupSystem::PopupType;
using Tessarn::PopupSystem::TutorialDialogueWindow;
using Tessarn::PopupSystem::TutorialDialogueWindowArgs;

const Tessarn::ServiceRegistration kServices[] = {
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"TutorialSystem", {.Priority = -200}, &Tessarn::MakeService<Tessarn::TutorialSystem>},
};

// Notes at each continue whether the window was already closing, which is how the tests prove the
// order of hiding and calling back. Window must be set before a callback can arrive, and Show does
// that.
struct Continues : engine::Lifetime {
    void Next() { Trace.push_back(Window->State() == Tessarn::PopupSystem::UIElementState::TransitionClose ? "after hiding" : "while open"); }
    TutorialDialogueWindow* Window = nullptr;
    std::vector<std::string> Trace;
};

class TutorialDialogue : public InterfaceFixture {
protected:
    TutorialDialogue() : InterfaceFixture(kServices) {}

    // The window is fetched from the manager only after it was shown, and filled after that. The
    // reference stays in use over later showings, so the tests count on one window object per
    // popup type.
    TutorialDialogueWindow& Show(const TutorialDialogueWindowArgs& args) {
        Manager().ShowPopup(PopupType::TutorialWindow);
        auto& window = *Manager().GetPopupByType<TutorialDialogueWindow>(PopupType::TutorialWindow);
        window.Set(args);
        continues.Window = &window;
        return window;
    }
    static TutorialDialogueWindowArgs Line(Tessarn::MentorType who, bool right) {
        TutorialDialogueWindowArgs args;
        args.DialogueData.Name = "Tutor_Welcome";
        args.DialogueData.Speech.MentorType = who;
        args.DialogueData.Speech.IsRightOrientation = right;
        return args;
    }
    std::string Text(TutorialDialogueWindow& w, const char* path) {
        return w.Owner().Find(path)->GetComponent<engine::Label>()->Text;
    }

    Continues continues;
};

TEST_F(TutorialDialogue, TheMentorsLineIsTypedInOnItsSide) {
    auto& window = Show(Line(Tessarn::MentorType::Manager, /*right=*/true));
    EXPECT_TRUE(errors.empty()) << FirstError();
    EXPECT_TRUE(window.Owner().Find("Panel/Card/Right")->ActiveSelf());
    EXPECT_FALSE(window.Owner().Find("Panel/Card/Left")->ActiveSelf());
    EXPECT_EQ(Text(window, "Panel/Card/Right/NameTag/Name"), "Rosa");
    // Right after Set nothing is typed yet, since the text advances with the frames; 40 of them
    // are enough for the whole line.
    EXPECT_EQ(Text(window, "Panel/Card/Speech"), "");
    Frames(40);
    EXPECT_EQ(Text(window, "Panel/Card/Speech"), Tessarn::Lang::Get("Tutor_Welcome", Tessarn::ESheet::Tutorials));
    EXPECT_TRUE(window.Owner().Find("Panel/Card/Right/Portrait")->ActiveSelf());

    // The open window is filled a second time without being shown again, so it has to switch the
    // old side off itself.
    window.Set(Line(Tessarn::MentorType::AnimalService_1, /*right=*/false));
    EXPECT_FALSE(window.Owner().Find("Panel/Card/Right")->ActiveSelf());
    EXPECT_EQ(Text(window, "Panel/Card/Left/NameTag/Name"), "Sam");
}

TEST_F(TutorialDialogue, APointerShownOnceIsGoneWhenTheNextLineHasNone) {
    auto& target = core->CreateObject("Target");
    target.GetTransform().SetPosition({200, 300, 0});
    auto& element = target.AddComponent<TutorialElement>();
    auto args = Line(Tessarn::MentorType::Manager, false);
    args.PointerData = Tessarn::TutorialPointerData{.TutorElement = engine::Ref<TutorialElement>(&element)};
    auto& window = Show(args);
    Frames(2);
    engine::GameObject* pointer = window.Owner().Find("Panel/Pointer");
    EXPECT_TRUE(pointer->ActiveSelf());
    // The outer Pointer object is switched on and off, while its child of the same name is the one
    // moved to the target.
    EXPECT_EQ(pointer->Find("Pointer")->GetTransform().Position(), glm::vec3(200, 300, 0));

    // These arguments carry no pointer data, so a pointer left over from the line before would
    // show here.
    window.Set(Line(Tessarn::MentorType::Manager, false));
    EXPECT_FALSE(pointer->ActiveSelf());
}

TEST_F(TutorialDialogue, ContinueHidesFirstAndCallsTheListenersOnce) {
    auto& window = Show(Line(Tessarn::MentorType::Manager, false));
    window.AddNextContinue(engine::Bind<&Continues::Next>(&continues));
    Frames(20);
    window.Continue();
    // No frame has run since Continue, so the listener is called inside it, with the closing
    // transition begun but not finished.
    EXPECT_EQ(continues.Trace, std::vector<std::string>{"after hiding"});
    // The window is still closing here; its listener was used up by the first call, so the trace
    // stays at one entry.
    window.Continue();
    EXPECT_EQ(continues.Trace.size(), 1u);

    // Closed another way (the back key, closing every window) the line counts as seen, once.
    Show(Line(Tessarn::MentorType::Manager, false));
    window.AddNextContinue(engine::Bind<&Continues::Next>(&continues));
    Frames(20);
    // Closing by the manager has to reach the listener by the same path as Continue, so the second
    // entry reads the same as the first.
    Manager().CloseAllEscapables();
    EXPECT_EQ(continues.Trace, (std::vector<std::string>{"after hiding", "after hiding"}));
    Frames(20);
    // No listener is added for this third showing. The count staying at 2 shows that those of
    // earlier showings are not kept.
    Show(Line(Tessarn::MentorType::Manager, false));
    Frames(20);
    window.Continue();
    EXPECT_EQ(continues.Trace.size(), 2u);
}

TEST(TypedText, RichTextTagsStayWholeWhileTyping) {
    struct Case {
        const char* Text;
        std::size_t Visible;
        const char* Expected;
    };
    // Visible counts the characters a player sees, not bytes or tag text. One visible character of
    // the bold Hi gives a bold H with its closing tag still in place, so the label never gets an
    // open tag. The accented letter takes two bytes but counts once, so 4 characters need five
    // bytes and are not cut in the middle. A lone less-than sign is no tag and counts like a
    // letter.
    const Case cases[] = {
        {"Hello", 0, ""},
        {"Hello", 2, "He"},
        {"<b>Hi</b> there", 1, "<b>H</b>"},
        {"<b>Hi</b> there", 2, "<b>Hi</b>"},
        {"<color=#FF0000>Red</color>", 2, "<color=#FF0000>Re</color>"},
        {"Caf\xC3\xA9!", 4, "Caf\xC3\xA9"},
        {"a < b", 3, "a <"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tessarn::TypedPrefix(c.Text, c.Visible), c.Expected) << c.Text << " " << c.Visible;
    // Only the letters of Hi, the space and the five letters of there are counted: 2 + 1 + 5 = 8.
    EXPECT_EQ(Tessarn::VisibleLength("<b>Hi</b> there"), 8u);
    EXPECT_EQ(Tessarn::VisibleLength("Caf\xC3\xA9"), 4u);
}

TEST(MentorPortrait, TheMoodsPortraitElseTheDefaultElseNone) {
    using Tessarn::MentorEmotion;
    using Tessarn::MentorType;
    Tessarn::CharacterVisualSettings looks;
    // Manager is listed twice on purpose: no case expects second_rosa, so the first matching entry
    // decides.
    looks.MentorIcons = {
        {.Type = MentorType::Manager,
         .DefaultDialogueIcon = "rosa",
         .EmotionIcons = {{MentorEmotion::Happy, "rosa_happy"}, {MentorEmotion::Angry, ""}}},
        {.Type = MentorType::Manager, .DefaultDialogueIcon = "second_rosa"},
        {.Type = MentorType::AnimalService_1, .DefaultDialogueIcon = "sam"},
    };
    struct Case {
        MentorType Who;
        MentorEmotion Mood;
        const char* Expected;
    };
    const Case cases[] = {
        {MentorType::Manager, MentorEmotion::Happy, "rosa_happy"},
        {MentorType::Manager, MentorEmotion::Shocked, "rosa"},  // no portrait for that mood
        {MentorType::Manager, MentorEmotion::Angry, "rosa"},    // an empty portrait is none
        {MentorType::AnimalService_1, MentorEmotion::Happy, "sam"},
        {MentorType::AnimalService_2, MentorEmotion::Neutral, ""},  // a mentor without an entry
    };
    for (const Case& c : cases) {
        Tessarn::DialogueSpeech speech{.MentorType = c.Who, .MentorEmotion = c.Mood};
        EXPECT_EQ(looks.GetIconForSpeech(speech), c.Expected) << engine::EnumName(c.Who) << " " << engine::EnumName(c.Mood);
    }
}

TEST_F(TutorialDialogue, AForcedSearchFindsAnInactiveElementInTheWindowAndRegistersIt) {
    auto& window = Show(Line(Tessarn::MentorType::Manager, false));
    auto& hidden = window.Owner().Find("Panel/Card")->GetTransform();
    auto& object = core->CreateObject("Answer");
    // The object is put into the window and made inactive before it gets its element, so it is not
    // registered by being enabled.
    object.GetTransform().SetParent(&hidden);
    object.SetActive(false);
    auto& element = object.AddComponent<TutorialElement>();
    element._elementType = TutorialElementType::AskClickContinue;
    element.CollectionArg = "yes";

    auto& tutorial = *Tessarn::Get::Service<Tessarn::TutorialSystem>();
    // The plain lookup knows registered elements only, so it misses this one although type and
    // argument fit.
    EXPECT_EQ(tutorial.GetTutorialElement(TutorialElementType::AskClickContinue, "yes"), nullptr);
    // A given argument must match the element's own, and "yes" is not "no". This has to run before
    // the successful search, which would register the element.
    EXPECT_EQ(tutorial.ForceFindTutorialElement(TutorialElementType::AskClickContinue, "no", PopupType::TutorialWindow),
              nullptr);
    // A blank argument accepts an element with any argument, here "yes". Finding it also activates
    // the object and registers it, as the next checks show.
    EXPECT_EQ(tutorial.ForceFindTutorialElement(TutorialElementType::AskClickContinue, " ", PopupType::TutorialWindow),
              &element);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(tutorial.GetTutorialElement(TutorialElementType::AskClickContinue, "yes"), &element);
    // Two forced searches leave two entries, while the plain lookup that found nothing adds none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[Tutorial] Forcing tutorial element search AskClickContinue no");
}

}  // namespace
}  // namespace interface_test
