/*
 * Keeps the sources of a location's passive income up to date from events and pays one share of it
 * on each economy tick. Loading a location sets the adopted and base amounts, announced objects
 * and new adoptions add to them, and unloading drops the object pointers. On a tick the hourly sum
 * is turned into one tick's amount by OneTimeIncome and offered to the wallet, and the change that
 * really took place is published.
 */
#include "game/economy/income/PassiveIncomeSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeEvents.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/NumberParse.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

namespace {
/// Adds in 64 bits so that many rich pets saturate instead of wrapping.
std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    // A double holds the sum of two 32-bit integers exactly, so only the conversion back has to
    // limit it: 2,000,000,000 twice gives 2,147,483,647.
    return Utils::SaturatingToInt32(static_cast<double>(a) + static_cast<double>(b));
}
}  // namespace

void PassiveIncomeSystem::Init() {
    Subscribe<EventLocationLoaded>(engine::Bind<&PassiveIncomeSystem::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&PassiveIncomeSystem::OnLocationUnloaded>(this));
    Subscribe<EventPassiveIncomeObjectAdded>(engine::Bind<&PassiveIncomeSystem::OnIncomeObjectAdded>(this));
    Subscribe<EventPetAdopted>(engine::Bind<&PassiveIncomeSystem::OnPetAdopted>(this));
    Subscribe<EventEcoCalculationTime>(engine::Bind<&PassiveIncomeSystem::OnEcoCalculationTime>(this));
}

float PassiveIncomeSystem::GetPassiveIncomePerGameHour(bool ignoreBonuses) const {
    float sum = 0;
    for (const IPassiveIncomeObject* object : _incomeObjects) sum += object->GetPassiveIncomePerGameHour(ignoreBonuses);
    return sum + static_cast<float>(SaturatingSum(_currentAdoptedIncome, _baseLocationIncome));
}

float PassiveIncomeSystem::OneTimeIncome(float incomePerGameHour) const {
    // Without the service the factor is 0, as it is before the service's first computation, so a
    // tick then earns nothing.
    const auto* multiplier = Get::Service<EarningsMultiplierService>();
    const float factor = multiplier ? multiplier->CurrentEarningsMultiplier() : 0.0f;
    // The clock writes the period when a progress loads; before that (or if it were ever
    // negative) a tick is worth nothing rather than a loss.
    const std::int32_t delay = std::max(0, Get::ViewVars().IncomeGenerationDelay.Value());
    // The delay counts game minutes, so dividing by 60 gives the share of an hour: a factor of
    // 1.5, 200 coins per hour and a delay of 30 give 150.
    return factor * incomePerGameHour * (static_cast<float>(delay) / 60.0f);
}

float PassiveIncomeSystem::OneTimeAdoptionIncome(const engine::Shared<PetModel>& pet) const {
    float hourly = GetPassiveIncomePerGameHour(true);
    // Added on top of the adopted total, so a pet that is already part of that total is counted
    // twice.
    if (pet) hourly += static_cast<float>(pet->AdoptedIncome);
    return OneTimeIncome(hourly);
}

void PassiveIncomeSystem::ForeachPassiveIncomeObject(const std::function<void(IPassiveIncomeObject&)>& action) const {
    // The action must not cause an object to be announced or the location to be unloaded, as
    // changing the vector would invalidate this loop.
    for (IPassiveIncomeObject* object : _incomeObjects) action(*object);
}

void PassiveIncomeSystem::FillStatisticsSummaryData(ManagementStatsSummaryData& data) const {
    float environment = 0;
    // These are plain hourly figures, without the earnings multiplier or the tick's share, so they
    // do not equal what a tick pays.
    for (const IPassiveIncomeObject* object : _incomeObjects) environment += object->GetPassiveIncomePerGameHour(true);
    data.BaseIncome = static_cast<float>(_baseLocationIncome);
    data.AdopterIncome = static_cast<float>(_currentAdoptedIncome);
    data.EnvironmentIncome = environment;
}

void PassiveIncomeSystem::OnLocationLoaded(const EventLocationLoaded& loaded) {
    // Starts from 0 because the model lists the pets adopted so far; adding to the old total would
    // count them again. The object list is not touched here, only on unload.
    _currentAdoptedIncome = 0;
    if (loaded.Model)
        for (const auto& pet : loaded.Model->AdoptedPets)
            if (pet) _currentAdoptedIncome = SaturatingSum(_currentAdoptedIncome, pet->AdoptedIncome);

    const std::optional<std::string> text =
        loaded.Economy ? loaded.Economy->GetLocationConstantValue(LocationConstant::BaseLocationIncome) : std::nullopt;
    const std::optional<std::int32_t> base = text ? Utils::NumberParse::Int32(*text) : std::nullopt;
    _baseLocationIncome = base.value_or(0);
    // Missing and unreadable text both end as 0 with an error, while a readable "0" is accepted
    // silently.
    if (!base) {
        const std::string file = loaded.Info ? loaded.Info->Economy + ".json" : loaded.Id + " economy";
        engine::Log::Error("[Data] {}: BaseLocationIncome not found ({}); the location earns no base income", file,
                           text ? "\"" + *text + "\" is not a whole number" : std::string("missing"));
    }
}

void PassiveIncomeSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The pointers are not owned, and the objects may be freed once the unload has been delivered,
    // so none may be kept.
    _incomeObjects.clear();
    _currentAdoptedIncome = 0;
}

void PassiveIncomeSystem::OnIncomeObjectAdded(const EventPassiveIncomeObjectAdded& added) {
    if (added.IncomeObject) _incomeObjects.push_back(added.IncomeObject);
}

void PassiveIncomeSystem::OnPetAdopted(const EventPetAdopted& adopted) {
    if (adopted.Pet && adopted.Pet->Model)
        _currentAdoptedIncome = SaturatingSum(_currentAdoptedIncome, adopted.Pet->Model->AdoptedIncome);
}

void PassiveIncomeSystem::OnEcoCalculationTime(const EventEcoCalculationTime&) {
    auto* wallet = Get::Service<CurrencySystem>();
    if (!wallet) return;
    const float amount = OneTimeIncome(GetPassiveIncomePerGameHour(true));
    // Read before paying, because the cap can cut the amount: with room for 50 coins, a payment of
    // 100 is published as 50. A skipped payment is published as 0.
    const float before = wallet->GetCurrency(CurrencyType::Soft);
    // A building reporting a non-number must not turn the balance into one.
    if (std::isfinite(amount)) wallet->ModifyCappedCurrency(CurrencyType::Soft, amount, true);
    Publish(EventPassiveIncomeProduced{.Income = wallet->GetCurrency(CurrencyType::Soft) - before});
}

}  // namespace Tessarn
