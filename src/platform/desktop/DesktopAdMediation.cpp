/*
 * Loads, shows and the start callback become jobs in one queue, and a single worker thread runs
 * them and notifies the listeners. State holds what the threads share; Mutex guards its flags,
 * sets, card and queue, and is released while a job runs. A unit moves from LoadingUnits to
 * ReadyUnits when its load succeeds, and leaves again when a show takes it. Showing makes one
 * detour: the test card is asked on the main thread, and its answer returns as a new job that
 * tells the listeners how the video ended.
 */
#include "platform/desktop/DesktopAdMediation.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/MainThreadQueue.h"

namespace platform::desktop {

using Clock = std::chrono::steady_clock;

struct DesktopAdMediation::State {
    struct Job {
        Clock::time_point Due;
        std::function<void()> Work;
    };

    AdMediationListeners Listeners;
    MainThreadQueue& MainThread;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::deque<Job> Jobs;
    std::set<std::string> ReadyUnits;
    std::set<std::string> LoadingUnits;
    TestVideoCard Card;
    /// For work posted to the main thread, which may outlive the mediation.
    std::weak_ptr<State> Self;
    bool Consent = false;
    bool ForcedFailures = false;
    bool Stopping = false;
    // Declared last because members are built in this order: the thread enters Run at once and
    // needs Mutex, Wake, Jobs and Stopping to exist.
    std::thread Worker;

    explicit State(MainThreadQueue& mainThread) : MainThread(mainThread), Worker([this] { Run(); }) {}
    // Joins the worker before any member goes away, which is why jobs can hold a plain State
    // pointer. A job in progress is finished; those still queued are dropped without running.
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
        // Each wait returns to this test, since a wake can be spurious, announce a new job or mean
        // that Stopping was set.
        while (!Stopping) {
            if (Jobs.empty()) {
                Wake.wait(lock);
                continue;
            }
            // Only the front job is timed, so a short delay never overtakes a long one. A load
            // queued at 0 ms is due at 1000; a show queued at 100 ms is due at once but waits
            // behind it, and finds the ad if the load succeeded.
            if (Clock::now() < Jobs.front().Due) {
                Wake.wait_until(lock, Jobs.front().Due);
                continue;
            }
            auto work = std::move(Jobs.front().Work);
            Jobs.pop_front();
            // The work takes Mutex itself, through Failing or TakeReady for example, and one
            // thread must not lock a std::mutex twice.
            lock.unlock();
            work();
            lock.lock();
        }
    }

    // Checks and removes under one lock, so one load pays for one show.
    bool TakeReady(const std::string& unit) {
        std::lock_guard lock(Mutex);
        return ReadyUnits.erase(unit) > 0;
    }

    bool Failing() {
        std::lock_guard lock(Mutex);
        return ForcedFailures;
    }

    AdInfo LocalAd(const std::string& unit) const { return AdInfo{unit, kNetworkName, "local", 0}; }

    void FailDisplay(const std::string& unit, AdError error) {
        const AdInfo ad = LocalAd(unit);
        Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdDisplayFailed(unit, error, ad); });
    }

    /// On the worker: the shown ad is on screen; the card is asked on the main thread, and its
    /// answer ends the video on the worker again.
    static void Display(State* state, const std::string& unit) {
        TestVideoCard card;
        {
            std::lock_guard lock(state->Mutex);
            // Copying the card lets the lock go before the listeners are called, and this video
            // keeps its card if SetTestVideoCard swaps it later.
            card = state->Card;
        }
        // ShowRewardedAd has already taken the ad, so a missing card uses it up as well.
        if (!card) {
            state->FailDisplay(unit, AdError{-3, "NoTestCard", "nothing can show a test video"});
            return;
        }
        const AdInfo ad = state->LocalAd(unit);
        state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdDisplayed(unit, ad); });
        std::weak_ptr<State> weak = state->Self;
        state->MainThread.Post([weak, card, unit] {
            card(kTestVideoSeconds, [weak, unit](TestVideoEnd end) {
                // The answer may come long after the show. If the mediation is gone by then, it is
                // dropped and no listener hears of it; otherwise the locked pointer keeps State
                // alive through Schedule.
                auto alive = weak.lock();
                if (!alive) return;
                State* raw = alive.get();
                raw->Schedule(std::chrono::milliseconds(0), [raw, unit, end] {
                    NotifyTestVideoEnd(raw->Listeners, unit, raw->LocalAd(unit), end);
                });
            });
        });
    }
};

DesktopAdMediation::DesktopAdMediation(MainThreadQueue& mainThread) : _state(std::make_shared<State>(mainThread)) {
    // State cannot know its owner while it is being built. No job is queued yet, so the worker
    // does not read Self before this.
    _state->Self = _state;
}
DesktopAdMediation::~DesktopAdMediation() = default;

void DesktopAdMediation::SetSdkKey(const std::string&) {}
void DesktopAdMediation::SetIsAgeRestrictedUser(bool) {}
void DesktopAdMediation::SetDoNotSell(bool) {}

void DesktopAdMediation::SetHasUserConsent(bool consent) {
    std::lock_guard lock(_state->Mutex);
    // Kept for the line that ShowMediationDebugger logs; loads and shows do not consult it.
    _state->Consent = consent;
}

void DesktopAdMediation::Initialize(std::function<void()> started) {
    spdlog::info("[Ads] no ad network on this device; rewarded videos are test cards that earn nothing");
    // Even without a delay the callback runs on the worker, not inside this call.
    if (started) _state->Schedule(std::chrono::milliseconds(0), std::move(started));
}

bool DesktopAdMediation::IsRewardedAdReady(const std::string& adUnitId) {
    std::lock_guard lock(_state->Mutex);
    return _state->ReadyUnits.contains(adUnitId);
}

void DesktopAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    {
        std::lock_guard lock(_state->Mutex);
        // A unit that holds an ad or is still loading is left alone, and the repeated request
        // brings no notification of its own.
        if (_state->ReadyUnits.contains(adUnitId) || !_state->LoadingUnits.insert(adUnitId).second) return;
    }
    State* state = _state.get();
    state->Schedule(std::chrono::milliseconds(kLoadMilliseconds), [state, adUnitId] {
        // Read when the load ends, not when it was asked for, so a switch flipped during the wait
        // decides this load.
        const bool failing = state->Failing();
        {
            std::lock_guard lock(state->Mutex);
            // Cleared after a failure too; otherwise the unit would count as loading for good and
            // later loads would be ignored.
            state->LoadingUnits.erase(adUnitId);
            if (!failing) state->ReadyUnits.insert(adUnitId);
        }
        if (failing) {
            const AdError forced{-2, "ForcedFailure", "the developer switch fails every load"};
            state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdLoadFailed(adUnitId, forced); });
            return;
        }
        state->Listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdLoaded(adUnitId); });
    });
}

void DesktopAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    State* state = _state.get();
    state->Schedule(std::chrono::milliseconds(0), [state, adUnitId] {
        if (state->Failing()) {
            // A forced failure also uses up a held ad, so the unit has to be loaded again before
            // it can show.
            state->TakeReady(adUnitId);
            state->FailDisplay(adUnitId, AdError{-2, "ForcedFailure", "the developer switch fails every show"});
            return;
        }
        if (!state->TakeReady(adUnitId)) {
            state->FailDisplay(adUnitId, AdError{-1, "AdNotReady", "no ad has loaded yet"});
            return;
        }
        State::Display(state, adUnitId);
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

void DesktopAdMediation::SetTestVideoCard(TestVideoCard card) {
    std::lock_guard lock(_state->Mutex);
    _state->Card = std::move(card);
}

void DesktopAdMediation::SetForcedFailures(bool fail) {
    std::lock_guard lock(_state->Mutex);
    _state->ForcedFailures = fail;
}

// The const covers the pointer and not the State behind it, so Failing can still lock Mutex.
bool DesktopAdMediation::ForcedFailures() const { return _state->Failing(); }

}  // namespace platform::desktop
