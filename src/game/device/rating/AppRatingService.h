#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;
class PopupQueueService;

/// Why the rating prompt was asked for; each reason prompts at most once.
ENGINE_ENUM(AppRatingTriggerType, std::int32_t, DoubleRoom_Location1 = 0, DoubleRoom_Location2 = 1,
            PurchasingManagerOrNoAds = 2, ConstructingLandmark = 3)

/// The rating prompt and the invitation to the game's community chat. The prompt follows a few
/// moments of success (the second double room of the first location, the first of the second, a
/// purchase), at most three times and never again after five stars.
class AppRatingService : public Service {
public:
    static constexpr std::int32_t AppRationOpenLimit = 3;

    /// Raised before the invitation opens when the opening earns the social reward.
    engine::Multicast<> DiscordJoined;

    void Init() override;

    /// The prompt's trigger for a bought or granted building.
    void BuildTrigger(const std::string& buildingId);
    /// The prompt's trigger after any completed purchase.
    void PurchaseSuccess(const std::string& storeId);
    /// Five stars given: opens the store's rating page (a setting; empty or not https opens
    /// nothing) and never prompts again.
    void Rate(int stars);
    /// Opens the community-chat invitation (a setting; empty or not https opens nothing), after
    /// raising DiscordJoined when `triggerReward` is set.
    void JoinDiscord(bool triggerReward);
    void AddRateWindowToQueueForTrigger(AppRatingTriggerType reason);

    /// The store's rating page and the community chat, as set; empty when unset or not https.
    static std::string RatingPageUrl();
    static std::string CommunityChatUrl();

private:
    void ShowRateWindow(AppRatingTriggerType reason);
    GameStatisticService* Statistics();

    std::string url;
    PopupQueueService* _popupQueueService = nullptr;
    GameStatisticService* _gameStatisticService = nullptr;
};

}  // namespace Tessarn
