/*
 * Opens the volunteer window and the level-up window over a drawn location and reads the texts,
 * colours and visible parts they show. Cards are built by hand from a small level table, and the
 * windows see them through a shared view origin. The volunteer window redraws when that origin
 * refreshes, while its upgrade button only publishes a request. Time passes in these tests through
 * Draw, so the number of frames drawn decides which stage of an animation is checked.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/staff/VolunteerLevelUpArgs.h"
#include "game/characters/staff/VolunteerWindow.h"
#include "game/characters/framework/CharacterBiographyPanel.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// A canteen cook's card at `level` of four rows (speeds 1, 1.5, 2, 3; 5, 10 and 20 shards; the last row the top).
engine::Shared<Card> Cook(int level, int shards) {
    CardGlobalEconomyData record{.CardType = CardType::Canteen_volunteer_1, .LocationLock = "Location1"};
    const float speeds[] = {1, 1.5f, 2, 3};
    // The level picks the row, counted from zero. At level 1 the speed is 1.5 and the next 2, the
    // upgrade needs 10 shards and costs 100 * (1 + 1) = 200. The zero belongs to the top row,
    // which has no next level.
    const int needs[] = {5, 10, 20, 0};
    for (int row = 0; row < 4; ++row)
        record.Levels.push_back({.Level = row, .Cards = needs[row], .UpgradePrice = 100 * (row + 1), .UnlockSpeed = speeds[row], .MoveSpeed = 2});
    auto model = engine::MakeShared<CardModel>();
    model->CardType = CardType::Canteen_volunteer_1;
    model->Level = level;
    model->Shards = shards;
    auto card = engine::MakeShared<Card>(model, record);
    card->InitCard();
    return card;
}

// The volunteer window and the level-up window over the first location.
class VolunteerWindowPicture : public support::WorldPicture {
protected:
    VolunteerWindow& Show(const engine::Shared<Card>& card) {
        VolunteerWindowArgs args{card->SharedViewOrigin(), [] { return std::vector<std::string>{"Age: 24", "Likes: long walks"}; },
                                 {"Cooks for every cat in town."}};
        PopupManager::Instance()->ShowPopup(PopupType::VolunteerWindow, PopupArgs(args));
        // Thirty frames are about half a second and give the popup time to open before it is
        // checked.
        for (int i = 0; i < 30; ++i) Draw();
        return *PopupManager::Instance()->GetPopupByType<VolunteerWindow>(PopupType::VolunteerWindow);
    }
    // Looks at the object's own switch only, so a hidden parent would go unnoticed.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }
};

TEST_P(VolunteerWindowPicture, ShowsTheSpeedsNowAndNextAndUpgradesThroughTheCardService) {
    auto card = Cook(1, 4);
    VolunteerWindow& window = Show(card);
    ASSERT_TRUE(errors.empty()) << errors.front();
    Save("volunteer_window");
    EXPECT_TRUE(Shown(window._volunteerUnlockedContent));
    EXPECT_FALSE(Shown(window._volunteerLockedContent));
    EXPECT_FALSE(Shown(window._volunteerLMaxedContent));
    EXPECT_EQ(window._upgradeCurrentWorkSpeed->Text, "x1.5");
    EXPECT_EQ(window._upgradeNextLevelWorkSpeed->Text, "x2.0");
    EXPECT_EQ(window._currencyToUpgrade->Text, "200");
    EXPECT_EQ(window._cardsProgress->Tint, window._notEnoughCurrencyColor) << "4 of 10 shards";
    // The biography callback returned two lines, so the first row is in use and the third stays
    // hidden.
    EXPECT_TRUE(window._volunteerStats[0]->Owner().ActiveSelf());
    EXPECT_FALSE(window._volunteerStats[2]->Owner().ActiveSelf());
    EXPECT_NE(window._unlockedBioText->Text.find("Cooks for every cat"), std::string::npos);

    std::vector<CardType> asked;
    ViewEventBus::Subscribe<EventRequestUpgradeCard>(engine::Delegate<void(const EventRequestUpgradeCard&)>::Unowned(
        [&](const EventRequestUpgradeCard& e) { asked.push_back(e.CardType); }));
    // The click must publish exactly one request, carrying the kind of the card on show.
    window._upgradeButton->OnClick.Invoke();
    EXPECT_EQ(asked, std::vector<CardType>{CardType::Canteen_volunteer_1});
    // The window follows its card's refreshes: a level up redraws it.
    card->IncreaseLevel();
    // Going from level 1 to 2 gives x2.0. Had the click already raised this card, the extra level
    // would read x3.0.
    card->ViewOrigin().Refresh();
    EXPECT_EQ(window._upgradeCurrentWorkSpeed->Text, "x2.0");
}

TEST_P(VolunteerWindowPicture, ALockedCardAndATopCardShowTheirOwnContent) {
    // Level 0 counts as locked.
    VolunteerWindow& window = Show(Cook(0, 0));
    EXPECT_TRUE(Shown(window._volunteerLockedContent));
    EXPECT_FALSE(Shown(window._volunteerUnlockedContent));
    EXPECT_FALSE(window._unlockAtText->Text.empty());
    // Switching cards drops the former card: its refreshes no longer redraw the window.
    auto former = window.Args()->VolunteerCardViewOrigin;
    auto top = Cook(3, 0);
    // The new arguments carry no biography and no text, which is why its holder is expected to be
    // hidden below.
    window.ShowData({top->SharedViewOrigin(), {}, {}});
    EXPECT_TRUE(Shown(window._volunteerLMaxedContent));
    // The top level has no next speed, so both fields repeat the current one.
    EXPECT_EQ(window._upgradeNextLevelWorkSpeed->Text, window._upgradeCurrentWorkSpeed->Text);
    // The bar is full although the card has no shards: at the top there is nothing left to
    // collect.
    EXPECT_FLOAT_EQ(window._itemWidget->Fill(), 1.0f);
    EXPECT_FALSE(window._unlockedBioHolder->ActiveSelf());
    EXPECT_EQ(former->OnRefresh.Count(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(VolunteerWindowPicture, TheLevelUpWindowRunsFromTheOldSpeedToTheNew) {
    // The card already stands at its new level with speed 2, so the old speed of 1.5 has to be
    // passed in separately.
    auto card = Cook(2, 0);
    PopupManager::Instance()->ShowPopup(PopupType::VolunteerLevelUpWindow,
                                        PopupArgs(VolunteerLevelUpArgs{card->SharedViewOrigin(), 1.5f}));
    auto* window = PopupManager::Instance()->GetPopupByType<VolunteerLevelUpWindow>(PopupType::VolunteerLevelUpWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_speedValue->Text, "x1.5");
    for (int i = 0; i < 40; ++i) Draw();  // about 0.7 s: the old speed, shrinking
    EXPECT_EQ(window->_speedValue->Text, "x1.5");
    // The new speed runs in over digits: each character is the new one or a scrambled digit.
    bool scrambledPoint = false;
    for (int i = 0; i < 60; ++i) {
        Draw();
        const std::string& text = window->_speedValue->Text;
        // Old and new text are both four characters long, so the length must hold in each frame;
        // it also keeps the indexing below within "x2.0".
        ASSERT_EQ(text.size(), 4u) << text;
        for (std::size_t k = 0; k < text.size(); ++k)
            EXPECT_TRUE(text[k] == "x2.0"[k] || std::isdigit(static_cast<unsigned char>(text[k]))) << text;
        // Index 2 is the point in both speeds. A digit there can only come from the scrambling,
        // while a digit at index 1 or 3 would prove nothing.
        scrambledPoint = scrambledPoint || std::isdigit(static_cast<unsigned char>(text[2]));
    }
    EXPECT_TRUE(scrambledPoint);
    for (int i = 0; i < 60; ++i) Draw();
    Save("volunteer_level_up");
    EXPECT_EQ(window->_speedValue->Text, "x2.0");
    // The text shrank on the way, so it has to be back at full size once the animation ends.
    EXPECT_NEAR(window->_speedValue->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The tests above are parameterised and run only through this line, here for a single portrait
// screen size.
INSTANTIATE_TEST_SUITE_P(Phone, VolunteerWindowPicture, ::testing::Values(platform::Size{540, 960}), support::PhoneName);

}  // namespace
