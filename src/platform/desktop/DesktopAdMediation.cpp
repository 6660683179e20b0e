#include "platform/desktop/DesktopAdMediation.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace platform::desktop {

using Clock = std::chrono::steady_clock;

struct DesktopAdMediation::State {
    struct Job {
        Clock::time_point Due;
        std::function<void()> Work;
    };

    AdMediationListeners Listeners;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::deque<Job> Jobs;
    std::set<std::string> ReadyUnits;
    std::set<std::string> LoadingUnits;
    bool Consent = false;
    bool Stopping = false;
    std::thread Worker;

    State() : Worker([this] { Run(); }) {}
    ~State() {
        {
            std::lock_guard lock(Mutex);
            Stopping = true;
        }
        Wake.notify_all();
        Worker.join();
    }

    /// Runs `work` on the worker once `delay` has passed; jobs keep their order.
    void Schedule(std::chrono::milliseconds delay, std::function<void()> work) {
        {
            std::lock_guard lock(Mutex);
            Jobs.push_back(Job{Clock::now() + delay, std::move(work)});
        }
        Wake.notify_all();
    }

    void Run() {
        std::unique_lock lock(Mutex);
        while (!Stopping) {
            if (Jobs.empty()) {
                Wake.wait(lock);
                continue;
            }
            if (Clock::now() < Jobs.front().Due) {
                Wake.wait_until(lock, Jobs.front().Due);
                continue;
            }
            auto work = std::move(Jobs.front().Work);
            Jobs.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    bool TakeReady(const std::string& unit) {
        std::lock_guard lock(Mutex);
        return ReadyUnits.erase(unit) > 0;
    }

    AdInfo LocalAd(const std::string& unit) const { return AdInfo{unit, kNetworkName, "local", 0}; }
};

DesktopAdMediation::DesktopAdMediation() : _state(std::make_unique<State>()) {}
DesktopAdMediation::~DesktopAdMediation() = default;

void DesktopAdMediation::SetSdkKey(const std::string&) {}
void DesktopAdMediation::SetIsAgeRestrictedUser(bool) {}
void DesktopAdMediation::SetDoNotSell(bool) {}

void DesktopAdMediation::SetHasUserConsent(bool consent) {
    std::lock_guard lock(_state->Mutex);
    _state->Consent = consent;
}

void DesktopAdMediation::Initialize(std::function<void()> started) {
    spdlog::info("[Ads] no ad network on this device; rewarded videos complete at once and earn nothing");
    if (started) _state->Schedule(std::chrono::milliseconds(0), std::move(started));
}

bool DesktopAdMediation::IsRewardedAdReady(const std::string& adUnitId) {
    std::lock_guard lock(_state->Mutex);
    return _state->ReadyUnits.contains(adUnitId);
}

void DesktopAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    {
        std::lock_guard lock(_state->Mutex);
        if (_state->ReadyUnits.contains(adUnitId) || !_state->LoadingUnits.insert(adUnitId).second) return;
    }
    State* state = _state.get();
    state->Schedule(std::chrono::milliseconds(kLoadMilliseconds), [state, adUnitId] {
        {
            std::lock_guard lock(state->Mutex);
            state->LoadingUnits.erase(adUnitId);
            state->ReadyUnits.insert(adUnitId);
        }
        state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdLoaded(adUnitId); });
    });
}

void DesktopAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    State* state = _state.get();
    state->Schedule(std::chrono::milliseconds(0), [state, adUnitId] {
        const AdInfo ad = state->LocalAd(adUnitId);
        if (!state->TakeReady(adUnitId)) {
            const AdError notReady{-1, "AdNotReady", "no ad has loaded yet"};
            state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdDisplayFailed(adUnitId, notReady, ad); });
            return;
        }
        state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdDisplayed(adUnitId, ad); });
        state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdReceivedReward(adUnitId, {"reward", 1}, ad); });
        state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdHidden(adUnitId, ad); });
    });
}

AdInfo DesktopAdMediation::GetAdInfo(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) return AdInfo{adUnitId, {}, {}, 0};
    return _state->LocalAd(adUnitId);
}

void DesktopAdMediation::ShowMediationDebugger() {
    std::lock_guard lock(_state->Mutex);
    spdlog::info("[Ads] local stand-in, no networks; {} unit(s) holding an ad, {} loading, consent {}",
                 _state->ReadyUnits.size(), _state->LoadingUnits.size(), _state->Consent ? "given" : "not given");
}

void DesktopAdMediation::AddListener(std::shared_ptr<AdMediationListener> listener) {
    _state->Listeners.Add(std::move(listener));
}

void DesktopAdMediation::RemoveListener(const AdMediationListener* listener) { _state->Listeners.Remove(listener); }

}  // namespace platform::desktop
