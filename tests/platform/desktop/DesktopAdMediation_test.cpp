#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/desktop/DesktopAdMediation.h"

namespace {

using platform::desktop::DesktopAdMediation;

/// Writes down what the stand-in notifies, and on which thread.
class Recorder : public platform::AdMediationListener {
public:
    void OnRewardedAdLoaded(const std::string&) override { Note("loaded"); }
    void OnRewardedAdDisplayFailed(const std::string&, const platform::AdError& error, const platform::AdInfo&) override {
        Note("display failed " + error.Name);
    }
    void OnRewardedAdDisplayed(const std::string&, const platform::AdInfo& ad) override { Note("displayed " + ad.NetworkName); }
    void OnRewardedAdHidden(const std::string&, const platform::AdInfo&) override { Note("hidden"); }
    void OnRewardedAdReceivedReward(const std::string&, const platform::AdReward&, const platform::AdInfo&) override {
        Note("reward");
    }
    void OnRewardedAdRevenuePaid(const std::string&, const platform::AdInfo& ad) override {
        Note("revenue " + std::to_string(static_cast<int>(ad.Revenue)));
    }
    void OnRewardedAdLoadFailed(const std::string&, const platform::AdError& error) override {
        Note("load failed " + error.Name);
    }

    /// What was noted once `count` notes are in (or two seconds passed).
    std::vector<std::string> WaitFor(std::size_t count) {
        // On a timeout this returns what is there, so a missing notification fails the comparison
        // instead of hanging the test. A count of 0 is met at once and gives a snapshot. The
        // result is a copy taken under the lock, since other threads may still add notes.
        std::unique_lock lock(_mutex);
        // A load takes kLoadMilliseconds by itself, so that is added to the two seconds. The
        // condition also covers notes that came in before the wait began.
        _changed.wait_for(lock, std::chrono::seconds(2) + std::chrono::milliseconds(DesktopAdMediation::kLoadMilliseconds),
                          [&] { return _notes.size() >= count; });
        return _notes;
    }
    bool AllOffTheCallingThread(std::thread::id caller) {
        std::lock_guard lock(_mutex);
        for (auto id : _threads)
            if (id == caller) return false;
        return true;
    }

private:
    void Note(std::string what) {
        // The note and its thread id are added under one lock, so both lists stay the same length.
        std::lock_guard lock(_mutex);
        _notes.push_back(std::move(what));
        _threads.push_back(std::this_thread::get_id());
        _changed.notify_all();
    }
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _notes;
    std::vector<std::thread::id> _threads;
};

/// Runs the main thread's posted work until the recorder holds `count` notes (or two seconds pass).
std::vector<std::string> PumpUntil(platform::MainThreadQueue& mainThread, Recorder& recorder, std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2) +
                     std::chrono::milliseconds(DesktopAdMediation::kLoadMilliseconds);
    // WaitFor(count) would block the very thread that has to run the posted card, and the notes
    // after it would not come. So this takes snapshots and runs the queue in between.
    while (recorder.WaitFor(0).size() < count && std::chrono::steady_clock::now() < end) {
        mainThread.RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return recorder.WaitFor(0);
}

TEST(DesktopAdMediation, AStandInVideoIsACardThatPaysOnlyWhenWatchedToTheEndAndEarnsNothing) {
    platform::MainThreadQueue mainThread;
    DesktopAdMediation mediation(mainThread);
    auto recorder = std::make_shared<Recorder>();
    mediation.AddListener(recorder);
    // Atomic because the callback may set it from another thread than the one that reads it.
    std::atomic<bool> started = false;
    mediation.Initialize([&] { started = true; });

    // Nothing loaded yet: showing fails, and the unit names no network.
    mediation.ShowRewardedAd("unit");
    EXPECT_EQ(recorder->WaitFor(1), std::vector<std::string>{"display failed AdNotReady"});
    EXPECT_TRUE(mediation.GetAdInfo("unit").NetworkName.empty());

    mediation.LoadRewardedAd("unit");
    mediation.LoadRewardedAd("unit");  // a second request while one loads adds nothing
    // Loading takes time, so the ad cannot be ready right after the request.
    EXPECT_FALSE(mediation.IsRewardedAdReady("unit"));
    // A second "loaded" from the doubled request would take the third place, where the next step
    // expects the failed show.
    EXPECT_EQ(recorder->WaitFor(2).back(), "loaded");
    EXPECT_TRUE(started);
    EXPECT_EQ(mediation.GetAdInfo("unit").NetworkName, DesktopAdMediation::kNetworkName);

    // Without a card nothing can be seen, so nothing shows.
    mediation.ShowRewardedAd("unit");
    EXPECT_EQ(recorder->WaitFor(3).back(), "display failed NoTestCard");

    std::vector<float> asked;
    platform::TestVideoEnd next = platform::TestVideoEnd::Watched;
    std::thread::id cardThread;
    // The card captures next by reference, so changing that variable later changes the answer
    // without setting a new card. It answers at once, from within the call.
    mediation.SetTestVideoCard([&](float seconds, std::function<void(platform::TestVideoEnd)> answer) {
        asked.push_back(seconds);
        cardThread = std::this_thread::get_id();
        answer(next);
    });
    mediation.LoadRewardedAd("unit");
    // Showing before the load has finished would fail with AdNotReady, as in the first step.
    recorder->WaitFor(4);
    mediation.ShowRewardedAd("unit");
    // Four notes are already in, and a video watched to the end adds four more, with the reward
    // before the ad is hidden.
    auto notes = PumpUntil(mainThread, *recorder, 8);
    EXPECT_EQ(std::vector<std::string>(notes.begin() + 4, notes.end()),
              (std::vector<std::string>{"displayed Local", "reward", "revenue 0", "hidden"}));
    EXPECT_EQ(asked, std::vector<float>{platform::kTestVideoSeconds});
    EXPECT_EQ(cardThread, std::this_thread::get_id()) << "the card is a window: it is asked on the main thread";
    EXPECT_FALSE(mediation.IsRewardedAdReady("unit")) << "a shown ad is used up";
    // Covers the notes taken while this thread was running the queue as well: even then the
    // listener is called elsewhere.
    EXPECT_TRUE(recorder->AllOffTheCallingThread(std::this_thread::get_id()));

    // Closed early: only closed, never rewarded.
    next = platform::TestVideoEnd::ClosedEarly;
    mediation.LoadRewardedAd("unit");
    recorder->WaitFor(9);
    mediation.ShowRewardedAd("unit");
    // Note 9 is the new load; closing early adds only two more, which makes 11.
    notes = PumpUntil(mainThread, *recorder, 11);
    EXPECT_EQ(std::vector<std::string>(notes.begin() + 9, notes.end()), (std::vector<std::string>{"displayed Local", "hidden"}));

    // The developer switch fails every load and every show.
    mediation.SetForcedFailures(true);
    EXPECT_TRUE(mediation.ForcedFailures());
    mediation.LoadRewardedAd("unit");
    EXPECT_EQ(recorder->WaitFor(12).back(), "load failed ForcedFailure");
    mediation.ShowRewardedAd("unit");
    EXPECT_EQ(recorder->WaitFor(13).back(), "display failed ForcedFailure");

    // A removed listener hears nothing more.
    mediation.RemoveListener(recorder.get());
    mediation.ShowRewardedAd("unit");
    // Silence gives nothing to wait for, so a fixed pause lets a stray notification arrive; it
    // would be the 14th note.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(recorder->WaitFor(0).size(), 13u);
}

}  // namespace
