/*
 * Builds the shop's list of free rewards and marks one as claimable when its social action is
 * done. Each progress load refills the shared list from kKeys through MakeItem. A login or a chat
 * join goes to MarkCanClaim, which needs loaded progress and a filled list, changes the saved
 * state and asks for a save.
 */
#include "game/shop/daily/ShopFreeItemsService.h"

#include "game/analytics/outlets/FacebookService.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/device/rating/AppRatingService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberParse.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"

namespace Tessarn {

namespace {

// The shop lists them in this order.
constexpr std::array<std::string_view, 2> kKeys{ShopFreeItemsService::kJoinSocialNetworkKey,
                                                ShopFreeItemsService::kJoinCommunityChatKey};

// The economy constant named like the key, as a whole number; 0 when it is missing or not one.
std::int32_t RewardAmount(std::string_view key) {
    const engine::Shared<GlobalEconomy> economy = Get::GlobalEconomy();
    const std::optional<std::string> text = economy ? economy->GetGameConstantValue(key) : std::nullopt;
    const std::optional<std::int32_t> amount = text ? Utils::NumberParse::Int32(*text) : std::nullopt;
    return amount ? *amount : 0;
}

Sprite ShopIcon(std::string_view key) {
    const IconSettings* icons = IconSettings::Current();
    return icons ? icons->GetShopIcon(std::string(key)).value_or(Sprite()) : Sprite();
}

}  // namespace

ShopFreeItemsService::~ShopFreeItemsService() {
    // The services can be gone by now, or Init may not have run, so each reference is tested
    // first.
    if (auto* network = _socialNetwork.TryGet())
        network->LoginStatusChanged.Remove<&ShopFreeItemsService::OnLoginStatusChanged>(this);
    if (auto* rating = _rating.TryGet())
        rating->DiscordJoined.Remove<&ShopFreeItemsService::OnCommunityChatJoined>(this);
}

void ShopFreeItemsService::Init() {
    Service::Init();
    _socialNetwork = Get::Service<FacebookService>();
    _rating = Get::Service<AppRatingService>();
    _progressStorage = Get::Service<ProgressStorageService>();
    Subscribe<EventProgressLoaded>(engine::Bind<&ShopFreeItemsService::OnProgressLoaded>(this));
    if (auto* network = _socialNetwork.TryGet())
        network->LoginStatusChanged.Add<&ShopFreeItemsService::OnLoginStatusChanged>(this);
    if (auto* rating = _rating.TryGet())
        rating->DiscordJoined.Add<&ShopFreeItemsService::OnCommunityChatJoined>(this);
}

ShopFreeItemInfo ShopFreeItemsService::MakeItem(PlayerProgressData& progress, std::string_view key) {
    ShopFreeItemInfo item;
    item.StoreId = std::string(key);
    // A constant that reads "50" gives 50 hard currency; a missing one still adds an entry, with
    // 0.
    item.Reward.CurrencyRewards.push_back(engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Hard, RewardAmount(key)));
    item.Description = "Shop_" + item.StoreId;
    item.Icon = ShopIcon(key);
    // This lookup may add the key to the progress, which is why the progress is passed non-const.
    item.IsClaimed = ProgressSurfingService::GetShopFreeItemState(progress, item.StoreId) == RewardItemState::IsClaimed;
    return item;
}

void ShopFreeItemsService::OnProgressLoaded(const EventProgressLoaded& e) {
    if (!e.Progress) return;
    auto& list = Get::ViewVars().FreeShopItems;
    // The list object is kept, so holders of it see the refill.
    if (!list.Value()) list.SetValue(engine::MakeShared<std::vector<engine::Shared<ShopFreeItemInfo>>>());
    auto& items = *list.Value();
    // Cleared first, so a second load does not list the items twice; the items are new objects, so
    // one kept from before holds its old state.
    items.clear();
    for (std::string_view key : kKeys) items.push_back(engine::MakeShared<ShopFreeItemInfo>(MakeItem(*e.Progress, key)));
    // The vector was changed in place, without a SetValue call, so listeners are told here.
    list.ForceEvent();
}

bool ShopFreeItemsService::HasItem(std::string_view key) const {
    const auto& items = Get::ViewVars().FreeShopItems.Value();
    if (!items) return false;
    for (const auto& item : *items)
        if (item && item->StoreId == key) return true;
    return false;
}

void ShopFreeItemsService::OnLoginStatusChanged() {
    const auto* network = _socialNetwork.TryGet();
    // The status can also change to logged out, which leaves an earned reward as it is.
    if (network && network->IsLoggedIn()) MarkCanClaim(kJoinSocialNetworkKey);
}

void ShopFreeItemsService::OnCommunityChatJoined() { MarkCanClaim(kJoinCommunityChatKey); }

void ShopFreeItemsService::MarkCanClaim(std::string_view key) {
    auto* storage = _progressStorage.TryGet();
    // HasItem is false until a load has filled the list, so an action before that changes nothing.
    if (!storage || !storage->ProgressData() || !HasItem(key)) return;
    PlayerProgressData& progress = *storage->ProgressData();
    const std::string id(key);
    // Moving a claimed reward back to CanClaim would offer it a second time.
    if (ProgressSurfingService::GetShopFreeItemState(progress, id) == RewardItemState::IsClaimed) return;
    progress.ShopFreeItems[id] = RewardItemState::CanClaim;
    storage->SaveProgress(false);
}

}  // namespace Tessarn
