/*
 * Keeps a record for each ad unit and turns calls on it into listener notifications. Load and show
 * requests are only counted unless PlayLocally has given a queue; then each one also posts an
 * answer, which uses the same notification calls that a test makes by hand. A local show runs from
 * AnswerShow to the card, and the card's end passes through the queue once more before listeners
 * hear it. The posted work holds a plain pointer to this object, which must therefore outlive it.
 */
#include "platform/simulated/SimAdMediation.h"

#include "platform/MainThreadQueue.h"

namespace platform::simulated {

void SimAdMediation::SetSdkKey(const std::string& key) { _sdkKey = key; }
void SimAdMediation::SetIsAgeRestrictedUser(bool restricted) { _ageRestricted = restricted; }
void SimAdMediation::SetDoNotSell(bool doNotSell) { _doNotSell = doNotSell; }
void SimAdMediation::SetHasUserConsent(bool consent) { _consent = consent; }

void SimAdMediation::Initialize(std::function<void()> started) {
    _initialized = true;
    _started = std::move(started);
}

bool SimAdMediation::IsRewardedAdReady(const std::string& adUnitId) {
    _lastUnit = adUnitId;
    return UnitOf(adUnitId).Ready;
}

void SimAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    _lastUnit = adUnitId;
    ++UnitOf(adUnitId).Loads;
    if (_local) _local->Post([this, adUnitId] { AnswerLoad(adUnitId); });
}

void SimAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    _lastUnit = adUnitId;
    ++UnitOf(adUnitId).Shows;
    if (_local) _local->Post([this, adUnitId] { AnswerShow(adUnitId); });
}

// The forced-failure switch is read when the posted answer runs, not when the load was requested.
// Two loads queued for an empty unit count as two requests but give one loaded notification, as
// the second finds the unit ready.
void SimAdMediation::AnswerLoad(const std::string& adUnitId) {
    if (_forcedFailures)
        LoadFails(adUnitId, AdError{-2, "ForcedFailure", "the developer switch fails every load"});
    else if (!UnitOf(adUnitId).Ready)
        LoadSucceeds(adUnitId, "Local");
}

void SimAdMediation::AnswerShow(const std::string& adUnitId) {
    if (_forcedFailures) return DisplayFails(adUnitId, AdError{-2, "ForcedFailure", "the developer switch fails every show"});
    if (!UnitOf(adUnitId).Ready) return DisplayFails(adUnitId, AdError{-1, "AdNotReady", "no ad has loaded yet"});
    if (!_card) return DisplayFails(adUnitId, AdError{-3, "NoTestCard", "nothing can show a test video"});
    Displays(adUnitId);
    // Copied while the unit is still ready, because GetAdInfo gives an empty network name
    // afterwards; the copy travels with the callback to the end of the video.
    const AdInfo ad = GetAdInfo(adUnitId);
    // Cleared before the card is called, so a second show during the video is answered with
    // AdNotReady until another load succeeds.
    UnitOf(adUnitId).Ready = false;
    _card(kTestVideoSeconds, [this, adUnitId, ad](TestVideoEnd end) {
        _local->Post([this, adUnitId, ad, end] { NotifyTestVideoEnd(_listeners, adUnitId, ad, end); });
    });
}

AdInfo SimAdMediation::GetAdInfo(const std::string& adUnitId) {
    const Unit& unit = UnitOf(adUnitId);
    return AdInfo{adUnitId, unit.Ready ? unit.Network : std::string(), {}, 0};
}

void SimAdMediation::ShowMediationDebugger() { ++_debuggerShown; }

void SimAdMediation::AddListener(std::shared_ptr<AdMediationListener> listener) { _listeners.Add(std::move(listener)); }
void SimAdMediation::RemoveListener(const AdMediationListener* listener) { _listeners.Remove(listener); }

void SimAdMediation::FinishStartUp() {
    // Taken out and cleared before the call, so a second FinishStartUp does nothing, even one made
    // from inside the callback. The explicit null is needed because a moved-from std::function has
    // no specified content.
    auto started = std::move(_started);
    _started = nullptr;
    if (started) started();
}

void SimAdMediation::LoadSucceeds(const std::string& adUnitId, const std::string& network) {
    // The state changes first, so a listener that asks for readiness inside the notification
    // already sees the ad.
    SetReady(adUnitId, true, network);
    _listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdLoaded(adUnitId); });
}

void SimAdMediation::LoadFails(const std::string& adUnitId, AdError error) {
    UnitOf(adUnitId).Ready = false;
    _listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdLoadFailed(adUnitId, error); });
}

void SimAdMediation::Displays(const std::string& adUnitId) {
    const AdInfo ad = GetAdInfo(adUnitId);
    _listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdDisplayed(adUnitId, ad); });
}

void SimAdMediation::DisplayFails(const std::string& adUnitId, AdError error) {
    // Read before Ready is cleared, so listeners still learn which network's ad failed.
    const AdInfo ad = GetAdInfo(adUnitId);
    UnitOf(adUnitId).Ready = false;
    _listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdDisplayFailed(adUnitId, error, ad); });
}

void SimAdMediation::Rewards(const std::string& adUnitId, AdReward reward) {
    const AdInfo ad = GetAdInfo(adUnitId);
    _listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdReceivedReward(adUnitId, reward, ad); });
}

void SimAdMediation::Hides(const std::string& adUnitId) {
    const AdInfo ad = GetAdInfo(adUnitId);
    UnitOf(adUnitId).Ready = false;
    _listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdHidden(adUnitId, ad); });
}

void SimAdMediation::PaysRevenue(const std::string& adUnitId, double revenue) {
    AdInfo ad = GetAdInfo(adUnitId);
    // The amount lives only in this notification's copy; GetAdInfo builds a fresh value each time
    // and does not return it later.
    ad.Revenue = revenue;
    _listeners.Notify([&](AdMediationListener& l) { l.OnRewardedAdRevenuePaid(adUnitId, ad); });
}

void SimAdMediation::SetReady(const std::string& adUnitId, bool ready, const std::string& network) {
    Unit& unit = UnitOf(adUnitId);
    unit.Ready = ready;
    unit.Network = network;
}

int SimAdMediation::LoadRequests(const std::string& adUnitId) const {
    // Looks up without inserting, so asking about an unknown unit gives 0 and adds no record.
    auto it = _units.find(adUnitId);
    return it == _units.end() ? 0 : it->second.Loads;
}

int SimAdMediation::ShowRequests(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it == _units.end() ? 0 : it->second.Shows;
}

// Creates the record on first use, not ready and with zero counts. References stay valid when
// other units are added, as std::map does not move its elements.
SimAdMediation::Unit& SimAdMediation::UnitOf(const std::string& adUnitId) { return _units[adUnitId]; }

}  // namespace platform::simulated
