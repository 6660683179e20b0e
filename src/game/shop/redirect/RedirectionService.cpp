/*
 * Turns a request for more of a currency into a jump to a place that offers it. Init hooks the
 * handler to the view bus. Hard and volunteer currency open a shop section directly, while coins
 * go through RedirectCoins, which gathers the state of the vault, the piggy bank and the safe
 * upgrade and lets PickCoinRedirect choose. That rule works on plain flags and touches no service.
 */
#include "game/shop/redirect/RedirectionService.h"

#include "engine/core/Enum.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/progression/passes/PiggyBankService.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/shop/window/UIShopLink.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/VaultBuilding.h"

namespace Tessarn {

void RedirectionService::Init() {
    SubscribeOnView<EventRequestShowPurchaseCurrency>(engine::Bind<&RedirectionService::OnRequestShowPurchaseCurrency>(this));
}

void RedirectionService::OnRequestShowPurchaseCurrency(const EventRequestShowPurchaseCurrency& e) {
    switch (e.CurrencyType) {
        case CurrencyType::Soft: RedirectCoins(); break;
        case CurrencyType::Hard: UIShopLinkUtil::OpenShopBar(ShopBarType::Gems); break;
        case CurrencyType::Volunteer: UIShopLinkUtil::OpenShopBar(ShopBarType::Chest); break;
        // Other currency types have no destination here, so their request ends without any effect.
        default: break;
    }
}

RedirectionService::CoinRedirect RedirectionService::PickCoinRedirect(bool vaultFull, bool piggyBankBuyable,
                                                                      bool vaultFullyUpgraded) {
    // The last two flags are never weighed against each other: the piggy bank counts only while
    // the vault has room, the upgrade level only once it is full. With (true, true, false) the
    // result is VaultUpgradeHint, although the piggy bank could be bought.
    if (!vaultFull) return piggyBankBuyable ? CoinRedirect::PiggyBank : CoinRedirect::IncomeManager;
    return vaultFullyUpgraded ? CoinRedirect::SafeManager : CoinRedirect::VaultUpgradeHint;
}

void RedirectionService::RedirectCoins() {
    const bool vaultFull = Get::ViewVars().CurrentSafeFill.Value() >= 1.0f;
    const auto* piggy = Get::Service<PiggyBankService>();
    const bool piggyBuyable = piggy && piggy->IsPurchaseAvailable();

    const auto* buildings = Get::Service<BuildingsSystem>();
    const engine::Shared<VaultBuilding> vault = buildings ? buildings->GetBuildingOfType<VaultBuilding>() : engine::Shared<VaultBuilding>();
    const engine::Shared<VaultBuildingViewOrigin> origin = vault ? vault->ViewOrigin : engine::Shared<VaultBuildingViewOrigin>();
    const std::string safeUpgrade = origin ? origin->GetSafeUpgradeId() : std::string();
    // A vault that is not there to upgrade is as far as it goes: the safe expander is the way on.
    const bool fullyUpgraded =
        !origin || (origin->IsFullUpgradedBuilding() && (safeUpgrade.empty() || origin->IsUpgradeMaxLevel(safeUpgrade)));

    switch (PickCoinRedirect(vaultFull, piggyBuyable, fullyUpgraded)) {
        case CoinRedirect::PiggyBank: ViewEventBus::Publish(EventShowPiggyBank{}); break;
        case CoinRedirect::IncomeManager: UIShopLinkUtil::OpenShopManager(ManagerOfferType::IncomeBooster_1); break;
        case CoinRedirect::SafeManager: UIShopLinkUtil::OpenShopManager(ManagerOfferType::SafeExpander_1); break;
        // Reached only with a non-null origin, since a missing one makes fullyUpgraded true. The
        // origin is read from the vault, so both can be dereferenced here; keep that link when
        // changing how the flag is computed.
        case CoinRedirect::VaultUpgradeHint: {
            EventRequestShowHintOnBuildingUpgrade hint;
            hint.BuildingId = vault->BuildingId;
            hint.UpgradeId = safeUpgrade;
            hint.HintElementType = HintClickElementType::BuyUpgrade;
            hint.HintElementPostfix = engine::EnumName(origin->BuildingViewType());
            ViewEventBus::Publish(hint);
            break;
        }
    }
}

}  // namespace Tessarn
