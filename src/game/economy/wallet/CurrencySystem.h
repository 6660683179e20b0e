#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"
#include "game/presentation/localization/LocalizationPair.h"

namespace Tessarn {

class CurrencyCapacityService;
struct EventCardChestClaim;
struct EventLocationLoaded;
struct EventProgressLoaded;
struct EventRequestShowHintOnCurrencyPanel;

/// The wallet: one balance per currency. Every gain and spend goes through it; each change is
/// published as EventCurrencyChanged, from which the progress writer stores it.
class CurrencySystem : public Service {
public:
    static constexpr const char* kGemsTitleKey = TextKey(ESheet::Interface, "ConfirmWindow.GemsTitle");
    /// A pattern: {0} is the number of gems asked for.
    static constexpr const char* kGemsQuestionKey = TextKey(ESheet::Interface, "ConfirmWindow.GemsAreYouSure");
    static constexpr const char* kYesKey = TextKey(ESheet::Common, "ButtonYes");
    static constexpr const char* kNoKey = TextKey(ESheet::Common, "ButtonNo");

    /// `capacity` is the vault that capped soft gains stop at; without one the locator's is
    /// taken at Init.
    explicit CurrencySystem(CurrencyCapacityService* capacity = nullptr) : _capacity(capacity) {}

    void Init() override;

    /// The balance; 0 for a number that names no currency.
    float GetCurrency(CurrencyType type) const;
    /// Adds a signed amount, never below 0; `track` has no effect. A non-finite amount or a
    /// number that names no currency is logged and changes nothing.
    void ModifyCurrency(CurrencyType type, float modifier, bool track);
    /// As ModifyCurrency, but a soft gain stops at the vault cap.
    void ModifyCappedCurrency(CurrencyType type, float modifier, bool track);
    /// Replaces a balance as it stands (balances loaded from the save).
    void SetCurrencyUntracked(CurrencyType type, float value);
    /// True when the balance is at least max(price, 0).
    bool IsEnoughCurrency(CurrencyType type, float price) const;
    /// Spends the price only when it is affordable; tells whether it spent. A negative price is
    /// affordable but spends nothing: a price never adds money.
    bool TryWasteCurrency(CurrencyType type, float price);
    bool CanAddCurrency(CurrencyType type, float amount, bool canOverCap) const;
    /// Asks the player to confirm, then spends the gems and runs `successCallback`; when the
    /// gems no longer suffice by then, nothing happens. The callback runs only while its owner
    /// lives (a dead delegate is skipped).
    void AskToSpendHardCurrency(std::int32_t cost, const std::string& analyticKey, engine::Delegate<void()> successCallback,
                                const std::vector<std::string>& resourceEventItemIds);

    /// (currency, signed amount asked for) after every ModifyCurrency.
    engine::Multicast<CurrencyType, float> CurrencyValueChanged;

private:
    void OnProgressLoaded(const EventProgressLoaded& loaded);
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void OnCardChestClaim(const EventCardChestClaim& claim);
    void OnRequestShowHintOnCurrencyPanel(const EventRequestShowHintOnCurrencyPanel& request);
    void SpendConfirmedGems(std::int32_t cost, const engine::Delegate<void()>& successCallback);
    /// The balance's slot; none (logged) for a number that names no currency.
    static std::optional<std::size_t> Slot(CurrencyType type, std::string_view operation);
    float SoftCap() const;

    std::array<float, 3> _lookup{};
    CurrencyCapacityService* _capacity = nullptr;
};

}  // namespace Tessarn
