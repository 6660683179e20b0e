#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    void OnRewardedAdRevenuePaid(const std::string&, const platform::AdInfo&) override { Note("revenue"); }

    /// What was noted once `count` notes are in (or two seconds passed).
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(_mutex);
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

TEST(DesktopAdMediation, AStandInAdLoadsThenPlaysAsACompletedViewThatEarnsNothing) {
    DesktopAdMediation mediation;
    auto recorder = std::make_shared<Recorder>();
    mediation.AddListener(recorder);
    std::atomic<bool> started = false;
    mediation.Initialize([&] { started = true; });

    // Nothing loaded yet: showing fails, and the unit names no network.
    mediation.ShowRewardedAd("unit");
    EXPECT_EQ(recorder->WaitFor(1), std::vector<std::string>{"display failed AdNotReady"});
    EXPECT_TRUE(mediation.GetAdInfo("unit").NetworkName.empty());

    mediation.LoadRewardedAd("unit");
    mediation.LoadRewardedAd("unit");  // a second request while one loads adds nothing
    EXPECT_FALSE(mediation.IsRewardedAdReady("unit"));
    EXPECT_EQ(recorder->WaitFor(2).back(), "loaded");
    EXPECT_TRUE(started);
    EXPECT_TRUE(mediation.IsRewardedAdReady("unit"));
    EXPECT_EQ(mediation.GetAdInfo("unit").NetworkName, DesktopAdMediation::kNetworkName);

    mediation.ShowRewardedAd("unit");
    const auto notes = recorder->WaitFor(5);
    EXPECT_EQ(notes, (std::vector<std::string>{"display failed AdNotReady", "loaded", "displayed Local", "reward", "hidden"}));
    EXPECT_FALSE(mediation.IsRewardedAdReady("unit")) << "a shown ad is used up";
    EXPECT_TRUE(recorder->AllOffTheCallingThread(std::this_thread::get_id()));

    // A removed listener hears nothing more; the stand-in never reports revenue.
    mediation.RemoveListener(recorder.get());
    mediation.ShowRewardedAd("unit");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(recorder->WaitFor(0).size(), 5u);
}

}  // namespace
