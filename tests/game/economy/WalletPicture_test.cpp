/*
 * Draws the gem question and the coin window at several phone sizes and saves a picture of each
 * state. The test loads a location for its conversion constants, sets the gem balance, opens a
 * window, and lets Show draw frames before it saves.
 */
#include <string>

#include "game/economy/files/LocationEconomy.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/economy/wallet/NotEnoughCoinsPopup.h"
#include "game/economy/wallet/NotEnoughCurrencyService.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/locations/LocationEvents.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

const ServiceRegistration kServices[] = {
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"NotEnoughCurrencyService", {}, &MakeService<NotEnoughCurrencyService>},
};

/// The wallet's two windows over the first location: the gem question and the coin window, once
/// with gems enough and once without.
class WalletPicture : public support::WorldPicture {
protected:
    std::span<const ServiceRegistration> Services() const override { return kServices; }
    void Show(const std::string& name) {
        for (int i = 0; i < 40; ++i) Draw();
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Save("wallet_" + name);
    }
    CurrencySystem& Wallet() { return *Get::Service<CurrencySystem>(); }
};

TEST_P(WalletPicture, TheGemQuestionAndTheCoinWindow) {
    auto economy = engine::MakeShared<LocationEconomy>();
    economy->LocationConstants = {{"NotEnoughCoinsParamA", "0.8"}, {"NotEnoughCoinsParamB", "0.05"}};
    EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1", .Economy = economy});

    Wallet().SetCurrencyUntracked(CurrencyType::Hard, 120);
    // Both callbacks are left empty, since the question is only pictured and not answered.
    Wallet().AskToSpendHardCurrency(25, "Upgrade", {}, {});
    Show("gems");
    PopupManager::Instance()->HidePopupByType(PopupType::ConfirmWindow);

    // 2500 coins cost 0.05 * 2500^0.8, about 26.1 gems: the balance of 120 covers that, the 5 set
    // below does not.
    PopupManager::Instance()->ShowPopup(PopupType::NotEnoughCoinsPopup, PopupArgs(NotEnoughPopupArgs{.SCAmount = 2500}));
    Show("coins");
    // The window stays open while the balance drops, so the last picture also depends on it
    // following the wallet.
    Wallet().SetCurrencyUntracked(CurrencyType::Hard, 5);
    Show("coins_short");
}

// A TEST_P body runs only through an instantiation; this one runs it once for each phone size.
INSTANTIATE_TEST_SUITE_P(Phones, WalletPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
