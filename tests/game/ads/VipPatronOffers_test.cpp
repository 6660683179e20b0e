/*
 * Plays the patron offers for coins, gems and volunteers through the fixture's game and checks how
 * a donation is worked out, when it is granted and what a failed or stray request leaves alone. A
 * test starts the game, sets the location progress, loads the location, publishes an offer and
 * then asks for a video. The offer service holds the amount between these steps; the wallet and
 * the used and watched lists show what came of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdOffersFixture.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "support/ErrorLog.h"

namespace ad_offers_test {
namespace {

struct Patron {
    const char* Name;
    CurrencyType Currency;
    AdsOfferType Offer;
    // A function instead of a pointer, because kPatrons is filled before the first Start(), when
    // there is no service to look up yet. Each call asks the running game for its service.
    BaseVipPatronAdsShowOfferService* (*Service)();
};

const Patron kPatrons[] = {
    {"coins", CurrencyType::Soft, AdsOfferType::RichGuySoftCurrency,
     []() -> BaseVipPatronAdsShowOfferService* { return Get::Service<VipPatronAdsShowOfferServiceSc>(); }},
    {"gems", CurrencyType::Hard, AdsOfferType::RichGuyHardCurrency,
     []() -> BaseVipPatronAdsShowOfferService* { return Get::Service<VipPatronAdsShowOfferServiceHc>(); }},
    {"volunteers", CurrencyType::Volunteer, AdsOfferType::RichGuyVoluntCurrency,
     []() -> BaseVipPatronAdsShowOfferService* { return Get::Service<VipPatronAdsShowOfferServiceVc>(); }},
};

/// Location constants of all three currencies with the same values.
std::string Constants(const std::string& a, const std::string& b, const std::string& c, const std::string& base,
                      const std::string& campaign = "2") {
    // Values are quoted as text, so a test can pass "-1" or "12.5" as it stands. The result is a
    // bare run of objects separated by commas, with no enclosing brackets and no leading comma.
    std::string out;
    for (const char* prefix : {"Sc", "Hc", "Vc"}) {
        const std::string p = prefix;
        if (!out.empty()) out += ", ";
        out += R"({"id": ")" + p + R"(VipPatronParamA", "value": ")" + a + R"("}, )" + R"({"id": ")" + p +
               R"(VipPatronParamB", "value": ")" + b + R"("}, )" + R"({"id": ")" + p + R"(VipPatronParamC", "value": ")" +
               c + R"("}, )" + R"({"id": ")" + p + R"(VipPatronShelterBase", "value": ")" + base + R"("}, )" +
               R"({"id": ")" + p + R"(VipPatronCampaignAds", "value": ")" + campaign + R"("})";
    }
    return out;
}

class VipPatron : public AdOffers {
protected:
    static void MakeOffer(CurrencyType currency) {
        EventAdMakeOffer offer;
        offer.CurrencyType = currency;
        Publish(offer);
    }
    /// Reloads the location with new constants, at a location progress and campaign time.
    void Reload(const std::string& constants, float progress, int campaignSeconds) {
        WriteLocationConstants(constants);
        Get::ViewVars().CurrentLocationProgress.SetValue(progress);
        Get::ViewVars().VipCamplaignLeftSeconds.SetValue(campaignSeconds);
        Load();
    }
};

// The amounts follow percent^A x B + percent x C + base, with percent as progress x 100. Half way
// that is 50^1 x 2 + 50 x 3 + 100 = 350. A running campaign multiplies only the part above the
// base, and only for coins: 250 x 2 + 100 = 600. Without progress just the base of 100 is left.
TEST_F(VipPatron, TheDonationGrowsWithTheLocationProgressAndForCoinsWithTheCampaign) {
    Start();
    struct Case {
        const char* Name;
        std::string Constants;
        float Progress;
        int CampaignSeconds;
        float Coins, Gems, Volunteers;
    };
    const std::string story = Constants("1", "2", "3", "100");
    // In the last two rows only gems and volunteers meet a tie. For coins 12.5 and 13.5 are 1.25
    // and 1.35 tens, and both round to 10.
    const Case cases[] = {
        {"half way, no campaign", story, 0.5f, 0, 350, 350, 350},
        {"half way, in the campaign", story, 0.5f, 5, 600, 350, 350},
        {"no progress yet", story, 0.0f, 0, 100, 100, 100},
        // Ties go to the even step: coins in tens, the others in ones.
        {"245 and 12.5", Constants("1", "0", "0", "245"), 0.3f, 0, 240, 245, 245},
        {"255 and 13.5", Constants("1", "0", "0", "255"), 0.3f, 0, 260, 255, 255},
        {"12.5", Constants("1", "0", "0", "12.5"), 0.3f, 0, 10, 12, 12},
        {"13.5", Constants("1", "0", "0", "13.5"), 0.3f, 0, 10, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reload(c.Constants, c.Progress, c.CampaignSeconds);
        const float expected[] = {c.Coins, c.Gems, c.Volunteers};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kPatrons[i].Name);
            BaseVipPatronAdsShowOfferService* patron = kPatrons[i].Service();
            // CurrentAdsReward() returns a stored amount, so it is worked out anew before each
            // comparison.
            patron->CalculateAdsReward();
            EXPECT_FLOAT_EQ(patron->CurrentAdsReward(), expected[i]);
        }
    }
}

// The amount becomes 0 and the wallet keeps its balance even when the video is asked for. With
// exponent -1 the first term is 0^-1 x 2, which is infinite; with base -50 the sum is 0 + 0 - 50 =
// -50.
TEST_F(VipPatron, ADonationThatComesOutNegativeOrNotANumberIsLoggedAndDonatesNothing) {
    Start();
    support::ErrorLog log;
    // At progress 0 a negative exponent divides by zero; a negative base is a slip of the sign.
    for (const std::string& constants : {Constants("-1", "2", "3", "100"), Constants("1", "0", "0", "-50")}) {
        SCOPED_TRACE(constants.substr(0, 60));
        Reload(constants, 0.0f, 0);
        const float before = wallet->GetCurrency(CurrencyType::Hard);
        MakeOffer(CurrencyType::Hard);
        EXPECT_FLOAT_EQ(Get::Service<VipPatronAdsShowOfferServiceHc>()->CurrentAdsReward(), 0);
        RequestVideo(CurrencyType::Hard);
        EXPECT_FLOAT_EQ(wallet->GetCurrency(CurrencyType::Hard), before);
    }
    EXPECT_FALSE(log.Lines.empty());
}

TEST_F(VipPatron, AMissingConstantIsNamedWithItsFileAndCountsAsZero) {
    // Opened before Start(), so complaints from the first load are caught as well as those from
    // the explicit Load().
    support::ErrorLog log;
    // Only one of the fifteen constants is given, and its text is no number. Both kinds of trouble
    // must be named, and both count as 0.
    Start(kQuickTimings, R"({"id": "HcVipPatronShelterBase", "value": "lots"})");
    Get::ViewVars().CurrentLocationProgress.SetValue(0.5f);
    Load();
    ASSERT_FALSE(log.Lines.empty());
    const auto named = [&](const std::string& text) {
        for (const auto& line : log.Lines)
            if (line.find("YardEconomy.json") != std::string::npos && line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(named("\"HcVipPatronShelterBase\" is \"lots\""));
    EXPECT_TRUE(named("\"ScVipPatronParamA\" is missing"));
    auto* gems = Get::Service<VipPatronAdsShowOfferServiceHc>();
    gems->CalculateAdsReward();
    EXPECT_FLOAT_EQ(gems->CurrentAdsReward(), 0);  // 50^0 x 0 + 50 x 0 + 0
}

TEST_F(VipPatron, AWatchedVideoGrantsTheDonationInItsOwnCurrencyAndReportsTheOfferUsed) {
    Start();
    Get::ViewVars().CurrentLocationProgress.SetValue(0.5f);
    Load();
    for (const Patron& p : kPatrons) {
        SCOPED_TRACE(p.Name);
        used.clear();
        watched.clear();
        const float before[] = {wallet->GetCurrency(CurrencyType::Soft), wallet->GetCurrency(CurrencyType::Hard),
                                wallet->GetCurrency(CurrencyType::Volunteer)};
        MakeOffer(p.Currency);
        ASSERT_TRUE(p.Service()->CanOffer());
        RequestVideo(p.Currency);

        // The index doubles as the enumerator, so before[] has to list Soft, Hard and Volunteer in
        // their numeric order. Comparing all three balances shows that a grant touches no other
        // currency.
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(wallet->GetCurrency(static_cast<CurrencyType>(i)),
                            before[i] + (static_cast<CurrencyType>(i) == p.Currency ? 350 : 0))
                << engine::EnumName(static_cast<CurrencyType>(i));
        ASSERT_EQ(used.size(), 1u);
        EXPECT_EQ(used[0].AdsOfferType, p.Offer);
        EXPECT_EQ(used[0].CurrencyType, p.Currency);
        EXPECT_EQ(watched, std::vector<AdsOfferType>{p.Offer});
        // The timed offer of the currency withdrew it.
        EXPECT_FALSE(p.Service()->CanOffer());
    }
}

// Unlike a paid video, a failed one leaves CanOffer() true. The used and watched lists are not
// cleared between the rounds, so one check at the end covers all three patrons.
TEST_F(VipPatron, AFailedVideoGrantsNothingAndTheOfferKeepsStanding) {
    Start();
    Get::ViewVars().CurrentLocationProgress.SetValue(0.5f);
    Load();
    // The mediation controller has no video loaded: the request fails.
    Get::Service<AdsService>()->CreateAdsController(false);
    for (const Patron& p : kPatrons) {
        SCOPED_TRACE(p.Name);
        const float before = wallet->GetCurrency(p.Currency);
        MakeOffer(p.Currency);
        RequestVideo(p.Currency);
        EXPECT_FLOAT_EQ(wallet->GetCurrency(p.Currency), before);
        EXPECT_TRUE(p.Service()->CanOffer());
    }
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(watched.empty());
}

TEST_F(VipPatron, AVideoRequestWithoutAStandingOfferOrForAnotherCurrencyIsIgnored) {
    Start();
    Get::ViewVars().CurrentLocationProgress.SetValue(0.5f);
    Load();
    const float gems = wallet->GetCurrency(CurrencyType::Hard);
    RequestVideo(CurrencyType::Hard);  // Nothing stands yet.
    MakeOffer(CurrencyType::Soft);     // Only coins stand now.
    RequestVideo(CurrencyType::Hard);
    // Neither request may pay: the first found no offer at all, the second only one for coins.
    // That coin offer must survive the gem request.
    EXPECT_FLOAT_EQ(wallet->GetCurrency(CurrencyType::Hard), gems);
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(Get::Service<VipPatronAdsShowOfferServiceHc>()->CanOffer());
    EXPECT_TRUE(Get::Service<VipPatronAdsShowOfferServiceSc>()->CanOffer());
}

TEST_F(VipPatron, TheGrantUsesTheAmountOfTheMomentOfTheRewardAndAFreshRequestRecomputesIt) {
    Start();
    Get::ViewVars().CurrentLocationProgress.SetValue(0.5f);
    Load();
    MakeOffer(CurrencyType::Hard);
    auto* patron = Get::Service<VipPatronAdsShowOfferServiceHc>();
    EXPECT_FLOAT_EQ(patron->CurrentAdsReward(), 350);

    // The location grows while the offer stands: the window's own request takes the new amount.
    Get::ViewVars().CurrentLocationProgress.SetValue(0.0f);
    // The stored amount does not follow the progress by itself. It changes with the request
    // published below, to 0^1 x 2 + 0 x 3 + 100 = 100.
    EXPECT_FLOAT_EQ(patron->CurrentAdsReward(), 350);
    EventAdRequestOffer fresh;
    fresh.CurrencyType = CurrencyType::Hard;
    PublishOnView(fresh);
    EXPECT_FLOAT_EQ(patron->CurrentAdsReward(), 100);

    const float gems = wallet->GetCurrency(CurrencyType::Hard);
    RequestVideo(CurrencyType::Hard);
    EXPECT_FLOAT_EQ(wallet->GetCurrency(CurrencyType::Hard), gems + 100);
}

}  // namespace
}  // namespace ad_offers_test
