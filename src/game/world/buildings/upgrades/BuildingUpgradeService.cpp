/*
 * Stands between the screens and the buildings: requests arrive on the view bus, and a purchase
 * that passes the checks is published for the buildings to carry out. A purchase request ends in
 * one of four ways: a logged error, a panel showing another upgrade, a request for missing
 * currency, or the purchase event with its sound and callback. Nothing is charged or levelled up
 * here. The second handler clears the way to a required building and then points a hint at its buy
 * button.
 */
#include "game/world/buildings/upgrades/BuildingUpgradeService.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/audio/AudioSourceShell.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/research/BuildingResearchService.h"

namespace Tessarn {

void BuildingUpgradeService::Init() {
    using Self = BuildingUpgradeService;
    _buildings = Get::Service<BuildingsSystem>();
    _research = Get::Service<BuildingResearchService>();
    SubscribeOnView<EventRequestTryingBuildingUpgrade>(engine::Bind<&Self::OnTryingPurchaseRequest>(this));
    SubscribeOnView<EventChooseBuildingAsRequirement>(engine::Bind<&Self::OnShowBuildingItem>(this));
}

void BuildingUpgradeService::OnTryingPurchaseRequest(const EventRequestTryingBuildingUpgrade& request) {
    // Without the buildings system the pointer is empty, which takes the same error path as an
    // unknown id.
    auto building = _buildings ? _buildings->GetBuildingById(request.BuildingId) : engine::Shared<Building>();
    if (!building) {
        engine::Log::Error("[Buildings] An upgrade {} was asked for {}, which the location does not hold", request.UpgradeId,
                           request.BuildingId);
        return;
    }
    // With no level left to buy, the panel is turned to the building's cheapest upgrade instead,
    // and the confirm callback is not called.
    if (!building->HasTierToUpgrade(request.UpgradeId)) {
        PublishOnView(EventActivateBuildingUpgradePanel{.UpgradeId = building->GetCheapestUpgradeId(false)});
        return;
    }
    // An upgrade whose research is already running skips the balance check below. The null test on
    // _research means that without the service the balance is checked as usual.
    const bool runningResearch =
        building->IsResearchUpgrade(request.UpgradeId) && _research && _research->IsResearchInProgress(request.UpgradeId);
    std::int32_t lacking = 0;
    if (!runningResearch && !building->IsEnoughCurrency(request.UpgradeId, lacking)) {
        // The currency asked for is the one the next level is priced in.
        auto next = building->GetViewOrigin()->NextUpgradeLevel(request.UpgradeId);
        // Source names the level being bought, not the one owned: upgrade "x" at level 2 gives
        // "x_3". Soft currency is the fallback when no next level is found.
        Publish(EventRequestNotEnoughCurrency{
            .CurrencyType = next ? next->Info.CurrencyType : CurrencyType::Soft,
            .CurrencyLacking = lacking,
            .OpenFrom = "Upgrade",
            .Source = request.UpgradeId + "_" + std::to_string(building->GetUpgradeLevel(request.UpgradeId) + 1)});
        return;
    }
    Publish(EventRequestBuildingUpgrade{.BuildingId = request.BuildingId, .UpgradeId = request.UpgradeId});
    if (auto* audio = AudioHandler::Instance()) audio->Play("sfx_ui_coinSpend");
    // Reached after the purchase event has gone out; the early returns above leave the callback
    // uncalled.
    if (request.ConfirmCallback) request.ConfirmCallback();
}

void BuildingUpgradeService::OnShowBuildingItem(const EventChooseBuildingAsRequirement& request) {
    // The vault menu is closed before the panel and hint events go out, and only if it is showing.
    if (auto* manager = PopupSystem::PopupManager::Instance())
        if (manager->IsPopupShowed(PopupSystem::PopupType::VaultBuildingMenu))
            manager->HidePopupByType(PopupSystem::PopupType::VaultBuildingMenu);
    PublishOnView(EventActivateBuildingUpgradePanel{.UpgradeId = request.BuildingId});
    PublishOnView(EventRequestShowHintOnBuildingUpgrade{.BuildingId = request.BuildingId,
                                                        .UpgradeId = request.BuildingId,
                                                        .ShowHirePanel = false,
                                                        .HintElementType = HintClickElementType::BuyUpgrade,
                                                        .HintElementPostfix = engine::EnumName(request.BuildingViewType)});
}

}  // namespace Tessarn
