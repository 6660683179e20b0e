/*
 * Buys a closed building in two stages. A request picks a closed building by its economy id,
 * checks coins and then energy, and passes it on through EventRequestBuildingLevelUp, the same
 * event that ordinary level-ups use. When the construction of level 1 is reported finished, the
 * purchase is announced, an open construction window gives way to the building's menu, and
 * vibration, rating and audio follow. No state links the stages: the finished level number alone
 * tells a purchase from a later level-up.
 */
#include "game/world/buildings/BuildingPurchaseService.h"

#include "engine/core/Log.h"
#include "game/device/rating/AppRatingService.h"
#include "game/device/vibration/VibrationManager.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/EnergySystem.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

void BuildingPurchaseService::Init() {
    using Self = BuildingPurchaseService;
    _buildings = Get::Service<BuildingsSystem>();
    _currency = Get::Service<CurrencySystem>();
    SubscribeOnView<EventRequestPurchaseBuilding>(engine::Bind<&Self::OnRequestPurchase>(this));
    SubscribeOnView<EventBuildingConstructionFinished>(engine::Bind<&Self::OnConstructionFinished>(this));
}

// Energy is not considered, so a true result does not promise that TryPurchase will go through.
bool BuildingPurchaseService::ReadyToBeBuild(const Building& building) const {
    if (building.State() == BuildingState::Open || !_currency) return false;
    return _currency->IsEnoughCurrency(CurrencyType::Soft,
                                       static_cast<float>(building.GetViewOrigin()->GetBuildingLevelUpCost()));
}

void BuildingPurchaseService::OnRequestPurchase(const EventRequestPurchaseBuilding& request) {
    if (!_buildings) return;
    Building* target = nullptr;
    // Only a building still closed is bought; one being built is not bought a second time.
    _buildings->ForeachBuilding([&](const std::string&, Building& building) {
        // Testing target first keeps the first match, so when several closed buildings share an
        // economy id, one request buys only one of them.
        if (!target && building.EconomyId == request.EconomyId && building.State() == BuildingState::Closed)
            target = &building;
    });
    // The purchase waits until the walk over the buildings has ended, so the events it publishes
    // are not raised in the middle of the iteration.
    if (target)
        TryPurchase(*target);
    else
        engine::Log::Info("[Buildings] No closed building {} to buy", request.EconomyId);
}

void BuildingPurchaseService::TryPurchase(Building& building) {
    if (!_currency) return;
    const std::int32_t price = building.GetViewOrigin()->GetBuildingLevelUpCost();
    const bool enoughCoins = _currency->IsEnoughCurrency(CurrencyType::Soft, static_cast<float>(price));
    auto* energy = Get::Service<EnergySystem>();
    // A missing energy service counts as too little energy, so the purchase is refused rather than
    // let through unchecked.
    const bool enoughEnergy = energy && energy->IsEnoughEnergy(building.GetViewOrigin()->BuildingEnergyConsumption());
    // The coin shortage is reported first and hides an energy shortage. At a price of 500 with 320
    // coins held, CurrencyLacking is 180; the balance is converted with saturation because it may
    // not fit the integer.
    if (!enoughCoins) {
        Publish(EventRequestNotEnoughCurrency{
            .CurrencyType = CurrencyType::Soft,
            .CurrencyLacking = price - Utils::SaturatingToInt32(_currency->GetCurrency(CurrencyType::Soft)),
            .OpenFrom = "Building",
            .Source = building.BuildingId});
        PublishOnView(EventRequestShowHintOnCurrencyPanel{.CurrencyType = CurrencyType::Soft});
        return;
    }
    if (!enoughEnergy) {
        PublishOnView(EventRequestShowHintOnCurrencyPanelEnergy{});
        return;
    }
    // The management window is closed only after both checks pass, so a refused purchase leaves it
    // open for another choice.
    if (auto* manager = PopupManager::Instance()) manager->HidePopupByType(PopupType::ManagementWindow);
    Publish(EventRequestBuildingLevelUp{.BuildingId = building.BuildingId});
}

void BuildingPurchaseService::OnConstructionFinished(const EventBuildingConstructionFinished& finished) {
    // Later levels finish through the same event and are dropped here; otherwise each level-up
    // would be announced as a new purchase.
    if (finished.NewLevel != BuildingLevelToBeOpened || !_buildings) return;
    auto building = _buildings->GetBuildingById(finished.BuildingId);
    if (!building) return;
    Publish(EventBuildingPurchased{.BuildingId = building->BuildingId, .EconomyId = building->EconomyId});
    auto* manager = PopupManager::Instance();
    // The menu opens only if the construction window is still showing, so a player who has moved
    // on is not interrupted. There is no tap behind this opening, hence the empty position.
    if (manager && manager->IsPopupShowed(PopupType::BuildingConstructionWindow)) {
        manager->HidePopupByType(PopupType::BuildingConstructionWindow);
        if (auto* selection = Get::Service<BuildingSelectionService>())
            selection->ShowBuildingMenu(building->GetViewOrigin(), _buildings->GetBuildingViewById(building->BuildingId),
                                        std::nullopt);
    }
    VibrationManager::HapticVibrate();
    if (auto* rating = Get::Service<AppRatingService>()) rating->BuildTrigger(building->BuildingId);
    PublishOnView(EventAudioTrigger{.Key = building->EconomyId, .IsHardCurrency = false});
}

}  // namespace Tessarn
