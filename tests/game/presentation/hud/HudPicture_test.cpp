/*
 * Draws the HUD over the game world and saves one picture by day and one by night, for each phone
 * size in the suite. The wallet, economy, location and clock are filled in first, then the HUD is
 * opened, given some badges and drawn until it has settled. The night picture reuses the same open
 * HUD and changes just the clock and the lighting.
 */
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/presentation/badges/BadgeNotification.h"
#include "game/presentation/hud/IncomePerHourWidget.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/hud/HudFixture.h"
#include "support/WorldPicture.h"

namespace hud_test {
namespace {

using Tessarn::CurrencyType;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The HUD over the first location by day and by night, on a small and a large phone.
class HudPicture : public support::WorldPicture {
protected:
    std::span<const Tessarn::ServiceRegistration> Services() const override { return kHudServices; }

    // The data is set before the HUD opens, so its first frame already has figures to show.
    void ShowAt(Tessarn::GameDayTime time) {
        auto* wallet = Tessarn::Get::Service<Tessarn::CurrencySystem>();
        wallet->SetCurrencyUntracked(CurrencyType::Soft, 12480);
        wallet->SetCurrencyUntracked(CurrencyType::Hard, 85);
        wallet->SetCurrencyUntracked(CurrencyType::Volunteer, 240);
        auto economics = engine::MakeShared<Tessarn::ViewAverageEconomics>();
        economics->DailyBalance = 1920;
        Tessarn::Get::ViewVars().AverageEconomics.SetValue(economics);
        Tessarn::Get::ViewVars().CurrentLocationId.SetValue(std::string("Location1"));
        auto* clock = Tessarn::Get::Service<Tessarn::GameTimeService>();
        clock->ApplyLoadedProgress(time.Hour, 10);
        // Comes after ApplyLoadedProgress, which is given the hour alone; this call sets the
        // minutes as well, 9:40 in the day picture.
        clock->SetTime(time);
        PopupManager::Instance()->ShowPopup(PopupType::IngameHud);
    }
};

TEST_P(HudPicture, TheHudOverTheWorldByDayAndByNight) {
    ShowAt({9, 40});
    Draw();
    // A notice and two counted badges, as a running shelter shows them.
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventPassiveIncomeProduced{.Income = 300});
    auto& hud = *PopupManager::Instance()->FindMade(PopupType::IngameHud);
    hud.Owner().Find("Panel/BottomBar/Pets")->GetComponent<Tessarn::BadgeNotification>()->SetValue(2);
    hud.Owner().Find("Panel/BottomBar/Build")->GetComponent<Tessarn::BadgeNotification>()->SetValue(1);
    // No income objects here: the figure is put in by hand, as a grown shelter earns it.
    hud.Owner().Find("Panel/TopBar/Coins/Income")->GetComponent<Tessarn::IncomePerHourWidget>()->ShowIncome(1250);
    // Gives the notice and the badges time to appear before the picture is taken.
    for (int i = 0; i < 40; ++i) Draw();
    // The message reads front() only when the check fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::IngameHud));
    EXPECT_EQ(hud.Owner().Find("Panel/LocationCard/Clock/Time")->GetComponent<engine::Label>()->Text, "09:40 AM");
    Save("hud_day");

    Tessarn::Get::Service<Tessarn::GameTimeService>()->SetTime({22, 15});
    // Lighting is set by hand along with the clock, and a few frames are drawn before saving so
    // that both show in the picture.
    engine::SceneRenderer::Find()->SetNight(1);
    for (int i = 0; i < 5; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("hud_night");
}

INSTANTIATE_TEST_SUITE_P(Phones, HudPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
}  // namespace hud_test
