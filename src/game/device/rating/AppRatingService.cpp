/*
 * Decides when to ask for a rating and opens the rating and chat addresses. A trigger must pass
 * the limits in AddRateWindowToQueueForTrigger before it enters the popup queue, whose callback
 * later runs ShowRateWindow; the prompt is counted and its reason recorded only there. Rate sets
 * the flag that ends prompting. All of these limits live in the general statistics, which are
 * saved after each change.
 */
#include "game/device/rating/AppRatingService.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressStorageService.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {

constexpr const char* kDoubleRoomMark = "Room_2";

/// A game address from the settings, or empty when it is unset or not an https address (logged).
std::string SecureAddress(const std::string& address, const char* settingName) {
    // An unset address is a normal setting and returns without a warning; only a filled-in address
    // that is not https is logged.
    if (address.empty()) return {};
    if (!platform::IsSecureWebAddress(address)) {
        engine::Log::Warning("[Rating] SettingsLinker Gameplay.{} \"{}\" is not an https address; not opened", settingName, address);
        return {};
    }
    return address;
}

// False for an empty address, without an application or without a device; otherwise the result of
// OpenUrl.
bool OpenInBrowser(const std::string& address) {
    if (address.empty() || !engine::Application::Exists()) return false;
    auto* device = engine::Application::Current().Device().System.get();
    return device && device->OpenUrl(address);
}

}  // namespace

std::string AppRatingService::RatingPageUrl() {
    const auto* gameplay = Get::Gameplay();
    return gameplay ? SecureAddress(gameplay->StoreRatingUrl, "StoreRatingUrl") : std::string();
}

std::string AppRatingService::CommunityChatUrl() {
    const auto* gameplay = Get::Gameplay();
    return gameplay ? SecureAddress(gameplay->CommunityChatUrl, "CommunityChatUrl") : std::string();
}

void AppRatingService::Init() { url = RatingPageUrl(); }

// Looked up on first use and then kept. A null result is looked up again on the next call, so
// calling this early does no lasting harm.
GameStatisticService* AppRatingService::Statistics() {
    if (!_gameStatisticService) _gameStatisticService = Get::Service<GameStatisticService>();
    return _gameStatisticService;
}

void AppRatingService::BuildTrigger(const std::string& buildingId) {
    auto* statistics = Statistics();
    if (!statistics || statistics->GeneralStatistic().AppRatingUsed) return;
    auto* storage = Get::Service<ProgressStorageService>();
    PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    if (!progress || progress->Locations.empty()) return;
    // Falls back to the first stored location when no active one is set or its id is not found.
    // The check for empty `Locations` above is what makes `begin()` valid to dereference.
    auto found = progress->ActiveLocation ? progress->Locations.find(*progress->ActiveLocation) : progress->Locations.end();
    const LocationModel* location = found != progress->Locations.end() ? found->second.TryGet() : progress->Locations.begin()->second.TryGet();
    if (!location || buildingId.find(kDoubleRoomMark) == std::string::npos) return;

    // Counts over the stored model, so the building that caused this call is included only if it
    // has already been added there.
    const auto doubleRooms = std::count_if(location->Buildings.begin(), location->Buildings.end(),
                                           [](const auto& entry) { return entry.first.find(kDoubleRoomMark) != std::string::npos; });
    const auto& current = Get::ViewVars().CurrentLocationId.Value();
    // The comparison is "at least", so a third double room in the first location can still prompt
    // if the second did not. Repeats are dropped by the used-reason check in
    // AddRateWindowToQueueForTrigger.
    if (current == "Location1" && doubleRooms >= 2) AddRateWindowToQueueForTrigger(AppRatingTriggerType::DoubleRoom_Location1);
    else if (current == "Location2" && doubleRooms >= 1) AddRateWindowToQueueForTrigger(AppRatingTriggerType::DoubleRoom_Location2);
}

void AppRatingService::PurchaseSuccess(const std::string& storeId) {
    (void)storeId;
    AddRateWindowToQueueForTrigger(AppRatingTriggerType::PurchasingManagerOrNoAds);
}

void AppRatingService::AddRateWindowToQueueForTrigger(AppRatingTriggerType reason) {
    auto* statistics = Statistics();
    if (!statistics) return;
    const auto& general = statistics->GeneralStatistic();
    // With a limit of 3, counts of 0, 1 and 2 pass, and a count of 3 stops further prompts.
    if (general.AppRatingUsed || general.AppRatingUsingCount > AppRationOpenLimit - 1) return;
    const auto& used = general.AppRatingTriggerUses;
    if (std::find(used.begin(), used.end(), static_cast<std::int32_t>(reason)) != used.end()) return;
    if (!_popupQueueService) _popupQueueService = Get::Service<PopupQueueService>();
    if (!_popupQueueService) return;
    // Queuing records nothing. A request that is never shown uses up neither its reason nor one of
    // the three prompts.
    _popupQueueService->RequestPopupShow(
        PopupSystem::PopupType::RateWindow, PopupSystem::PopupArgs{},
        engine::Delegate<void()>::Bound(engine::Ref<AppRatingService>(this), [this, reason] { ShowRateWindow(reason); }), 0);
}

void AppRatingService::ShowRateWindow(AppRatingTriggerType reason) {
    auto* statistics = Statistics();
    auto* manager = PopupSystem::PopupManager::Instance();
    // Returning before the counters change leaves the reason free to prompt again later.
    if (!statistics || !manager) return;
    manager->ShowPopup(PopupSystem::PopupType::RateWindow);
    auto& general = statistics->GeneralStatistic();
    general.AppRatingUsingCount += 1;
    general.AppRatingTriggerUses.push_back(static_cast<std::int32_t>(reason));
    statistics->Save();
}

void AppRatingService::Rate(int stars) {
    // Init may have found no usable address, so an empty one is read from the settings again.
    if (url.empty()) url = RatingPageUrl();
    if (OpenInBrowser(url))
        engine::Log::Info("Set app rating: {}", stars);
    else
        engine::Log::Info("Unable to open URL, invalid OS");
    // Runs whether or not the page opened, so one five-star answer ends prompting for good.
    if (auto* statistics = Statistics()) {
        statistics->GeneralStatistic().AppRatingUsed = true;
        statistics->Save();
    }
}

void AppRatingService::JoinDiscord(bool triggerReward) {
    if (triggerReward) DiscordJoined.Invoke();
    OpenInBrowser(CommunityChatUrl());
}

}  // namespace Tessarn
