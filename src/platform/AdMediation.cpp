/*
 * Keeps a mutex-guarded list of shared listeners and sends the end of a test video through it as a
 * series of separate notification passes.
 */
#include "platform/AdMediation.h"

#include <algorithm>

namespace platform {

void AdMediationListeners::Add(std::shared_ptr<AdMediationListener> listener) {
    // Null is dropped here because Notify dereferences each entry unchecked; a listener added
    // twice is kept twice and called twice.
    if (!listener) return;
    std::lock_guard lock(_mutex);
    _listeners.push_back(std::move(listener));
}

void AdMediationListeners::Remove(const AdMediationListener* listener) {
    std::lock_guard lock(_mutex);
    std::erase_if(_listeners, [listener](const auto& kept) { return kept.get() == listener; });
}

void AdMediationListeners::Notify(const std::function<void(AdMediationListener&)>& notify) const {
    std::vector<std::shared_ptr<AdMediationListener>> now;
    {
        std::lock_guard lock(_mutex);
        // Copying the shared pointers keeps listeners alive through the pass and lets a callback
        // call Add or Remove without deadlocking on the non-recursive mutex.
        now = _listeners;
    }
    for (const auto& listener : now) notify(*listener);
}

std::size_t AdMediationListeners::Count() const {
    std::lock_guard lock(_mutex);
    return _listeners.size();
}

void NotifyTestVideoEnd(const AdMediationListeners& listeners, const std::string& adUnitId, const AdInfo& ad,
                        TestVideoEnd end) {
    if (end == TestVideoEnd::Watched) {
        listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdReceivedReward(adUnitId, {"reward", 1}, ad); });
        listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdRevenuePaid(adUnitId, ad); });
    }
    // Comes last, so each listener present throughout hears of its reward before the close.
    listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdHidden(adUnitId, ad); });
}

}  // namespace platform
