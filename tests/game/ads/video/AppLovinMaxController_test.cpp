/*
 * Plays the mediation's side against the controller that asks it for rewarded videos, and checks
 * loading, retries, showing, rewards and disposal. A notice from the mediation does not act where
 * it arrives but waits for the main thread, so a test sends a notice, runs frames and then looks
 * at the result. The fixture's callbacks and its result subscription write to one list, so the
 * order of close, reward, failure and result can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/ads/video/AdsEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/ads/video/AdsGame.h"

namespace {

using Tessarn::AppLovinMaxController;

/// The mediation controller in a running game, with the test playing the mediation's side.
class MediationController : public ads_test::AdsGame {
protected:
    // The cap of 5 makes one counted video visible as 4. The handler captures this, so TearDown()
    // has to unsubscribe it before the fixture goes.
    void SetUp() override {
        Play([](Tessarn::AdsSettings::AdsPlacements& p) { p.VipCampaignOffer.MaxCap = 5; });
        ASSERT_NE(dynamic_cast<AppLovinMaxController*>(Ads().Controller()), nullptr);
        results = Tessarn::EventBuses::Current().Service.Subscribe<Tessarn::EventRewardedVideoAdsResult>(
            engine::Delegate<void(const Tessarn::EventRewardedVideoAdsResult&)>::Unowned(
                [this](const Tessarn::EventRewardedVideoAdsResult& r) {
                    Note(r.Success ? "success " + r.Placement : "failure " + r.Message);
                }));
    }
    void TearDown() override { Tessarn::EventBuses::Current().Service.Unsubscribe(results); }

    // The calling thread is kept along with the text, so a test can show that callbacks ran on the
    // main thread even when the mediation spoke from another.
    void Note(const std::string& what) {
        story.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    void StartVipVideo() {
        Ads().StartRewardedVideo(Placements().VipCampaignOffer, [this] { Note("reward"); }, [this] { Note("close"); },
                                 [this] { Note("fail"); });
    }
    int Loads() { return Mediation().LoadRequests(kUnit); }
    std::int32_t VipCap() {
        std::int32_t cap = 0;
        Ads().IsRewardedPlacementCapped(Placements().VipCampaignOffer.Placement, cap);
        return cap;
    }
    /// Seconds of play until the controller asks for the next load, in frames of a quarter second.
    double SecondsUntilNextLoad() {
        // 400 frames of 0.25 s make 100 seconds, more than the longest delay of 64. If no load
        // comes, -1 is returned, which fails the callers' comparisons. The time is known only to
        // the frame, hence their tolerance of 0.5 s.
        const int before = Loads();
        for (int frame = 1; frame <= 400; ++frame) {
            Frames(1, 0.25);
            if (Loads() > before) return frame * 0.25;
        }
        return -1;
    }

    Tessarn::SubscriptionToken results;
    std::vector<std::string> story;
    std::vector<std::thread::id> threads;
};

TEST_F(MediationController, StartsTheMediationWithItsSettingsAndPassesOnTheConsentWhenItIsUp) {
    EXPECT_TRUE(Mediation().Initialized());
    EXPECT_EQ(Mediation().SdkKey().size(), 86u);
    EXPECT_FALSE(Mediation().AgeRestrictedUser());
    EXPECT_FALSE(Mediation().DoNotSell());
    EXPECT_EQ(Mediation().LastAdUnit(), kUnit);
    EXPECT_EQ(Loads(), 1);
    EXPECT_FALSE(Available());

    // The flag is set after the launch but before the start-up notice, and the consent follows it
    // only once a frame has run.
    Tessarn::Get::Service<Tessarn::GameStatisticService>()->GeneralStatistic().IsAdvertiseTrackingEnabled = true;
    Mediation().FinishStartUp();
    EXPECT_FALSE(Mediation().HasUserConsent()) << "game state is read on the main thread";
    Frames(1);
    EXPECT_TRUE(Mediation().HasUserConsent());

    Mediation().LoadSucceeds(kUnit);
    Frames(1);
    EXPECT_TRUE(Available());
    // A refresh, a pause and a resume report a held ad again instead of loading another.
    Tessarn::EventBuses::Current().View.Publish(Tessarn::EventRequestRewardedVideoRefresh{});
    Tessarn::ServiceLocator::Current()->OnApplicationPause(true);
    EXPECT_EQ(Loads(), 1);
    // Now the held ad is gone, so the resume has to ask for a new one and the count goes from 1 to
    // 2.
    Mediation().SetReady(kUnit, false);
    Tessarn::ServiceLocator::Current()->OnApplicationPause(false);
    EXPECT_EQ(Loads(), 2);

    Ads().ShowMediationDebugger();
    EXPECT_EQ(Mediation().DebuggerShown(), 1);
}

TEST_F(MediationController, RetriesFailedLoadsAfterGrowingDelaysUntilOneSucceeds) {
    Mediation().LoadSucceeds(kUnit);
    Frames(1);
    ASSERT_TRUE(Available());
    Mediation().SetReady(kUnit, false);

    std::vector<double> delays;
    for (int failure = 0; failure < 7; ++failure) {
        Mediation().LoadFails(kUnit, {204, "NoFill", {}});
        delays.push_back(SecondsUntilNextLoad());
        EXPECT_FALSE(Available());
    }
    // The delay doubles from 2 seconds with each failure and stops growing at 64, so the sixth and
    // seventh are the same.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(delays.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(delays[i], expected[i], 0.5) << "failure " << i + 1;

    Mediation().LoadSucceeds(kUnit);
    Frames(1);
    EXPECT_TRUE(Available());
    Mediation().SetReady(kUnit, false);
    Mediation().LoadFails(kUnit, {204, "NoFill", {}});
    EXPECT_NEAR(SecondsUntilNextLoad(), 2, 0.5) << "a successful load starts the delays afresh";
}

TEST_F(MediationController, PausesTheGameWhileTheVideoIsOnScreenAndRewardsOnlyAfterItClosed) {
    Mediation().LoadSucceeds(kUnit);
    Frames(1);
    StartVipVideo();
    EXPECT_EQ(Mediation().ShowRequests(kUnit), 1);

    // The mediation speaks from a thread of its own; nothing of the game runs there.
    std::thread([this] {
        Mediation().Displays(kUnit);
        Mediation().Rewards(kUnit);
    }).join();
    // The thread has been joined, so both notices are already waiting when this frame runs.
    Frames(1);
    EXPECT_TRUE(GamePaused());
    EXPECT_EQ(app->Clock().TimeScale, 0.0f);
    Frames(10);
    EXPECT_TRUE(story.empty()) << "the reward waits while the video is on screen";

    const int loadsBefore = Loads();
    std::thread([this] { Mediation().Hides(kUnit); }).join();
    Frames(1);
    EXPECT_FALSE(GamePaused());
    EXPECT_EQ(app->Clock().TimeScale, 1.0f);
    // The reward notice came before the close, yet this frame brings only the close; the payment
    // and the result follow in later frames.
    EXPECT_EQ(story, std::vector<std::string>{"close"});
    EXPECT_EQ(Loads(), loadsBefore + 1) << "a closed video loads the next one";

    Frames(3);
    EXPECT_EQ(story, (std::vector<std::string>{"close", "reward", "success RewardedVideo_VipCampaignOffer"}));
    for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(VipCap(), 4);
    EXPECT_EQ(RewardedVideos(), 1);

    // A second reward notice for the same video pays nothing more.
    Mediation().Rewards(kUnit);
    Frames(3);
    EXPECT_EQ(std::count(story.begin(), story.end(), "reward"), 1);
    EXPECT_EQ(VipCap(), 4);
}

TEST_F(MediationController, AVideoThatCannotShowCallsOnlyTheFailCallbackAndLoadsAgain) {
    StartVipVideo();
    const int loadsBefore = Loads();
    Mediation().DisplayFails(kUnit, {-23, "AdNotReady", "nothing loaded"});
    Frames(1);
    // The result event takes the error's middle text as its message, not the longer detail behind
    // it.
    EXPECT_EQ(story, (std::vector<std::string>{"fail", "failure AdNotReady"}));
    EXPECT_EQ(Loads(), loadsBefore + 1);

    // A stray reward or close afterwards does not pay the failed video.
    Mediation().Rewards(kUnit);
    Mediation().Hides(kUnit);
    Frames(3);
    EXPECT_EQ(std::count(story.begin(), story.end(), "reward"), 0);
    EXPECT_EQ(std::count(story.begin(), story.end(), "close"), 0);
    EXPECT_EQ(VipCap(), 5);
    EXPECT_FALSE(GamePaused());
}

TEST_F(MediationController, ADisposedControllerHearsNothingMore) {
    StartVipVideo();
    Mediation().Displays(kUnit);
    Mediation().Rewards(kUnit);
    Frames(1);
    ASSERT_TRUE(GamePaused());

    // News already on its way to the main thread is dropped with the controller, and the game
    // does not stay frozen behind a video nobody will close.
    Mediation().Hides(kUnit);
    Ads().CreateAdsController(true);
    // Checked without running a frame: disposing of the controller has to resume the game itself,
    // since the notice of the close is dropped.
    EXPECT_FALSE(GamePaused());
    Mediation().LoadFails(kUnit, {204, "NoFill", {}});
    // 80 frames of 0.1 s are 8 seconds, longer than the 2 seconds of a first retry, so anything
    // left pending would have had time to run. The reward already delivered for the open video is
    // not paid either.
    Frames(80);
    EXPECT_TRUE(story.empty());
    EXPECT_TRUE(Available());
    EXPECT_EQ(Mediation().ListenerCount(), 0u);
}

TEST_F(MediationController, ShowsOneVideoAtATimeAndAFailureOnScreenLetsTheGameRunAgain) {
    Mediation().LoadSucceeds(kUnit);
    Frames(1);
    StartVipVideo();
    StartVipVideo();
    EXPECT_EQ(Mediation().ShowRequests(kUnit), 1) << "a second request while one runs is ignored";

    Mediation().Displays(kUnit);
    Frames(1);
    ASSERT_TRUE(GamePaused());
    Mediation().DisplayFails(kUnit, {-5, "Broken", {}});
    Frames(1);
    EXPECT_FALSE(GamePaused());
    // One failure is noted, not two: the ignored second request left no callbacks behind.
    EXPECT_EQ(story, (std::vector<std::string>{"fail", "failure Broken"}));

    StartVipVideo();
    EXPECT_EQ(Mediation().ShowRequests(kUnit), 2) << "once it ended, the next video may start";
}

TEST_F(MediationController, RetriesLoadsOnRealTimeWhileAVideoHoldsTheGame) {
    StartVipVideo();
    Mediation().Displays(kUnit);
    Frames(1);
    ASSERT_TRUE(GamePaused());
    Mediation().LoadFails(kUnit, {204, "NoFill", {}});
    // The time scale is 0 here, so a wait counted in scaled game time would not end. The 2 seconds
    // pass in the real time of the frames.
    EXPECT_NEAR(SecondsUntilNextLoad(), 2, 0.5);
}

TEST_F(MediationController, AGrantThatThrowsStillCountsItsVideoOnce) {
    Ads().StartRewardedVideo(Placements().VipCampaignOffer, [] { throw std::runtime_error("the grant broke"); });
    WatchToTheEnd();
    Mediation().Rewards(kUnit);
    Frames(3);
    // The exception keeps neither the cap from going from 5 to 4 nor the statistic from rising.
    // The video counts as finished all the same, so the second reward notice adds nothing.
    EXPECT_EQ(VipCap(), 4);
    EXPECT_EQ(RewardedVideos(), 1);
}

}  // namespace
