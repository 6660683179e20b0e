#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventRequestShowPurchaseCurrency;

/// Answers a tapped currency counter with the place where more of it can be had: the gem packs,
/// the card chests, or for coins the piggy bank, a paid manager or the vault's upgrade.
class RedirectionService : public Service {
public:
    void Init() override;

    /// Where a tap on the coin counter leads.
    enum class CoinRedirect { PiggyBank, IncomeManager, VaultUpgradeHint, SafeManager };
    /// The coin rule that applies: a vault at or over its cap counts as full.
    static CoinRedirect PickCoinRedirect(bool vaultFull, bool piggyBankBuyable, bool vaultFullyUpgraded);

private:
    void OnRequestShowPurchaseCurrency(const EventRequestShowPurchaseCurrency& e);
    void RedirectCoins();
};

}  // namespace Tessarn
