#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/framework/services/Service.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

struct EventProgressLoaded;
class FacebookService;
class AppRatingService;
class ProgressStorageService;

/// A free hard-currency reward for a social action, as the shop would list it.
struct ShopFreeItemInfo {
    std::string StoreId;
    RewardArray Reward;
    /// Localisation key in the Interface sheet.
    std::string Description;
    Sprite Icon;
    bool IsClaimed = false;
};

/// Keeps the state of the two social-action rewards: logging in to the social network and joining
/// the community chat. A reward only moves from NotClaimed to CanClaim here; nothing claims it.
class ShopFreeItemsService : public Service {
public:
    static constexpr std::string_view kJoinSocialNetworkKey = "JoinFacebookReward";
    static constexpr std::string_view kJoinCommunityChatKey = "JoinDiscordReward";

    ~ShopFreeItemsService() override;

    void Init() override;

    /// The item for one key as it stands in the given progress (a missing key is added as NotClaimed).
    static ShopFreeItemInfo MakeItem(PlayerProgressData& progress, std::string_view key);

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnLoginStatusChanged();
    void OnCommunityChatJoined();
    /// Moves a reward that is not yet claimed to CanClaim and asks for a save.
    void MarkCanClaim(std::string_view key);
    bool HasItem(std::string_view key) const;

    engine::Ref<FacebookService> _socialNetwork;
    engine::Ref<AppRatingService> _rating;
    engine::Ref<ProgressStorageService> _progressStorage;
};

}  // namespace Tessarn
