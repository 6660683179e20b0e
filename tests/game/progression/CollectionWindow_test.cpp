/*
 * Shows the collection window with known pets and volunteer cards and checks how its two panels
 * group, order and refresh them. The fixture builds the models and puts them in one argument
 * struct, which a test may adjust before Show opens the popup. The tests keep hold of the same
 * pets and cards, so changing a flag later shows whether the open window follows. A separate test
 * checks the column arithmetic of the grid without opening any window.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/ui/PetJournalItemWidget.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/CollectionWindow.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/windows/PopupQueueEvents.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/cards/CollectionEvents.h"
#include "game/progression/cards/CollectionService.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Builds a pet with a fixed age and a top level of 5, so a test varies only name, level and look.
engine::Shared<PetModel> Pet(const char* name, std::int32_t level, std::int32_t look) {
    auto model = engine::MakeShared<PetModel>();
    model->Info = engine::MakeShared<PetInfoModel>();
    model->Info->Name = name;
    model->Info->Age = 3;
    // Sex follows the look number: 6 is even and gives a male, 9 is odd and doesn't.
    model->Info->IsMale = look % 2 == 0;
    model->Visual = engine::MakeShared<PetVisualModel>();
    model->Visual->ParamId = look;
    model->Level = level;
    model->MaxLevel = 5;
    return model;
}

// Wraps a saved card model and a generated level table in a live card.
engine::Shared<Card> MakeCard(CardType type, std::int32_t level, std::int32_t shards) {
    CardGlobalEconomyData record;
    record.CardType = type;
    record.InteractableType = InteractableObjectActionType::Sleep;
    // Eleven rows, levels 0 to 10. Row i asks for 2 + i cards, so level 4 asks for 6; the top row
    // asks for 0, as nothing follows it.
    for (std::int32_t i = 0; i <= 10; ++i)
        record.Levels.push_back({.Level = i, .Cards = i < 10 ? 2 + i : 0, .UpgradePrice = 100 * (i + 1), .UnlockSpeed = 1.0f + 0.1f * i,
                                 .MoveSpeed = 1.0f});
    auto model = engine::MakeShared<CardModel>();
    model->CardType = type;
    model->Level = level;
    model->Shards = shards;
    auto card = engine::MakeShared<Card>(model, record);
    // The card is initialised only after its model and table are in place.
    card->InitCard();
    return card;
}

// No wallet or progress service is listed, so cards here never have their price checked and a test
// sets CanUpgrade itself.
const ServiceRegistration kServices[] = {
    {"FirebaseService", {.Priority = 1000}, &MakeService<FirebaseService>},
    {"InputService", {}, &MakeService<InputService>},
    {"PopupQueueService", {}, &MakeService<PopupQueueService>},
    {"HintClickService", {}, &MakeService<HintClickService>},
    {"CollectionService", {}, &MakeService<CollectionService>},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

// The collection over the first location on a small and a large phone: pets in care, one ready
// for adoption and one adopted; the volunteer cards of the team and the others.
class CollectionPicture : public support::WorldPicture {
protected:
    std::span<const ServiceRegistration> Services() const override { return kServices; }
    void SetUp() override {
        support::WorldPicture::SetUp();
        // Without a running world the pets and cards below aren't needed, and the skipped test
        // ends here.
        if (IsSkipped()) return;
        biscuit = engine::MakeShared<PetCharacter>(1, glm::vec3(0));
        pepper = engine::MakeShared<PetCharacter>(2, glm::vec3(0));
        mochi = engine::MakeShared<PetCharacter>(3, glm::vec3(0));
        // Loops over addresses so that the fixture's own pointers are used without copying them.
        for (auto* pet : {&biscuit, &pepper, &mochi}) (*pet)->IsCheckedIn = true;
        biscuit->Model = Pet("Biscuit", 2, 6);
        pepper->Model = Pet("Pepper", 5, 3);
        // The flag, not the level, is what the tests later toggle to move a pet between sections.
        pepper->ViewOrigin().IsReadyForAdoption = true;
        mochi->Model = Pet("Mochi", 1, 9);
        // Ready for an upgrade isn't ready for adoption: Mochi is expected to stay in the InRehab
        // section.
        mochi->ViewOrigin().IsReadyForUpgrade = true;
        // The panel shares these characters with the fixture, which is how later changes to their
        // flags can reach it.
        args.PetsArgs.PetCharacters = {biscuit, pepper, mochi};
        // Adopted pets are passed as bare models, with no character behind them.
        args.PetsArgs.AdoptedPets = {Pet("Tofu", 5, 4)};
        // Deliberately not in level order (1, 4, 0), so the sorting test can't pass by keeping the
        // input order.
        args.VolunteersArgs.CurrentTeam = {MakeCard(CardType::Bedroom_volunteer_1, 1, 1),
                                           MakeCard(CardType::Canteen_volunteer_1, 4, 20),
                                           MakeCard(CardType::Hall_volunteer_1, 0, 0)};
        args.VolunteersArgs.OtherTeam = {MakeCard(CardType::WC_volunteer_2, 2, 0)};
    }
    // Hands over args as they are now, so change them before calling. A failed assertion leaves
    // only this helper, and the calling test carries on.
    void Show() {
        PopupManager::Instance()->ShowPopup(PopupType::CollectionWindow, PopupArgs(args));
        for (int i = 0; i < 40; ++i) Draw();
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::CollectionWindow));
    }
    CollectionWindow& Window() { return *PopupManager::Instance()->GetPopupByType<CollectionWindow>(PopupType::CollectionWindow); }
    // An entry sits in a grid and the grid in a named section, so the section is two parents up.
    // Gives an empty string if either parent is missing.
    static std::string HolderOf(const engine::GameObject& entry) {
        const engine::GameObject* grid = entry.Parent();
        return grid && grid->Parent() ? grid->Parent()->Name() : std::string();
    }
    // The name is optional, and a pet without one yields an empty string.
    static std::string NameOn(const PetJournalItemWidget& entry) { return entry.Model()->Info->Name ? *entry.Model()->Info->Name : std::string(); }

    engine::Shared<PetCharacter> biscuit, pepper, mochi;
    CollectionWindowArgs args;
};

// Checks the first grouping, then changes flags while the window is open.
TEST_P(CollectionPicture, ThePetsPanelSortsPetsByReadinessAndMovesAPetThatBecomesReady) {
    Show();
    Save("collection_pets");
    const auto entries = Window().PetsPanel()->Entries();
    ASSERT_EQ(entries.size(), 4u);
    std::map<std::string, std::string> holders;
    // Keyed by pet name, which works because the four names differ.
    for (auto* entry : entries) holders[NameOn(*entry)] = HolderOf(entry->Owner());
    EXPECT_EQ(holders, (std::map<std::string, std::string>{
                           {"Biscuit", "InRehab"}, {"Pepper", "Adoptable"}, {"Mochi", "InRehab"}, {"Tofu", "Adopted"}}));
    EXPECT_TRUE(Window().Owner().Find("Panel/Card/Body/PetsPage")->ActiveSelf());
    EXPECT_FALSE(Window().Owner().Find("Panel/Card/Body/VolunteersPage")->ActiveSelf());

    // A pet ready for adoption while the journal is open moves at once; the empty sections hide.
    pepper->ViewOrigin().IsReadyForAdoption = false;
    const char* adoptableTitle = "Panel/Card/Body/PetsPage/Content/Adoptable/Title";
    // Pepper was the only adoptable pet, so clearing its flag empties the section and its title
    // must hide.
    EXPECT_FALSE(Window().Owner().Find(adoptableTitle)->ActiveSelf());
    biscuit->ViewOrigin().IsReadyForAdoption = true;
    // The entries are fetched again, because the move may have changed them.
    for (auto* entry : Window().PetsPanel()->Entries())
        if (NameOn(*entry) == "Biscuit") {
            EXPECT_EQ(HolderOf(entry->Owner()), "Adoptable");
        }
    EXPECT_TRUE(Window().Owner().Find(adoptableTitle)->ActiveSelf());
}

TEST_P(CollectionPicture, TheVolunteersPanelListsTheTeamByLevelWithTheLookOfEachCard) {
    // Set before Show, as the window picks its first page from the arguments.
    args.IsOpenPetsPanel = false;
    Show();
    Save("collection_volunteers");
    EXPECT_TRUE(Window().Owner().Find("Panel/Card/Body/VolunteersPage")->ActiveSelf());
    const auto avatars = Window().VolunteersPanel()->Avatars();
    ASSERT_EQ(avatars.size(), 4u);
    std::vector<CardType> order;
    for (auto* avatar : avatars) order.push_back(avatar->Widget()->Origin()->CardType);
    // The team comes first by falling level, 4, 1, 0. The level 2 card is still last because it
    // belongs to the other team.
    EXPECT_EQ(order, (std::vector<CardType>{CardType::Canteen_volunteer_1, CardType::Bedroom_volunteer_1,
                                            CardType::Hall_volunteer_1, CardType::WC_volunteer_2}));
    EXPECT_EQ(HolderOf(avatars[3]->Owner()), "Other");

    // A lone dot stands for the card object itself; any other path is looked up below it.
    auto find = [](CollectionVolunteerAvatar* avatar, const char* path) {
        return std::string(path) == "." ? avatar->Owner().Find("Card") : avatar->Owner().Find(std::string("Card/") + path);
    };
    // Level 0 without shards looks inactive and shows no level; shards or a level look active.
    auto* unowned = avatars[2];
    EXPECT_FALSE(find(unowned, "Level")->ActiveSelf());
    // Only a difference in tint is required, so the colours can be changed freely.
    EXPECT_NE(find(unowned, ".")->GetComponent<engine::Image>()->Tint, find(avatars[0], ".")->GetComponent<engine::Image>()->Tint);
    EXPECT_EQ(find(avatars[0], "Level/Text")->GetComponent<engine::Label>()->Text, "Lv 4");
    // The card has 20 shards and its level 4 row asks for 6.
    EXPECT_EQ(find(avatars[0], "Progress/Label")->GetComponent<engine::Label>()->Text, "20/6");
    EXPECT_FALSE(find(avatars[0], "Glow")->ActiveSelf()) << "no money was checked";

    // The widget follows its card: a card that can be upgraded glows and shows its arrow.
    auto& origin = *avatars[1]->Widget()->Origin();
    // This card has 1 shard where level 1 asks for 3, so the flag is forced by hand. Refresh then
    // has to carry it to the widget.
    origin.CanUpgrade.SetValue(true);
    origin.Refresh();
    EXPECT_TRUE(find(avatars[1], "Glow")->ActiveSelf());
    EXPECT_TRUE(find(avatars[1], "LevelUp")->ActiveSelf());
}

TEST_P(CollectionPicture, EachCardCanBePointedAtAndTheRequestsOpenThePanelTheyAskFor) {
    args.IsOpenPetsPanel = false;
    Show();
    auto* hints = Get::Service<HintClickService>();
    // The hint name is "Volunteer_" plus the card type's name, checked for one card from each
    // team.
    EXPECT_TRUE(hints->IsRegistered("Volunteer_Canteen_volunteer_1"));
    EXPECT_TRUE(hints->IsRegistered("Volunteer_WC_volunteer_2"));
    Window().Hide();
    // Lets the window finish closing before the next request opens it again.
    for (int i = 0; i < 20; ++i) Draw();

    // The HUD's request opens the pets panel without a scroll; a hint on a card opens the volunteers.
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::CollectionWindow));
    for (int i = 0; i < 20; ++i) Draw();
    // The window was last shown with this set to false, so true proves that the request brought
    // fresh arguments.
    EXPECT_TRUE(Window().Args().IsOpenPetsPanel);
    EXPECT_TRUE(Window().Args().PetsArgs.PetIdToScroll.empty());
    EXPECT_EQ(Window().Args().VolunteersArgs.CardToScroll, CardType::None);
    Window().Hide();
    for (int i = 0; i < 20; ++i) Draw();
    // A hint request both switches to the volunteers page and names the card to scroll to.
    ViewEventBus::Publish(EventRequestShowHintOnVolunteer{.HintElementType = HintClickElementType::Disabled,
                                                          .CardType = CardType::Hall_volunteer_1});
    for (int i = 0; i < 20; ++i) Draw();
    EXPECT_FALSE(Window().Args().IsOpenPetsPanel);
    EXPECT_EQ(Window().Args().VolunteersArgs.CardToScroll, CardType::Hall_volunteer_1);
    EXPECT_TRUE(Window().Owner().Find("Panel/Card/Body/VolunteersPage")->ActiveSelf());
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowed(PopupType::HintClickWindow)) << "a disabled hint shows none";
}

// With cells of 300 and gaps of 40, three columns take 980 of 1000, and the spare 20 gives a
// margin of 10. Two columns take 640: the 360 left holds another 340, so a third is added. At 812
// only 172 is left, so two remain with 86 on each side.
TEST(CollectionGrid, OneMoreColumnWhenTheFreeWidthHoldsOneAndTheRestSplitOnBothSides) {
    struct Case {
        float width;
        int columns;
        CollectionWindow::GridSetup expected;
    };
    const Case cases[] = {
        {1000, 3, {.Columns = 3, .LeftMargin = 10}},
        {1000, 2, {.Columns = 3, .LeftMargin = 10}},
        {812, 2, {.Columns = 2, .LeftMargin = 86}},
    };
    for (const Case& c : cases) {
        const auto setup = CollectionWindow::FitGrid(c.width, c.columns, 300, 40);
        // The streamed width and column count tell which case failed, since all share these lines.
        EXPECT_EQ(setup.Columns, c.expected.Columns) << c.width << " " << c.columns;
        EXPECT_EQ(setup.LeftMargin, c.expected.LeftMargin) << c.width << " " << c.columns;
    }
}

// Only the window tests run per phone size; the grid test needs no screen and runs once.
INSTANTIATE_TEST_SUITE_P(Phones, CollectionPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
