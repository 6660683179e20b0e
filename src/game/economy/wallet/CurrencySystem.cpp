/*
 * Holds the balances and carries out gains, spends and loads. Changes are written to _lookup
 * first, then copied to the interface, then published as an event, so listeners that ask the
 * wallet find the new balance. Spending goes through TryWasteCurrency, which checks the price
 * before ModifyCurrency takes it, and capped gains are trimmed before they reach the same method.
 * Hard and volunteer balances load with the progress, the soft one with each location.
 */
#include "game/economy/wallet/CurrencySystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

namespace {
/// The interface's copy of a balance; the balance has changed whatever a screen made of it.
void Mirror(CurrencyType type, float value) {
    engine::Guarded(
        "Wallet", [type] { return fmt::format("a listener of the {} balance failed", engine::EnumName(type)); },
        [&] { Get::ViewVars().Currencies.Set(type, value); });
}
}  // namespace

std::optional<std::size_t> CurrencySystem::Slot(CurrencyType type, std::string_view operation) {
    // Currency numbers come from saves and designer data: one that names no currency must not
    // reach another's balance.
    const auto index = static_cast<std::int64_t>(type);
    // The range matches the three slots of _lookup, and the name test also rejects a number inside
    // it that the enum does not define. A new currency needs a wider array and range as well as an
    // enum member.
    if (index >= 0 && index < 3 && engine::EnumOf<CurrencyType>().NameOf(index)) return static_cast<std::size_t>(index);
    // Plain reads pass an empty operation, so they get no slot without filling the log.
    if (!operation.empty())
        engine::Log::Error("[Wallet] {}: currency number {} names no currency; nothing changes", operation, index);
    return std::nullopt;
}

float CurrencySystem::GetCurrency(CurrencyType type) const {
    const auto slot = Slot(type, {});
    return slot ? _lookup[*slot] : 0.0f;
}

void CurrencySystem::Init() {
    // A capacity service given to the constructor takes precedence over the registered one.
    if (!_capacity) _capacity = Get::Service<CurrencyCapacityService>();
    for (const auto& [name, value] : engine::EnumOf<CurrencyType>().Members) {
        const auto type = static_cast<CurrencyType>(value);
        // The slot is used untested, which holds as long as the enum's members are numbered 0 to
        // 2.
        _lookup[*Slot(type, "Init")] = 0;
        // The zeros go to the interface without an EventCurrencyChanged, so a subscriber that
        // stores balances does not take them for real ones.
        Get::ViewVars().Currencies.Set(type, 0.0f);
    }
    Subscribe<EventProgressLoaded>(engine::Bind<&CurrencySystem::OnProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&CurrencySystem::OnLocationLoaded>(this));
    Subscribe<EventCardChestClaim>(engine::Bind<&CurrencySystem::OnCardChestClaim>(this));
    SubscribeOnView<EventRequestShowHintOnCurrencyPanel>(engine::Bind<&CurrencySystem::OnRequestShowHintOnCurrencyPanel>(this));
}

void CurrencySystem::OnProgressLoaded(const EventProgressLoaded& loaded) {
    // Without progress data the balances stay as they are instead of dropping to 0.
    if (!loaded.Progress) return;
    SetCurrencyUntracked(CurrencyType::Hard, loaded.Progress->HardCurrency);
    SetCurrencyUntracked(CurrencyType::Volunteer, loaded.Progress->VolunteerCurrency);
}

void CurrencySystem::OnLocationLoaded(const EventLocationLoaded&) {
    // The coins are the loaded location's own; those of the location left behind are in its record.
    auto* locations = Get::Service<LocationLoadService>();
    auto* surfing = Get::Service<ProgressSurfingService>();
    // With no current location there is no record to read, and the soft balance stays unchanged.
    if (!locations || !surfing || !locations->CurrentLocationId()) return;
    SetCurrencyUntracked(CurrencyType::Soft, surfing->GetOrCreateLocation(*locations->CurrentLocationId())->SoftCurrency);
}

void CurrencySystem::OnCardChestClaim(const EventCardChestClaim& claim) {
    // Uses the uncapped path, since the vault limits only soft currency.
    ModifyCurrency(CurrencyType::Volunteer, static_cast<float>(claim.VolunteerCurrency), false);
}

void CurrencySystem::OnRequestShowHintOnCurrencyPanel(const EventRequestShowHintOnCurrencyPanel& request) {
    // An unnamed currency is turned away before its name becomes part of the hint id. A valid one
    // gives an id such as "CurrencyPanel_Soft".
    if (!Slot(request.CurrencyType, "the currency counter's hint")) return;
    auto* hints = Get::Service<HintClickService>();
    if (!hints) return;
    // The HUD counters register under these ids.
    hints->ShowClickHint(engine::EnumName(HintClickElementType::CurrencyPanel) + "_" + engine::EnumName(request.CurrencyType));
}

void CurrencySystem::ModifyCurrency(CurrencyType type, float modifier, bool) {
    const auto slot = Slot(type, "ModifyCurrency");
    if (!slot) return;
    // One infinite or not-a-number amount would stick in the balance, since adding ordinary
    // amounts afterwards could not bring it back.
    if (!std::isfinite(modifier)) {
        engine::Log::Error("[Wallet] ModifyCurrency: the {} amount {} is not a number; nothing changes",
                           engine::EnumName(type), modifier);
        return;
    }
    const float previous = _lookup[*slot];
    // Taking 50 from a balance of 30 leaves 0, not -20. The event then shows a change of -30,
    // while CurrencyValueChanged reports the -50 asked for, so a listener that needs the real
    // difference should use the event.
    _lookup[*slot] = std::max(0.0f, previous + modifier);
    Mirror(type, _lookup[*slot]);
    Publish(EventCurrencyChanged{.Type = type, .Value = _lookup[*slot], .PreviousValue = previous});
    CurrencyValueChanged(type, modifier);
}

float CurrencySystem::SoftCap() const {
    // Without a capacity service the cap is 0, so capped soft gains are refused.
    return _capacity ? static_cast<float>(_capacity->CurrencyTotalCapacity()) : 0.0f;
}

void CurrencySystem::ModifyCappedCurrency(CurrencyType type, float modifier, bool) {
    // Losses and other currencies have no cap to respect and pass straight through.
    if (type != CurrencyType::Soft || modifier < 0) return ModifyCurrency(type, modifier, false);
    const float balance = GetCurrency(CurrencyType::Soft), cap = SoftCap();
    // A balance can already exceed the cap through uncapped gains. Leaving here keeps the
    // difference below from turning negative and taking coins away.
    if (balance >= cap) return;
    // With 90 coins, a cap of 100 and a gain of 30, only 10 are added; a gain of 5 is added whole.
    ModifyCurrency(CurrencyType::Soft, balance + modifier > cap ? cap - balance : modifier, false);
}

// Unlike ModifyCurrency, this neither limits nor checks the value and does not raise
// CurrencyValueChanged, so a load is not reported as a gain. The caller must pass a value that is
// already in range.
void CurrencySystem::SetCurrencyUntracked(CurrencyType type, float value) {
    const auto slot = Slot(type, "SetCurrencyUntracked");
    if (!slot) return;
    const float previous = _lookup[*slot];
    _lookup[*slot] = value;
    Mirror(type, value);
    Publish(EventCurrencyChanged{.Type = type, .Value = value, .PreviousValue = previous});
}

bool CurrencySystem::IsEnoughCurrency(CurrencyType type, float price) const {
    // A price of -5 is compared as 0, so it does not lower the bar below an empty wallet.
    return GetCurrency(type) >= std::max(price, 0.0f);
}

bool CurrencySystem::TryWasteCurrency(CurrencyType type, float price) {
    if (!IsEnoughCurrency(type, price)) return false;
    // A negative price is affordable, but spending it would pay the player.
    if (price > 0) ModifyCurrency(type, -price, false);
    return true;
}

bool CurrencySystem::CanAddCurrency(CurrencyType type, float amount, bool canOverCap) const {
    if (type != CurrencyType::Soft || canOverCap) return true;
    // Landing exactly on the cap is allowed: 80 plus 20 fits under 100, 80 plus 21 does not. This
    // is all or nothing, whereas ModifyCappedCurrency adds the part that fits.
    return GetCurrency(type) + amount <= SoftCap();
}

void CurrencySystem::AskToSpendHardCurrency(std::int32_t cost, const std::string&, engine::Delegate<void()> successCallback,
                                            const std::vector<std::string>&) {
    auto* manager = PopupSystem::PopupManager::Instance();
    // Without a window manager there is no way to get consent, so the success callback does not
    // run either.
    if (!manager) {
        engine::Log::Warning("[Wallet] no window manager: the gem question is not asked and nothing is spent");
        return;
    }
    // The answer comes after this method has returned, so the confirm action captures the cost and
    // the callback by copy instead of referring to the parameters.
    PopupSystem::ConfirmWindowArgs args;
    args.Title = Lang::Get(kGemsTitleKey, ESheet::Interface);
    args.Description = Utils::TextFormat::Format(Lang::Get(kGemsQuestionKey, ESheet::Interface), cost);
    args.YesButtonText = Lang::Get(kYesKey, ESheet::Common);
    args.NoButtonText = Lang::Get(kNoKey, ESheet::Common);
    // Nothing is spent before the player says yes; the answer belongs to this question alone.
    args.ConfirmAction = engine::Delegate<void()>::Bound(
        engine::Ref<CurrencySystem>(this), [this, cost, successCallback] { SpendConfirmedGems(cost, successCallback); });
    manager->ShowPopup(PopupSystem::PopupType::ConfirmWindow, PopupSystem::PopupArgs(args));
}

void CurrencySystem::SpendConfirmedGems(std::int32_t cost, const engine::Delegate<void()>& successCallback) {
    // The gems may have been spent elsewhere while the question was open.
    if (!TryWasteCurrency(CurrencyType::Hard, static_cast<float>(cost))) return;
    // The gems are already taken at this point, so the callback delivers what was bought and must
    // not charge again.
    if (successCallback.IsAlive()) successCallback();
}

}  // namespace Tessarn
