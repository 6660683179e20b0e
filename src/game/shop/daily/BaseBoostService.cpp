/*
 * Works out from saved day starts which boosts are open and keeps a countdown text for each that
 * is not. Subclasses fill the key list, then Init adds missing keys to the progress and creates
 * the texts. FollowCountdown listens to the game minutes while some key waits, each minute runs
 * UpdateCountdown, and that stops the listening once none waits.
 */
#include "game/shop/daily/BaseBoostService.h"

#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"

namespace Tessarn {

BaseBoostService::~BaseBoostService() { StopCountdown(); }

void BaseBoostService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    Subscribe<EventProgressLoaded>(engine::Bind<&BaseBoostService::OnProgressLoaded>(this));
}

void BaseBoostService::Init() {
    Service::Init();
    _gameTime = Get::Service<GameTimeService>();
    _progressStorage = Get::Service<ProgressStorageService>();
    // Covers progress loaded before Init; later loads arrive through OnProgressLoaded.
    if (auto* storage = _progressStorage.TryGet(); storage && storage->ProgressData())
        AddMissingKeys(*storage->ProgressData());
    auto& texts = Get::ViewVars().DailyBoostTimeLeftDictionary;
    for (const std::string& key : _unixTimeKeys)
        if (!texts.contains(key)) texts.emplace(key, std::make_unique<EventVariable<std::string>>());
    FollowCountdown();
}

void BaseBoostService::OnProgressLoaded(const EventProgressLoaded& e) {
    if (e.Progress) AddMissingKeys(*e.Progress);
    FollowCountdown();
}

void BaseBoostService::AddMissingKeys(PlayerProgressData& progress) const {
    // try_emplace leaves a saved moment alone, so a load does not reopen a boost bought today; 0
    // counts as open.
    for (const std::string& key : _unixTimeKeys) progress.ActionEventUnixTime.try_emplace(key, 0);
}

std::int64_t BaseBoostService::SavedTicks(const std::string& key) const {
    const auto* storage = _progressStorage.TryGet();
    const PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    if (!progress) return 0;
    const auto found = progress->ActionEventUnixTime.find(key);
    return found == progress->ActionEventUnixTime.end() ? 0 : found->second;
}

bool BaseBoostService::IsAvailableByGroupId(const std::string& key) const {
    return IsAvailableAt(SavedTicks(key), NetworkTimeHelper::GetTime(false));
}

bool BaseBoostService::UpdateCountdown() {
    const DateTime now = NetworkTimeHelper::GetTime(false);
    auto& texts = Get::ViewVars().DailyBoostTimeLeftDictionary;
    bool waiting = false;
    for (const std::string& key : _unixTimeKeys) {
        // Saved as 00:00 on the 5th, read at 18:00 that day: 6 hours left. At 00:00 on the 6th it
        // is zero and the text is cleared.
        const TimeSpan left = TimeLeft(SavedTicks(key), now);
        const bool counting = left.Ticks > 0;
        waiting = waiting || counting;
        if (auto found = texts.find(key); found != texts.end() && found->second)
            found->second->SetValue(counting ? Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(left) : std::string());
    }
    if (!waiting) StopCountdown();
    return waiting;
}

void BaseBoostService::FollowCountdown() {
    bool waiting = false;
    for (const std::string& key : _unixTimeKeys) waiting = waiting || !IsAvailableByGroupId(key);
    auto* clock = _gameTime.TryGet();
    // The flag keeps a second load from adding the handler twice.
    if (!waiting || !clock || _followingMinutes) return;
    clock->OnGameTimeMinute.Add<&BaseBoostService::OnGameMinute>(this);
    // Set before UpdateCountdown, which may call StopCountdown; with the flag still false that
    // would return early and leave the handler attached.
    _followingMinutes = true;
    // Fills the texts now instead of at the next minute.
    UpdateCountdown();
}

void BaseBoostService::StopCountdown() {
    if (!_followingMinutes) return;
    if (auto* clock = _gameTime.TryGet()) clock->OnGameTimeMinute.Remove<&BaseBoostService::OnGameMinute>(this);
    _followingMinutes = false;
}

}  // namespace Tessarn
