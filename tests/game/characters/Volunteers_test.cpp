/*
 * Runs the shipped shelter's volunteers through filling posts, cleaning, changing shifts and
 * leaving, then checks the menu tab and the widget that show them. The fixture starts the services
 * and loads the cards; Load brings in the location, and has to run before anything that reads
 * posts, places or the canteen. Raise and At set off reactions through the event bus and the
 * clock, while Frames steps only the two character systems. Game time therefore stands still
 * during Frames, and a shift ends only when a test moves the clock.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/characters/staff/VolunteerEvents.h"
#include "game/characters/staff/VolunteerRoomTab.h"
#include "game/characters/staff/VolunteerCharacterWorldWidget.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/locations/LocationView.h"
#include "engine/scene/Scene.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"
#include "support/ErrorLog.h"
#include "support/ShelterScenery.h"
#include "support/ShippedLocation.h"

using namespace Tessarn;

namespace {

// Copies the shared location-loading list and appends the systems needed for buildings, places,
// cards and characters; the last two keep the default registration options.
std::vector<ServiceRegistration> VolunteerServices() {
    std::vector<ServiceRegistration> services(std::begin(support::kLocationLoadServices), std::end(support::kLocationLoadServices));
    services.push_back({"ServiceBuildingsSystem", {.Priority = 450}, &support::MakeService<ServiceBuildingsSystem>});
    services.push_back({"InteractableObjectsSystem", {.Priority = 400}, &support::MakeService<InteractableObjectsSystem>});
    services.push_back({"CurrencySystem", {.Priority = 200}, &support::MakeService<CurrencySystem>});
    services.push_back({"VolunteerCardService", {.Priority = 10}, &support::MakeService<VolunteerCardService>});
    services.push_back({"CharactersSystem", {}, &support::MakeService<CharactersSystem>});
    services.push_back({"VolunteerCharactersSystem", {}, &support::MakeService<VolunteerCharactersSystem>});
    return services;
}

/// A card of the kind with levels 0 to 3; level n works at speed `speeds[n]`.
CardGlobalEconomyData CardRecord(CardType type, std::vector<float> speeds = {1, 1, 2, 3}) {
    CardGlobalEconomyData record{.CardType = type};
    // Every level but the last costs 5 cards and the last costs 0, as nothing follows it. With the
    // default speeds, levels 0 to 2 cost 5 and level 3 costs 0.
    for (std::size_t level = 0; level < speeds.size(); ++level)
        record.Levels.push_back({.Level = static_cast<std::int32_t>(level), .Cards = level + 1 < speeds.size() ? 5 : 0,
                                 .UnlockSpeed = speeds[level], .MoveSpeed = 2});
    return record;
}

/// The first shipped shelter with its canteen and first bowl built, on a clock at 9:00, and the
/// two canteen cards (day and night shifts of the canteen) in the card service at level 0.
class Volunteers : public ::testing::Test {
protected:
    Volunteers() {
        // Built once and shared by all tests of the fixture; the application itself is started
        // anew for each test.
        static const auto services = VolunteerServices();
        app = support::StartLocationServices(sim, SHELTER_ASSETS_DIR, services, support::RegisterShelterScenery);
        clock = Get::Service<GameTimeService>();
        cards = Get::Service<VolunteerCardService>();
        volunteers = Get::Service<VolunteerCharactersSystem>();
        places = Get::Service<InteractableObjectsSystem>();
        clock->ApplyLoadedProgress(9, 1);
        // The records must be in place before LoadCards, which is why a test that changes them
        // calls LoadCards again.
        Get::GlobalEconomy()->Cards = {CardRecord(CardType::Canteen_volunteer_1), CardRecord(CardType::Canteen_volunteer_2),
                                       CardRecord(CardType::Hall_volunteer_1)};
        cards->LoadCards();
        // Notes the building of each employee change in order, with an empty string for an event
        // that carries no building, so tests can count how often posts were filled.
        EventBuses::Current().Service.Subscribe<EventBuildingEmployeesChanged>(
            engine::Delegate<void(const EventBuildingEmployeesChanged&)>::Unowned(
                [this](const EventBuildingEmployeesChanged& e) { filled.push_back(e.Building ? e.Building->BuildingId : ""); }));
    }

    void Load() {
        // A fresh record on each call, so a second Load starts again from the same canteen and
        // bowl and not from what the earlier run left in it.
        record = engine::MakeShared<LocationModel>();
        record->Id = "Location1";
        auto canteen = engine::MakeShared<BuildingModel>();
        canteen->Level = 1;
        canteen->Upgrades["L1_Canteen_Bowls"] = 1;
        record->Buildings["Canteen"] = canteen;
        Get::Service<LocationLoadService>()->LoadLocation("Location1", record);
    }
    // Hands out the loaded location's own list by reference, so a test can change shifts or add
    // posts in place. Edit it before raising the card, since Raise may fill a post at once.
    std::vector<LocationVolunteerEconomy>& Posts() {
        return Get::Service<LocationLoadService>()->CurrentLocationEconomy()->LocationVolunteers;
    }
    engine::Shared<Card> CardOf(CardType type) const { return cards->GetCard(type); }
    /// Raises the card to `level` and tells the game, as a bought upgrade does.
    void Raise(CardType type, int level) {
        // Levels only go up here: a card already at `level` or above keeps its level, yet the
        // event is still published.
        auto card = CardOf(type);
        while (card->Level.Value() < level) card->IncreaseLevel();
        // IncreaseLevel alone is not enough; this event lets the volunteers react, and a post can
        // be filled before Raise returns.
        EventBuses::Current().Service.Publish(EventCardUpgraded{.Card = card});
    }
    // Reactions to the new minute run inside this call: a dirty bowl can be claimed before any
    // frame has passed.
    void At(int hours, int minutes) { clock->SetTime(GameDayTime{hours, minutes}); }
    /// The frame steps of the characters and the posts, in the game's order.
    void Frames(int count, float seconds = 1.0f / 30) {
        // At the default step 30 frames are one second, so the usual limit of 3000 in FramesUntil
        // allows 100 seconds of walking and cleaning.
        for (int i = 0; i < count; ++i) {
            Get::Service<CharactersSystem>()->Update(seconds, 0);
            volunteers->Update(seconds, 0);
        }
    }
    /// Runs frames until `done` holds, at most `limit` of them; false when it never did.
    template <class F>
    bool FramesUntil(F done, int limit = 3000) {
        // The condition is tested before the first frame and once more after the last, so one that
        // already holds costs no frame and one met by the final frame still counts.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Null for none and also for two or more, so a single ASSERT_TRUE on the result checks that
    // exactly one volunteer is there.
    engine::Shared<VolunteerCharacter> Only() {
        auto list = volunteers->GetSpawnedVolunteers();
        return list.size() == 1 ? list.front() : engine::Shared<VolunteerCharacter>();
    }
    // Dereferenced without a check, so it needs a loaded location.
    ServiceBuilding& Canteen() const {
        return *Get::Service<BuildingsSystem>()->GetBuildingById("Canteen").Cast<ServiceBuilding>();
    }
    InteractablePtr Place(const std::string& id) const { return places->GetInteractable(id); }

    // Member order matters: the log and the simulated platform are constructed before the
    // application starts and destroyed after it, so start-up messages are caught and the platform
    // outlives its user.
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    GameTimeService* clock = nullptr;
    VolunteerCardService* cards = nullptr;
    VolunteerCharactersSystem* volunteers = nullptr;
    InteractableObjectsSystem* places = nullptr;
    engine::Shared<LocationModel> record;
    std::vector<std::string> filled;
};

TEST_F(Volunteers, APostFillsFromItsCardLevelAndTheUpgradedVolunteerStandsAtItsPlaceAtOnce) {
    Load();
    ASSERT_EQ(Canteen().BuildingId, "Canteen");
    // Both cards are still at level 0, so an open canteen at 9:00 is not enough to bring anybody.
    Frames(3);
    EXPECT_TRUE(volunteers->GetSpawnedVolunteers().empty());
    // The night cook needs level 2; one level short, nobody comes.
    At(19, 0);
    Raise(CardType::Canteen_volunteer_2, 1);
    Frames(3);
    EXPECT_TRUE(volunteers->GetSpawnedVolunteers().empty());
    At(9, 0);
    Raise(CardType::Canteen_volunteer_1, 1);
    // Read without a frame in between: the post was filled inside Raise.
    auto volunteer = Only();
    ASSERT_TRUE(volunteer);
    EXPECT_EQ(volunteer->JobBuilding.Value().TryGet(), &Canteen());
    EXPECT_EQ(volunteer->AI().CurrentWorkPlace(), Place("Canteen_Work"));
    // No frame has run since the spawn, so a volunteer who had to walk in would still be far from
    // the place.
    EXPECT_LT(glm::distance(volunteer->Position(), Place("Canteen_Work")->Position()), 0.01f);
    EXPECT_EQ(volunteer->AI().State(), VolunteerCharacterState::Idle);
    EXPECT_TRUE(Canteen().ViewOrigin->HaveWorkingVolunteer.Value());
    // One entry only: the night card's raise to level 1 filled nothing and published nothing.
    EXPECT_EQ(filled, std::vector<std::string>{"Canteen"});
    EXPECT_TRUE(volunteer->CurrentView) << "the card's look comes from the settings";
    // Filled posts are never filled twice.
    Frames(5);
    EXPECT_EQ(volunteers->GetSpawnedVolunteers().size(), 1u);
    // Two elements with one volunteer present: the list covers the canteen's posts, whether filled
    // or not.
    EXPECT_EQ(volunteers->VolunteersByBuildings().at("Canteen").size(), 2u);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Volunteers, ABuildingNotBuiltOrOutOfHoursGetsNobody) {
    Load();
    // The hall volunteer's adoption office is not built yet.
    Raise(CardType::Hall_volunteer_1, 1);
    Frames(3);
    EXPECT_TRUE(volunteers->GetSpawnedVolunteers().empty());
    // The canteen out of its hours: no post fills however good the card.
    Canteen().BuildingEconomy->WorkingHours = {{10, 0}, {12, 0}};
    // Changing the hours in the economy does not close the building by itself; its activity has to
    // be worked out again for 9:00, which lies before the new opening at 10:00.
    Get::Service<ServiceBuildingsSystem>()->UpdateBuildingsActivity(clock->GameTime());
    // The top level, so the closed building is the only thing left to keep the post empty.
    Raise(CardType::Canteen_volunteer_1, 3);
    Frames(3);
    EXPECT_TRUE(volunteers->GetSpawnedVolunteers().empty());
    EXPECT_FALSE(Canteen().ViewOrigin->HaveWorkingVolunteer.Value());
}

TEST_F(Volunteers, AVolunteerCleansADirtyBowlAtItsCardsSpeedAndReturnsToItsPlace) {
    Load();
    Raise(CardType::Canteen_volunteer_1, 2);  // speed 2: the canteen's 8 s take 4
    auto volunteer = Only();
    ASSERT_TRUE(volunteer);
    int finished = 0;
    // The delegate does not own the lambda's captures, so `finished` has to stay alive for as long
    // as the volunteer can report.
    volunteer->ViewOrigin().OnInteractionFinished.Add(engine::Delegate<void()>::Unowned([&] { ++finished; }));
    auto bowl = Place("Canteen_Bowl_1");
    ASSERT_TRUE(bowl && bowl->IsActive());
    bowl->SetDirty(true);
    EXPECT_FLOAT_EQ(volunteer->AI().GetInteractionTime(*bowl), 4.0f);
    At(9, 1);
    // Claimed as soon as the minute changes, while the volunteer has yet to walk over; the mark
    // lasts until the bowl is clean.
    EXPECT_TRUE(bowl->IsInRecovering);
    ASSERT_TRUE(FramesUntil([&] { return volunteer->AI().State() == VolunteerCharacterState::Working; }));
    EXPECT_EQ(volunteer->AI().CurrentInteractedObject.Value(), bowl.Get());
    // Four seconds are about 120 frames, far inside the limit.
    ASSERT_TRUE(FramesUntil([&] { return !bowl->IsDirty; }));
    EXPECT_FALSE(bowl->IsInRecovering);
    EXPECT_EQ(finished, 1);
    // Back at its place the volunteer has the work place as its current object, not null. A set
    // object therefore does not mean cleaning; the state tells the two apart.
    ASSERT_TRUE(FramesUntil([&] { return volunteer->AI().CurrentInteractedObject.Value() == Place("Canteen_Work").Get(); }));
    EXPECT_EQ(volunteer->AI().State(), VolunteerCharacterState::Idle);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Volunteers, AShiftEndingMidCleanSendsTheVolunteerStraightOutAndTheNextShiftWalksIn) {
    Load();
    Raise(CardType::Canteen_volunteer_1, 1);
    // Raised at 9:00, outside the night shift, so this post stays empty and Only() still finds one
    // volunteer at 17:58.
    Raise(CardType::Canteen_volunteer_2, 2);
    At(17, 58);
    // The shared pointer keeps the day cook readable after it has been destroyed, which the wait
    // on IsDestroyed below depends on.
    auto day = Only();
    ASSERT_TRUE(day);
    auto bowl = Place("Canteen_Bowl_1");
    bowl->SetDirty(true);
    // The last minute of the shift still hands out work, which puts the cook in the middle of a
    // cleaning when the shift changes.
    At(17, 59);
    ASSERT_TRUE(FramesUntil([&] { return day->AI().State() == VolunteerCharacterState::Working; }));
    // The day shift ends 17:59; at 18:00 the night cook takes the place the day cook gave back.
    At(18, 0);
    // One frame covers both halves of the change: the old cook gives up the place and the new one
    // gets it.
    Frames(1);
    EXPECT_TRUE(day->AI().IsLeaving());
    EXPECT_FALSE(day->AI().CurrentWorkPlace());
    // The day cook still exists and is still cleaning, but a leaving volunteer is no longer in
    // this list.
    auto now = volunteers->GetSpawnedVolunteers();
    ASSERT_EQ(now.size(), 1u);
    auto night = now.front();
    EXPECT_NE(night, day);
    EXPECT_EQ(night->AI().CurrentWorkPlace(), Place("Canteen_Work"));
    EXPECT_TRUE(Canteen().ViewOrigin->HaveWorkingVolunteer.Value());
    // The day cook finishes the bowl and leaves without going back to the place.
    ASSERT_TRUE(FramesUntil([&] { return day->IsDestroyed(); }, 6000));
    EXPECT_FALSE(bowl->IsDirty);
    // The day cook's late finish must not take the place from its new holder.
    EXPECT_EQ(Place("Canteen_Work")->IsHeldBy(night.Get()), true);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Volunteers, ASecondVolunteerWithoutAPlaceLeavesAndItsPostStaysFilledUntilItsShiftEnds) {
    Load();
    // Two cooks at once for the canteen's one volunteer place.
    for (auto& post : Posts())
        if (post.CardType == CardType::Canteen_volunteer_2) post.ShiftHours = {{8, 0}, {12, 0}};
    // At 9:00 both shifts now run, since the second was moved to 8:00 to 12:00, so both posts fill
    // and compete for one place.
    Raise(CardType::Canteen_volunteer_1, 1);
    Raise(CardType::Canteen_volunteer_2, 2);
    ASSERT_TRUE(FramesUntil([&] { return volunteers->GetSpawnedVolunteers().size() == 1; }, 3000));
    Frames(60);
    // Nobody new comes for the second post while its shift runs.
    EXPECT_EQ(volunteers->GetSpawnedVolunteers().size(), 1u);
    // Two fills against one remaining volunteer: a post counts as filled for the rest of its shift
    // even after its volunteer has gone. Were it freed on leaving, a new volunteer would come,
    // find no place and leave, over and over.
    EXPECT_EQ(filled.size(), 2u);
    EXPECT_TRUE(volunteers->IsPostFilled(CardType::Canteen_volunteer_2));
    // One minute past the shift's end frees the post, with no volunteer left to send home.
    At(12, 1);
    Frames(2);
    EXPECT_FALSE(volunteers->IsPostFilled(CardType::Canteen_volunteer_2));
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Volunteers, AShiftEndingWithTheBuildingsHoursStillTakesDownItsVolunteerSign) {
    Load();
    // Building and shift get the same hours, so that both end together.
    Canteen().BuildingEconomy->WorkingHours = {{6, 0}, {12, 0}};
    for (auto& post : Posts())
        if (post.CardType == CardType::Canteen_volunteer_1) post.ShiftHours = {{6, 0}, {12, 0}};
    Raise(CardType::Canteen_volunteer_1, 1);
    ASSERT_TRUE(Canteen().ViewOrigin->HaveWorkingVolunteer.Value());
    // The building closes in the same minute the shift ends; the sign is found by the post's building id.
    At(12, 1);
    // The building is closed before the volunteers take their step, so the end of the shift is
    // handled when the canteen no longer counts as working.
    Get::Service<ServiceBuildingsSystem>()->UpdateBuildingsActivity(clock->GameTime());
    ASSERT_FALSE(Canteen().IsWorking());
    Frames(1);
    EXPECT_FALSE(Canteen().ViewOrigin->HaveWorkingVolunteer.Value());
    EXPECT_FALSE(volunteers->IsPostFilled(CardType::Canteen_volunteer_1));
}

TEST_F(Volunteers, ABuildingKindVolunteersDoNotServeIsLoggedOnceAndTheVolunteerOnlyStands) {
    Load();
    // Added after Load and before the card is raised, so Raise finds the new post. The loop below
    // takes the card off its other posts, leaving the reception as the only one it can fill.
    Posts().push_back({.CardType = CardType::Hall_volunteer_1, .LevelToStartWorking = 1, .BuildingId = "Reception"});
    for (auto& post : Posts())
        if (post.CardType == CardType::Hall_volunteer_1 && post.BuildingId != "Reception") post.CardType = CardType::None;
    Raise(CardType::Hall_volunteer_1, 1);
    auto volunteer = Only();
    ASSERT_TRUE(volunteer);
    // Lack of support affects only the cleaning: the post fills and the place is taken as usual.
    EXPECT_EQ(volunteer->AI().CurrentWorkPlace(), Place("Reception_Work"));
    At(9, 1);
    // The second minute change asks for work again and must add no second line.
    At(9, 2);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("This room type isn't supported yet with volunteers"), std::string::npos) << log.Lines[0];
    EXPECT_NE(volunteer->AI().State(), VolunteerCharacterState::Working);
}

TEST_F(Volunteers, AWholeDayShiftHasNoGapBeforeMidnight) {
    Load();
    // ShiftHours keeps its default, which stands for the whole day.
    LocationVolunteerEconomy post{.CardType = CardType::Canteen_volunteer_1, .BuildingId = "Canteen"};
    clock->SetTime(GameDayTime{23, 59});
    clock->Update(30, 30);  // half a minute on, past 23:59:00
    // The time is now past 1439 whole minutes, so a day taken to end at exactly 23:59 would leave
    // out this last half minute.
    ASSERT_GT(clock->GameTime().TotalMinutes(), 23 * 60 + 59);
    EXPECT_TRUE(volunteers->VolunteerShouldWorkNow(post));
    // A start later than the end runs over midnight: 22:00 to 6:00 includes 23:59, while the same
    // hours swapped, below, do not.
    post.ShiftHours = {{22, 0}, {6, 0}};
    EXPECT_TRUE(volunteers->VolunteerShouldWorkNow(post));
    post.ShiftHours = {{6, 0}, {22, 0}};
    EXPECT_FALSE(volunteers->VolunteerShouldWorkNow(post));
}

TEST_F(Volunteers, CleaningTimeIsTheBaseOverTheCardsSpeedAndABadSpeedIsLoggedAndMended) {
    Load();
    struct Case {
        float speed;
        float seconds;
        bool warns;
    };
    // The base is 8 s: 8 / 2 = 4, 8 / 1 = 8, 8 / 0.5 = 16. A speed under 1 warns but is still used
    // while positive; 0 and -1 are replaced by 1, giving 8 s and no division by zero.
    const Case cases[] = {{2, 4, false}, {1, 8, false}, {0.5f, 16, true}, {0, 8, true}, {-1, 8, true}};
    for (const Case& c : cases) {
        // Each pass takes the location down before the records change, so no volunteer of the
        // previous speed is left and Only() finds the new one.
        Get::Service<LocationLoadService>()->UnloadLocation();
        // The case's speed sits at level 1, the level Raise then brings the card to; level 0 keeps
        // speed 1.
        Get::GlobalEconomy()->Cards = {CardRecord(CardType::Canteen_volunteer_1, {1, c.speed})};
        cards->LoadCards();
        Load();
        Raise(CardType::Canteen_volunteer_1, 1);
        auto volunteer = Only();
        ASSERT_TRUE(volunteer) << c.speed;
        // Cleared only now, so the count below covers the one GetInteractionTime call and nothing
        // logged while loading or spawning.
        log.Warnings.clear();
        EXPECT_FLOAT_EQ(volunteer->AI().GetInteractionTime(*Place("Canteen_Bowl_1")), c.seconds) << c.speed;
        EXPECT_EQ(log.Warnings.size(), c.warns ? 1u : 0u) << c.speed;
    }
    // A place's own duration comes before the building's.
    Place("Canteen_Bowl_1")->CustomInteractionDuration = 3.0f;
    // The card still has the last case's speed of -1, which counts as 1, so the 3 s come back
    // unchanged.
    EXPECT_FLOAT_EQ(Only()->AI().GetInteractionTime(*Place("Canteen_Bowl_1")), 3.0f);
}

TEST_F(Volunteers, AnUnloadForgetsThePostsAndAReloadPlacesTheVolunteersAgain) {
    Load();
    Raise(CardType::Canteen_volunteer_1, 1);
    auto first = Only();
    ASSERT_TRUE(first);
    Get::Service<LocationLoadService>()->UnloadLocation();
    EXPECT_TRUE(volunteers->GetSpawnedVolunteers().empty());
    EXPECT_TRUE(volunteers->VolunteersByBuildings().empty());
    Load();
    // No Raise this time: the card service was not reloaded, so the card keeps level 1 and loading
    // alone fills the post.
    auto second = Only();
    ASSERT_TRUE(second);
    // `first` is still held, so its memory cannot be reused and a different pointer really means a
    // new volunteer.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->AI().CurrentWorkPlace(), Place("Canteen_Work"));
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Volunteers, HiringEveryoneRaisesEachPostsCardToItsLevel) {
    Load();
    Get::Service<BuildingsSystem>()->HireAllEmployees();
    EXPECT_EQ(CardOf(CardType::Canteen_volunteer_1)->Level.Value(), 1);
    EXPECT_EQ(CardOf(CardType::Canteen_volunteer_2)->Level.Value(), 2);
    // The card is raised although its building is not built: hiring looks at the posts, not at
    // whether they can be filled now.
    EXPECT_EQ(CardOf(CardType::Hall_volunteer_1)->Level.Value(), 1);
    // At 9:00 the day cook works; the night cook waits for 18:00.
    EXPECT_EQ(volunteers->GetSpawnedVolunteers().size(), 1u);
    At(18, 0);
    Frames(1);
    EXPECT_TRUE(volunteers->IsPostFilled(CardType::Canteen_volunteer_2));
}

}  // namespace

namespace {

// The volunteers tab of a building menu, on its own in the scene.
class VolunteerTab : public Volunteers {
protected:
    // Load runs first because the tab is placed in the loaded location's scene. The content root
    // is assigned once the component exists and before any Set, which needs it as the parent for
    // the rows.
    VolunteerTab() {
        Load();
        engine::Scene& scene = Get::Service<LocationLoadService>()->CurrentLocationView()->Owner().GetScene();
        engine::GameObject& object = scene.CreateObject("Volunteers");
        object.AddComponent<engine::RectTransform>();
        engine::GameObject& content = scene.CreateObject("Content", &object);
        content.AddComponent<engine::RectTransform>();
        tab = &object.AddComponent<VolunteerRoomTab>();
        tab->_volunteerElementsRoot = engine::Ref<engine::GameObject>(&content);
    }
    engine::Shared<ServiceBuildingViewOrigin> OriginOf(const std::string& id) const {
        return Get::Service<BuildingsSystem>()->GetBuildingById(id)->GetViewOrigin().Cast<ServiceBuildingViewOrigin>();
    }
    // Lists the posts' card types in row order, so a comparison checks the order as well as the
    // content.
    std::vector<CardType> Shown() const {
        std::vector<CardType> types;
        for (VolunteerInfo* row : tab->Rows()) types.push_back(row->Post().CardType);
        return types;
    }
    VolunteerRoomTab* tab = nullptr;
};

TEST_F(VolunteerTab, ABuildingsShiftsAreNumberedInTurnsAndTheNextBuildingReplacesThem) {
    tab->Set(OriginOf("Canteen"));
    ASSERT_TRUE(tab->IsAvailable());
    EXPECT_EQ(Shown(), (std::vector<CardType>{CardType::Canteen_volunteer_1, CardType::Canteen_volunteer_2}));
    // A copy of the row list, used only until the next Set, when these rows go back.
    const auto rows = tab->Rows();
    EXPECT_EQ(rows[0]->_shiftNumber->Text, "Shift 1");
    EXPECT_EQ(rows[1]->_shiftNumber->Text, "Shift 2");
    EXPECT_EQ(rows[0]->_backgroundImage->Tint, rows[0]->_evenColor);
    EXPECT_EQ(rows[1]->_backgroundImage->Tint, rows[1]->_oddColor);
    // Without this the two tint checks above would also pass if both colours were the same.
    EXPECT_NE(rows[0]->_evenColor, rows[0]->_oddColor);
    // The day cook works (level 1) and shows the shift's hours; the night cook still needs level 2.
    Raise(CardType::Canteen_volunteer_1, 1);
    // The rows follow the raised card on their own; Set is not called again.
    EXPECT_TRUE(rows[0]->_availableForWorkBlock->ActiveSelf());
    EXPECT_FALSE(rows[0]->_needUpgradeBlock->ActiveSelf());
    EXPECT_FALSE(rows[1]->_availableForWorkBlock->ActiveSelf());
    EXPECT_EQ(rows[1]->_requiredLevel->Text, "Needs level 2");
    // The rows of the canteen go back before the bedroom's are shown, so no row is listed twice.
    tab->Set(OriginOf("Bedroom"));
    EXPECT_EQ(Shown(), (std::vector<CardType>{CardType::Bedroom_volunteer_1, CardType::Bedroom_volunteer_2}));
    // A building without posts leaves the rows as they were.
    tab->Set(OriginOf("Reception"));
    // IsAvailable is the sign to go by: the two bedroom rows are still listed although the
    // reception has none.
    EXPECT_FALSE(tab->IsAvailable());
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(VolunteerTab, TheRowButtonOpensOnceTheShardsForTheNextLevelAreThere) {
    tab->Set(OriginOf("Canteen"));
    VolunteerInfo& night = *tab->Rows().at(1);
    auto card = CardOf(CardType::Canteen_volunteer_2);
    // Raised directly, without the upgrade event, so the test refreshes the row by hand after each
    // change.
    card->IncreaseLevel();  // level 1 needs 5 shards for level 2
    struct Case {
        int shards;
        bool opens;
    };
    // Shards add up over the cases to 4, 5 and 6 against a need of 5: the button opens at exactly
    // 5 and stays open beyond it.
    for (const Case c : {Case{4, false}, Case{1, true}, Case{1, true}}) {
        card->AddShards(c.shards);
        night.UpdateUiState(*card);
        EXPECT_EQ(night._upgradeButton->Interactable, c.opens) << card->ViewOrigin().LevelProgress.Value();
    }
    int asked = 0;
    // A request for another card adds 0, so the count of 1 below also proves that the right card
    // was asked for.
    ViewEventBus::Subscribe<EventRequestShowVolunteerWindow>(engine::Delegate<void(const EventRequestShowVolunteerWindow&)>::Unowned(
        [&](const EventRequestShowVolunteerWindow& e) { asked += e.VolunteerCardViewOrigin == card->SharedViewOrigin(); }));
    night.OnUpgradeButtonClick();
    EXPECT_EQ(asked, 1);
}

}  // namespace

namespace {

TEST(VolunteerWidget, ShowsTheCleaningBarThenTheUpgradeMark) {
    engine::Scene scene("Widgets", 0);
    VolunteerCharacterViewOrigin origin;
    auto& object = scene.CreateObject("Widget");
    auto& widget = object.AddComponent<VolunteerCharacterWorldWidget>();
    auto& placeObject = scene.CreateObject("Bowl");
    auto& place = placeObject.AddComponent<InteractableObjectView>();
    // A default origin has neither place, progress nor upgrade flag, hence Empty.
    widget.SetOrigin(&origin);
    EXPECT_EQ(widget.State(), CharacterWorldWidgetState::Empty);
    origin.IsReadyForUpgrade = true;
    // The widget follows the origin's change by itself, with no CheckState call.
    EXPECT_EQ(widget.State(), CharacterWorldWidgetState::ReadyToUpgrade);
    // A cleaning at a place shows its bar; the mark comes back once it has finished.
    origin.CurrentInteractedObject = engine::Ref<InteractableObjectView>(&place);
    // The upgrade flag is still set, so this also shows that a running cleaning comes before the
    // mark.
    origin.InteractionProgress = 0.3f;
    EXPECT_EQ(widget.State(), CharacterWorldWidgetState::Interacting);
    origin.InteractionProgress = std::nullopt;
    // The progress is cleared first, so the widget finds no cleaning when the finish is signalled,
    // even though the place is still set.
    origin.SetInteractionFinished();
    EXPECT_EQ(widget.State(), CharacterWorldWidgetState::ReadyToUpgrade);
    // Progress without a place is no cleaning.
    origin.CurrentInteractedObject = engine::Ref<InteractableObjectView>();
    origin.InteractionProgress = 0.5f;
    // Asks for the state to be worked out again, so the result does not rest on which of the two
    // changes the widget reacts to.
    widget.CheckState();
    EXPECT_EQ(widget.State(), CharacterWorldWidgetState::ReadyToUpgrade);
}

}  // namespace
