/*
 * Feeds finished pet actions to the bubble service and checks which bubble, if any, answers them.
 * The fixture fills the shared settings list, and Choose picks an entry of it from the building,
 * the outcome and the length of use. Several tests change that list after Init and expect the next
 * call to obey, so the service has to read it live. The last test leaves the fixture behind and
 * checks the entries and pictures that ship with the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/assembly/SettingsLinker.h"
#include "game/characters/bubbles/SpeechBubbleEvents.h"
#include "game/characters/bubbles/SpeechBubbleService.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "support/ShippedLocation.h"
#include "game/world/useplaces/PlacesFixture.h"

namespace {

using namespace Tessarn;
using Type = SpeechBubbleType;
using Result = GuestActionResult;
using Action = InteractableObjectActionType;

// The icon path ends in the number of the kind, so a test can tell from the path alone which entry
// was chosen. The default probability of 100 takes chance out of tests that only look at the
// rules.
SpeechBubbleSettings Entry(Type type, int probability = 100) {
    SpeechBubbleSettings entry;
    entry.SpeechBubbleType = type;
    entry.Icon = "Icons/SpeechBubbles/" + std::to_string(static_cast<int>(type));
    entry.Probability = probability;
    return entry;
}

/// The "Yard" with a bubble of every kind the outcomes choose, and a pet that last tried to eat.
class SpeechBubbles : public support::PlacesFixture {
protected:
    SpeechBubbles() {
        Load();
        auto& list = Get::Settings()->SpeechBubblesSettings.SpeechBubbleIcons;
        for (Type type : {Type::NotEnoughPlace, Type::NotEnoughResource, Type::NoFreeRooms, Type::NoParkingPlaces,
                          Type::SuccesfullyRegistered, Type::ServicesAreQuick, Type::EnjoyingService})
            list.push_back(Entry(type));
        // A later entry of a kind is never read.
        list.push_back(Entry(Type::ServicesAreQuick, 0));
        bubbles.Init();
        // Eat is also the action used to occupy the Reception's places below, so whether those are
        // free decides if the pet complains.
        pet.AI().Interaction().LastTargetAction = Action::Eat;
    }
    // Reduces the chosen entry to its kind, with nullopt standing for no bubble. The default of 10
    // seconds lies beyond the 3 seconds that still pass as quick.
    std::optional<Type> Said(const char* building, Result result, double seconds = 10) {
        auto chosen = bubbles.Choose(*Find(building), pet.AI(), result, TimeSpan::FromSeconds(seconds));
        return chosen ? std::optional<Type>(chosen->SpeechBubbleType) : std::nullopt;
    }
    // Writes to every entry of the kind, so the duplicate ServicesAreQuick entry changes along
    // with the first.
    void SetProbability(Type type, int probability) {
        for (auto& entry : Get::Settings()->SpeechBubblesSettings.SpeechBubbleIcons)
            if (entry.SpeechBubbleType == type) entry.Probability = probability;
    }

    SpeechBubbleService bubbles;
    PetCharacter pet{7, glm::vec3(0.0f)};
};

TEST_F(SpeechBubbles, EachOutcomeSaysItsOwnKindInTheRulesOrder) {
    auto* reception = dynamic_cast<ServiceBuilding*>(Find("Reception").Get());
    ASSERT_NE(reception, nullptr);
    // The Reception rows below presuppose a working building; without one the test ends here
    // instead of reporting misleading kinds.
    ASSERT_TRUE(reception->IsWorking());
    struct Case {
        const char* Building;
        Result Outcome;
        double Seconds;
        std::optional<Type> Expected;
    };
    // A shelter whose free living places are not known does not take the pet in.
    for (const Case& c : {Case{"Reception", Result::Success, 10, Type::NoFreeRooms},
                          Case{"Parking", Result::NoPlaceInQueue, 10, Type::NoParkingPlaces},
                          Case{"Parking", Result::NoObjectToInteract, 10, std::nullopt},
                          Case{"Reception", Result::NoResourceToInteract, 10, Type::NotEnoughResource},
                          Case{"Reception", Result::Interrupted, 10, std::nullopt},
                          Case{"Canteen", Result::NoObjectToInteract, 10, std::nullopt}}) {
        SCOPED_TRACE(static_cast<int>(c.Outcome));
        EXPECT_EQ(Said(c.Building, c.Outcome, c.Seconds), c.Expected);
    }
}

TEST_F(SpeechBubbles, APetFindingNoPlaceComplainsOnlyWhileEveryPlaceOfItsActionIsTaken) {
    EXPECT_EQ(Said("Reception", Result::NoObjectToInteract), std::nullopt);  // a bowl is free again
    // The pet itself holds no place: other users fill them, and its complaint depends on their
    // occupation alone.
    ASSERT_EQ(Try(a, "Reception", Action::Eat), InteractableObjectOccupyResult::SuccessfullyOccupied);
    ASSERT_EQ(Try(b, "Reception", Action::Eat), InteractableObjectOccupyResult::SuccessfullyOccupied);
    EXPECT_EQ(Said("Reception", Result::NoObjectToInteract), Type::NotEnoughPlace);
    // One freed place is enough to end the complaint, even though the other stays taken.
    taken->Free(&b);
    EXPECT_EQ(Said("Reception", Result::NoObjectToInteract), std::nullopt);
}

TEST_F(SpeechBubbles, AQuickUseMayBeQuickALongerOneEnjoyedAndTheRollDecides) {
    // The first entry of a kind counts: the second, which never shows, is not read.
    EXPECT_EQ(Said("Canteen", Result::Success, 3), Type::ServicesAreQuick);
    // Three seconds exactly still counts as quick, while 3.5 falls to the enjoyed kind.
    EXPECT_EQ(Said("Canteen", Result::Success, 3.5), Type::EnjoyingService);
    SetProbability(Type::ServicesAreQuick, 0);
    // A failed roll for the quick kind does not end the choice: the one-second use goes on to
    // EnjoyingService.
    EXPECT_EQ(Said("Canteen", Result::Success, 1), Type::EnjoyingService);
    SetProbability(Type::EnjoyingService, 0);
    // The choice involves a roll, so a single silent answer could be luck; fifty in a row show
    // that zero means never.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Said("Canteen", Result::Success, 1), std::nullopt);

    SpeechBubbleSettings always = Entry(Type::Default, 100), never = Entry(Type::Default, 0);
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(bubbles.CanBubbleBeTriggered(always));
        EXPECT_FALSE(bubbles.CanBubbleBeTriggered(never));
        shown += bubbles.CanBubbleBeTriggered(Entry(Type::Default, 50));
    }
    // With 200 rolls at 50 percent about 100 succeed, give or take 7, so bounds of 50 and 150 are
    // not crossed by chance.
    EXPECT_GT(shown, 50);
    EXPECT_LT(shown, 150);
}

TEST_F(SpeechBubbles, TheChosenBubbleIsAnnouncedWithItsPetAndAMissingEntryAnnouncesNothing) {
    // Events are copied out of the handler, so their contents can be checked after the call has
    // returned.
    std::vector<EventSpeechBubbleTriggered> heard;
    EventBuses::Current().Service.Subscribe<EventSpeechBubbleTriggered>(engine::Delegate<void(const EventSpeechBubbleTriggered&)>::Unowned(
        [&](const EventSpeechBubbleTriggered& e) { heard.push_back(e); }));
    bubbles.SpeechBubbleTriggerByInteractable(*Find("Parking"), pet.AI(), Result::NoPlaceInQueue, TimeSpan::FromSeconds(1));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].PetCharacterAI.TryGet(), &pet.AI());
    EXPECT_EQ(heard[0].Settings.SpeechBubbleType, Type::NoParkingPlaces);
    EXPECT_EQ(heard[0].Settings.Icon, "Icons/SpeechBubbles/6");

    // With the list empty the same outcome finds no entry, and the count of events stays at one.
    Get::Settings()->SpeechBubblesSettings.SpeechBubbleIcons.clear();
    bubbles.SpeechBubbleTriggerByInteractable(*Find("Parking"), pet.AI(), Result::NoPlaceInQueue, TimeSpan::FromSeconds(1));
    EXPECT_EQ(heard.size(), 1u);
}

TEST(SpeechBubbleEntries, TheShippedListHasEveryChosenKindWithItsPictureAndText) {
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    auto app = support::StartShippedLocations(sim);
    const auto& settings = Get::Settings()->SpeechBubblesSettings;
    for (Type type : {Type::NotEnoughPlace, Type::NotEnoughResource, Type::NoFreeRooms, Type::NoParkingPlaces,
                      Type::SuccesfullyRegistered, Type::ServicesAreQuick, Type::EnjoyingService}) {
        SCOPED_TRACE(static_cast<int>(type));
        const SpeechBubbleSettings* entry = settings.Find(type);
        // Stops before the null entry would be dereferenced by the two checks below.
        ASSERT_NE(entry, nullptr);
        // Icon holds a path relative to the assets folder and without an extension, so both are
        // added here.
        EXPECT_TRUE(std::filesystem::exists(std::string(SHELTER_ASSETS_DIR) + "/" + entry->Icon + ".svg"));
        EXPECT_FALSE(entry->InfoKey.empty());
    }
}

}  // namespace
