/*
 * Implements the quest task kinds, each of which decides when its condition is met, which icon it
 * shows and where the player is pointed. The building kinds derive progress from the current state
 * of the location and recount as events arrive; the pet, volunteer and coin kinds add to a counter
 * kept in the statistics. Start caches the icon and then calls OnStart, which completes at once if
 * the goal is already reached. Complete() drops the subscriptions and calls the owner's handler.
 * Redirect picks a target, publishes a hint on the view bus and normally closes the info window.
 */
#include "game/progression/quests/QuestTaskKinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/progression/cards/CollectionEvents.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/BuildingsSystem.h"

namespace Tessarn {

namespace {

// Logged when a redirect finds no building to point at. That is not fatal: the redirects using it
// still close the info window.
constexpr const char* kNoRedirect = "[Quests] Need to check redirect conditions!";

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// Every building of the loaded location, in the registry's order.
template <class F>
void ForeachBuilding(F&& action) {
    // Without a BuildingsSystem the action is never called, so counts stay at 0 and searches for a
    // target end with null.
    if (auto* buildings = Get::Service<BuildingsSystem>())
        buildings->ForeachBuilding([&](const std::string&, Building& building) { action(building); });
}

/// The buildings of the loaded location whose economy id is one of the options.
template <class F>
void ForeachOptionBuilding(const QuestTaskData& data, F&& action) {
    // An empty list matches no building; it does not mean every building.
    if (data.BuildingEconomyIdOptions.empty()) return;
    ForeachBuilding([&](Building& building) {
        if (Contains(data.BuildingEconomyIdOptions, building.EconomyId)) action(building);
    });
}

// Last in the registry's order, not in the order of BuildingEconomyIdOptions. Null when no
// building of the location matches.
Building* LastOptionBuilding(const QuestTaskData& data) {
    Building* last = nullptr;
    ForeachOptionBuilding(data, [&](Building& building) { last = &building; });
    return last;
}

// The name becomes part of the hint's element id; a building without view state falls back to
// "Room".
std::string ViewTypeName(const Building& building) {
    const auto origin = building.GetViewOrigin();
    return origin ? engine::EnumName(origin->BuildingViewType()) : std::string("Room");
}

void ShowHint(EventRequestShowHintOnBuildingUpgrade request) { ViewEventBus::Publish(request); }

// A purchase hint finds its element by economy id alone, whereas an upgrade hint also names the
// building, the upgrade and the kind of view.
void RedirectToNewBuildingPurchase(const Building& building) {
    ShowHint({.HintElementType = HintClickElementType::BuyBuilding, .HintElementPostfix = building.EconomyId});
}

void RedirectToBuildingUpgradePurchase(const Building& building, const std::string& upgradeId) {
    ShowHint({.BuildingId = building.BuildingId,
              .UpgradeId = upgradeId,
              .HintElementType = HintClickElementType::BuyUpgrade,
              .HintElementPostfix = ViewTypeName(building)});
}

// Follows the upgrade id to its icon entry in the building's view state and from there to the icon
// service. A gap anywhere on that path gives an empty sprite, so callers need no checks of their
// own.
Sprite UpgradeIcon(const Building* building, const std::string& upgradeId) {
    if (!building || upgradeId.empty()) return {};
    const auto origin = building->GetViewOrigin();
    if (!origin) return {};
    const auto found = origin->UpgradeIcons.find(upgradeId);
    if (found == origin->UpgradeIcons.end()) return {};
    const auto* icons = Get::Service<IconService>();
    return icons ? icons->GetBuildingUpgradeIcon(found->second).value_or(Sprite()) : Sprite();
}

// Points into the current settings, or is null when there are none. It is fetched anew for each
// use and not kept.
const QuestIcons* Icons() {
    const auto* settings = IconSettings::Current();
    return settings ? &settings->QuestIcons : nullptr;
}

/// The icon of the kind of the last option building (a bedroom's without one), when there is one.
std::optional<Sprite> BuildingKindIcon(const QuestTaskData& data) {
    // An empty optional means that no icon is known, and the callers then leave QuestIcon as it
    // is.
    const auto* icons = Icons();
    if (!icons) return std::nullopt;
    const Building* last = LastOptionBuilding(data);
    Sprite icon;
    if (!icons->UpgradeBuildingFully.TryGetValue(last ? last->BuildingType() : BuildingType::Bedroom, icon))
        return std::nullopt;
    return icon;
}

// Drops the fraction toward zero, so -12.7 gives -12 and 0.4 gives 0. NaN and infinity give 0. The
// limit of 9.0e18 lies inside the 64-bit range of about 9.22e18, since casting a value outside
// that range is undefined; it also leaves the result free to be negated.
std::int64_t Truncated(float value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kTop = 9.0e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(static_cast<double>(value)), -kTop, kTop));
}

}  // namespace

// ---- Buildings bought or opened ----

bool QuestTask_PurchaseBuilding::CheckComplete() {
    // Counts afresh from the buildings instead of adding per event, so a repeated event cannot
    // count one building twice. With two required and one of them open, the view shows 1 and the
    // task goes on waiting.
    std::int32_t count = 0;
    ForeachOptionBuilding(Data(), [&](Building& building) {
        if (building.State() == BuildingState::Open) ++count;
    });
    SetProgress(count);
    if (count < Data().RequiredCount) return false;
    Complete();
    return true;
}

void QuestTask_PurchaseBuilding::OnStateChanged(const EventBuildingStateChanged& e) {
    // Other states cannot raise the count, which looks at open buildings only.
    if (e.State == BuildingState::Open) CheckComplete();
}

void QuestTask_PurchaseBuilding::OnStart(bool& instantlyCompleted) {
    // The check comes before the subscriptions because Complete() removes those that exist at that
    // moment; subscribing afterwards would leave a finished task listening. The other building
    // kinds keep the same order.
    instantlyCompleted = CheckComplete();
    if (instantlyCompleted) return;
    Subscribe<EventBuildingPurchased>(engine::Bind<&QuestTask_PurchaseBuilding::OnPurchased>(this));
    Subscribe<EventBuildingStateChanged>(engine::Bind<&QuestTask_PurchaseBuilding::OnStateChanged>(this));
}

void QuestTask_PurchaseBuilding::CacheIcon() {
    if (auto icon = BuildingKindIcon(Data())) GetViewOrigin().QuestIcon = *icon;
}

void QuestTask_PurchaseBuilding::Redirect() {
    if (const Building* last = LastOptionBuilding(Data())) RedirectToNewBuildingPurchase(*last);
    AfterRedirectAction();
}

// ---- One upgrade to a level ----

bool QuestTask_PurchaseBuildingUpgrade::CheckForComplete(const std::string& buildingEcoId, const std::string& upgradeId,
                                                         std::int32_t level) {
    // Only the first id of PossibleUpgradeIds is watched here. Further ids are ignored, and with
    // an empty list the task never completes.
    if (Data().PossibleUpgradeIds.empty() || upgradeId != Data().PossibleUpgradeIds.front()) return false;
    SetProgress(level);
    // Reaching or passing the level is enough: with 5 required, a level of 7 also completes. The
    // building has to be one of the options as well.
    if (level < Data().RequiredLevelForEach || !Contains(Data().BuildingEconomyIdOptions, buildingEcoId)) return false;
    Complete();
    return true;
}

bool QuestTask_PurchaseBuildingUpgrade::RecalculateStatus() {
    // The building walk cannot be left early, so this flag turns the remaining calls into no-ops.
    // Without it, later upgrades would still overwrite the shown progress with their own levels.
    bool completed = false;
    ForeachBuilding([&](Building& building) {
        if (completed || !building.IsOpenAndReadyForInteractions()) return;
        building.ForeachUpgrade([&](const std::string& upgradeId, std::int32_t level) {
            if (!completed) completed = CheckForComplete(building.EconomyId, upgradeId, level);
        });
    });
    return completed;
}

void QuestTask_PurchaseBuildingUpgrade::OnUpgraded(const EventBuildingUpgraded& e) {
    // The event carries the new level, so nothing has to be read back from the building, and no
    // full recount is needed.
    CheckForComplete(e.BuildingEconomyId, e.UpgradeId, e.Level);
}

void QuestTask_PurchaseBuildingUpgrade::OnStart(bool& instantlyCompleted) {
    instantlyCompleted = RecalculateStatus();
    if (instantlyCompleted) return;
    Subscribe<EventBuildingUpgraded>(engine::Bind<&QuestTask_PurchaseBuildingUpgrade::OnUpgraded>(this));
    Subscribe<EventBuildingPurchased>(engine::Bind<&QuestTask_PurchaseBuildingUpgrade::OnPurchased>(this));
}

// Finds an option building that has upgrades and is still below the required level; null when none
// is left. A later candidate that is not closed replaces an earlier one, until a building under
// construction is held. Closed A, open B, open C gives C, while closed A, constructing B, open C
// gives B.
Building* QuestTask_PurchaseBuildingUpgrade::GetTargetBuilding() const {
    if (Data().PossibleUpgradeIds.empty()) return nullptr;
    const std::string& upgradeId = Data().PossibleUpgradeIds.front();
    Building* target = nullptr;
    ForeachOptionBuilding(Data(), [&](Building& building) {
        bool hasUpgrades = false;
        // Learns through the callback whether the building has upgrades at all; one without them
        // cannot serve as a target.
        building.ForeachUpgrade([&](const std::string&, std::int32_t) { hasUpgrades = true; });
        if (!hasUpgrades || building.GetUpgradeLevel(upgradeId) >= Data().RequiredLevelForEach) return;
        if (!target) {
            target = &building;
            return;
        }
        // A closed building never displaces the target, nor is a building under construction displaced.
        if (building.State() != BuildingState::Closed && target->State() != BuildingState::Constructing) target = &building;
    });
    return target;
}

void QuestTask_PurchaseBuildingUpgrade::CacheIcon() {
    const Building* target = GetTargetBuilding();
    // A target exists only when PossibleUpgradeIds is not empty, so front() has an element here
    // and in Redirect.
    if (target) GetViewOrigin().QuestIcon = UpgradeIcon(target, Data().PossibleUpgradeIds.front());
}

void QuestTask_PurchaseBuildingUpgrade::Redirect() {
    const Building* target = GetTargetBuilding();
    // No target also covers the case where all the option buildings have reached the level.
    if (!target) {
        engine::Log::Error(kNoRedirect);
    } else if (target->IsOpenAndReadyForInteractions()) {
        RedirectToBuildingUpgradePurchase(*target, Data().PossibleUpgradeIds.front());
    } else {
        RedirectToNewBuildingPurchase(*target);
    }
    AfterRedirectAction();
}

// ---- Several upgrades to a level ----

bool QuestTask_PurchaseBuildingUpgradeMultiple::CheckForComplete() {
    // Counts pairs of building and upgrade, not buildings. With level 5 required, a building with
    // two listed upgrades at 5 and 6 and another with one at 3 give 2.
    std::int32_t count = 0;
    ForeachOptionBuilding(Data(), [&](Building& building) {
        if (!building.IsOpenAndReadyForInteractions()) return;
        building.ForeachUpgrade([&](const std::string& upgradeId, std::int32_t level) {
            if (Contains(Data().PossibleUpgradeIds, upgradeId) && level >= Data().RequiredLevelForEach) ++count;
        });
    });
    SetProgress(count);
    if (count < Data().RequiredCount) return false;
    Complete();
    return true;
}

void QuestTask_PurchaseBuildingUpgradeMultiple::OnStart(bool& instantlyCompleted) {
    // Upgrades bought before the quest was slotted count too, since the levels are read from the
    // buildings and not gathered from events.
    instantlyCompleted = CheckForComplete();
    if (instantlyCompleted) return;
    Subscribe<EventBuildingUpgraded>(engine::Bind<&QuestTask_PurchaseBuildingUpgradeMultiple::OnUpgraded>(this));
    Subscribe<EventBuildingPurchased>(engine::Bind<&QuestTask_PurchaseBuildingUpgradeMultiple::OnPurchased>(this));
}

// Finds the cheapest listed upgrade that is still below the required level, together with its
// building. The first option building and the first listed id stand in when no upgrade qualifies;
// the building is null when no option matches.
std::pair<Building*, std::string> QuestTask_PurchaseBuildingUpgradeMultiple::GetTargetBuilding() const {
    std::string targetUpgrade = Data().PossibleUpgradeIds.empty() ? std::string() : Data().PossibleUpgradeIds.front();
    Building* target = nullptr;
    std::int64_t bestPrice = std::numeric_limits<std::int64_t>::max();
    ForeachOptionBuilding(Data(), [&](Building& building) {
        // Set before the upgrades are walked, because the comparison below reads the current
        // target's state.
        if (!target) target = &building;
        const auto origin = building.GetViewOrigin();
        building.ForeachUpgrade([&](const std::string& upgradeId, std::int32_t level) {
            if (!Contains(Data().PossibleUpgradeIds, upgradeId) || level >= Data().RequiredLevelForEach) return;
            // Without view state there is no price to compare, and an upgrade at its maximum
            // cannot be bought, so both are passed over.
            if (!origin || origin->IsUpgradeMaxLevel(upgradeId)) return;
            const std::int64_t price = origin->GetBuildingUpgradeCostForLevel(upgradeId, level);
            if (price < bestPrice && building.State() != BuildingState::Closed &&
                target->State() != BuildingState::Constructing) {
                target = &building;
                targetUpgrade = upgradeId;
                bestPrice = price;
            }
        });
    });
    return {target, targetUpgrade};
}

void QuestTask_PurchaseBuildingUpgradeMultiple::CacheIcon() {
    const auto [target, upgradeId] = GetTargetBuilding();
    if (target) GetViewOrigin().QuestIcon = UpgradeIcon(target, upgradeId);
}

void QuestTask_PurchaseBuildingUpgradeMultiple::Redirect() {
    const auto [target, upgradeId] = GetTargetBuilding();
    if (!target) {
        engine::Log::Error(kNoRedirect);
    } else if (target->IsOpenAndReadyForInteractions() && target->GetUpgradeLevel(upgradeId) < Data().RequiredLevelForEach) {
        RedirectToBuildingUpgradePurchase(*target, upgradeId);
    } else {
        RedirectToNewBuildingPurchase(*target);
    }
    AfterRedirectAction();
}

// ---- Every coin upgrade of buildings finished ----

namespace {
// The arguments are taken by value because the coroutine outlives the call that started it. During
// the awaited frame the task may be destroyed by a location change, so the raw pointer is used
// only while the token still has an owner.
engine::Routine RecountNextFrame(std::weak_ptr<void> alive, QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding* task) {
    co_await engine::NextFrame();
    if (!alive.expired()) task->Recount();
}
}  // namespace

// A building counts when its view state reports full progress, and one without view state does not
// count. Because this reads view state and not the event, it must run after that state has been
// updated.
std::int32_t QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding::GetCountCompletedBuildings() const {
    std::int32_t count = 0;
    ForeachOptionBuilding(Data(), [&](Building& building) {
        const auto origin = building.GetViewOrigin();
        if (origin && origin->GetFullUpgradesProgress(false) >= 1.0f) ++count;
    });
    return count;
}

void QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding::Recount() {
    // Several upgrades in one frame start several recounts, and an earlier one may already have
    // completed the quest. The later ones must then leave the shown progress alone.
    if (IsCompleted()) return;
    const std::int32_t count = GetCountCompletedBuildings();
    SetProgress(count);
    if (count < Data().RequiredCount) return;
    // Caps what is shown: with two buildings required and three finished, the view reads 2 and not
    // 3.
    SetProgress(Data().RequiredCount);
    Complete();
}

void QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding::OnUpgraded(const EventBuildingUpgraded&) {
    // The building's own view state takes the new level after this event, so the count waits a frame.
    RoutineHelper::Routine(RecountNextFrame(LifeToken(), this), RoutinePlace::Undefined);
}

void QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding::OnStart(bool& instantlyCompleted) {
    // Counts at once, without the frame's delay, because no upgrade event is being handled at this
    // point.
    const std::int32_t count = GetCountCompletedBuildings();
    SetProgress(count);
    if (count >= Data().RequiredCount) {
        SetProgress(Data().RequiredCount);
        Complete();
        instantlyCompleted = true;
        return;
    }
    Subscribe<EventBuildingUpgraded>(engine::Bind<&QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding::OnUpgraded>(this));
}

void QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding::CacheIcon() {
    if (auto icon = BuildingKindIcon(Data())) GetViewOrigin().QuestIcon = *icon;
}

// Points at the unfinished option building that is furthest along, and there at its cheapest
// upgrade. Progress of 0.4, 0.8 and 1.0 picks the 0.8 one. Failing that, it points at the purchase
// of the last option building.
void QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding::Redirect() {
    Building* best = nullptr;
    float bestProgress = 0;
    ForeachOptionBuilding(Data(), [&](Building& building) {
        if (building.State() == BuildingState::Closed) return;
        const auto origin = building.GetViewOrigin();
        // Missing view state is read as finished, which keeps the building out of the choice.
        const float progress = origin ? origin->GetFullUpgradesProgress(false) : 1.0f;
        if (progress < 1.0f && progress > bestProgress) {
            best = &building;
            bestProgress = progress;
        }
    });
    if (best) {
        RedirectToBuildingUpgradePurchase(*best, best->GetCheapestUpgradeId(false));
    } else if (const Building* last = LastOptionBuilding(Data())) {
        RedirectToNewBuildingPurchase(*last);
    } else {
        engine::Log::Error(kNoRedirect);
    }
    AfterRedirectAction();
}

// ---- Pets upgraded ----

void QuestTask_UpgradePet::OnStart(bool& instantlyCompleted) {
    // The counter is kept in the statistics under the quest's id, so a quest can start with its
    // goal already reached. A saved 2 of 3 resumes at 2 and needs one more upgrade.
    if (Counter() >= Data().RequiredCount) {
        instantlyCompleted = true;
        Complete();
        return;
    }
    Subscribe<EventPetUpgraded>(engine::Bind<&QuestTask_UpgradePet::OnPetUpgraded>(this));
}

void QuestTask_UpgradePet::OnPetUpgraded(const EventPetUpgraded&) {
    // Each upgrade event counts as one, whichever pet it concerns. AddToCounter also stores the
    // value and updates the view, so both are current when the completion handler runs.
    if (AddToCounter(1) >= Data().RequiredCount) Complete();
}

void QuestTask_UpgradePet::CacheIcon() {
    if (const auto* icons = Icons()) GetViewOrigin().QuestIcon = icons->UpgradePet;
}

void QuestTask_UpgradePet::Redirect() {
    auto* pets = Get::Service<PetCharactersSystem>();
    // Without the pet system there is nothing to point at, and the window is left open, as it is
    // for an empty list.
    if (!pets) return;
    // Pets without a model are left out here, because the comparisons below read the level through
    // it.
    std::vector<engine::Shared<PetCharacter>> list;
    for (const auto& pet : pets->PetCharacters())
        if (pet && pet->Model) list.push_back(pet);
    // Without a pet there is nowhere to point: the info window stays open.
    if (list.empty()) return;
    const auto level = [](const engine::Shared<PetCharacter>& pet) { return pet->Model->Level; };
    engine::Shared<PetCharacter> target;
    // For a single upgrade the highest pet is shown, ready or not. For more, the highest pet that
    // is ready is preferred, and the lowest one if none is. With levels 3, 7 and 5, one required
    // upgrade picks 7; four required with 3 and 5 ready picks 5; with none ready it picks 3.
    if (Data().RequiredCount < 2) {
        const auto highest = std::max_element(list.begin(), list.end(), [&](auto& a, auto& b) { return level(a) < level(b); });
        target = *highest;
    } else {
        for (const auto& pet : list)
            if (pet->ViewOrigin().IsReadyForUpgrade.Value() && (!target || level(pet) > level(target))) target = pet;
        if (!target)
            target = *std::min_element(list.begin(), list.end(), [&](auto& a, auto& b) { return level(a) < level(b); });
    }
    ViewEventBus::Publish(EventRequestShowHintOnPet{.Pet = target, .HintElementType = HintClickElementType::Pet});
    AfterRedirectAction();
}

// ---- Volunteer cards upgraded ----

void QuestTask_UpgradeVolunteer::OnStart(bool& instantlyCompleted) {
    // Works like the pet kind: the stored count is tested first, and the task listens only while
    // the goal is still ahead.
    if (Counter() >= Data().RequiredCount) {
        instantlyCompleted = true;
        Complete();
        return;
    }
    Subscribe<EventCardUpgraded>(engine::Bind<&QuestTask_UpgradeVolunteer::OnCardUpgraded>(this));
}

void QuestTask_UpgradeVolunteer::OnCardUpgraded(const EventCardUpgraded& e) {
    // Shards delivered and a card waking at level 1 are not the player's upgrades.
    if (e.IsHardCodedUpgrade) return;
    // CardTypes is not consulted here; it only narrows the choice of the card Redirect points to.
    if (AddToCounter(1) >= Data().RequiredCount) Complete();
}

void QuestTask_UpgradeVolunteer::CacheIcon() {
    if (const auto* icons = Icons()) GetViewOrigin().QuestIcon = icons->UpgradeVolunteer;
}

void QuestTask_UpgradeVolunteer::Redirect() {
    auto* cards = Get::Service<VolunteerCardService>();
    if (!cards) return;
    // An empty CardTypes list admits every card. Candidates keep the order of the card service,
    // which decides ties in the passes below.
    std::vector<engine::Shared<Card>> candidates;
    for (const auto& card : cards->Cards()) {
        if (!card) continue;
        const auto& types = Data().CardTypes;
        if (types.empty() || std::find(types.begin(), types.end(), card->CardType()) != types.end()) candidates.push_back(card);
    }
    // The passes go from best to weakest: a card that can be upgraded now, then one with enough
    // shards, then the one closest to enough. Each later pass runs only if the earlier ones found
    // nothing.
    engine::Shared<Card> target;
    for (const auto& card : candidates)
        if (card->ViewOrigin().CanUpgrade.Value()) {
            target = card;
            break;
        }
    if (!target) {
        // Among cards with enough shards the dearest upgrade wins, and the last one on equal
        // prices. Starting at the lowest number lets any price qualify.
        std::int32_t bestPrice = std::numeric_limits<std::int32_t>::min();
        for (const auto& card : candidates) {
            const auto& view = card->ViewOrigin();
            if (view.Shards >= view.LevelEconomy.Cards && view.LevelEconomy.UpgradePrice >= bestPrice) {
                target = card;
                bestPrice = view.LevelEconomy.UpgradePrice;
            }
        }
    }
    if (!target) {
        // Compares the shards still missing: a card with 4 of 10 lacks 6 and loses to one with 8
        // of 10, which lacks 2. The subtraction is done in 64 bits so that it cannot overflow the
        // 32-bit counts.
        std::int64_t fewest = std::numeric_limits<std::int64_t>::max();
        for (const auto& card : candidates) {
            const auto& view = card->ViewOrigin();
            const std::int64_t missing = std::int64_t{view.LevelEconomy.Cards} - view.Shards;
            if (missing <= fewest) {
                target = card;
                fewest = missing;
            }
        }
    }
    // Reached only when there was no candidate at all, since the previous pass accepts at least
    // one if the list has any. The first card is then shown although its type is not among those
    // asked for.
    if (!target) {
        engine::Log::Error("[Quests] Could not calculate volunteer to redirect. Redirecting to first one");
        if (!cards->Cards().empty()) target = cards->Cards().front();
    }
    // With no cards to show no hint is published, but the window still closes.
    if (target)
        ViewEventBus::Publish(
            EventRequestShowHintOnVolunteer{.HintElementType = HintClickElementType::Volunteer, .CardType = target->CardType()});
    AfterRedirectAction();
}

// ---- Coins spent ----

QuestTask_SpendSoftCurrency::QuestTask_SpendSoftCurrency(const QuestTaskData& data) : QuestTaskBase(data) {
    // Listens from construction on, while the kinds above subscribe in OnStart. The base
    // constructor has already run by then, so the view state and the counter that AddToCounter
    // uses are in place.
    Subscribe<EventCurrencyChanged>(engine::Bind<&QuestTask_SpendSoftCurrency::OnCurrencyChanged>(this));
}

void QuestTask_SpendSoftCurrency::OnCurrencyChanged(const EventCurrencyChanged& e) {
    // Other currencies do not count, and a completed task ignores further changes.
    if (e.Type != CurrencyType::Soft || IsCompleted()) return;
    // Spending arrives as a negative change: -120 becomes 120 and is added. Income of 50 becomes
    // -50 and is dropped by the next line, as is a change smaller than one coin, which truncates
    // to 0.
    const std::int64_t spent = -Truncated(e.Delta());
    if (spent <= 0) return;
    if (AddToCounter(spent) >= Data().RequiredCount) Complete();
}

void QuestTask_SpendSoftCurrency::OnStart(bool& instantlyCompleted) {
    // Returns without touching instantlyCompleted, which Start has already set to false. There is
    // nothing to subscribe, since the constructor did that.
    if (Counter() < Data().RequiredCount) return;
    instantlyCompleted = true;
    Complete();
}

void QuestTask_SpendSoftCurrency::CacheIcon() {
    if (const auto* icons = Icons()) GetViewOrigin().QuestIcon = icons->SpendCurrency;
}

// Points at the cheapest upgrade in the whole location, because any coin spent counts. Upgrades at
// their maximum are skipped, the earlier of equal prices is kept, and the first building stands in
// when no upgrade is found.
void QuestTask_SpendSoftCurrency::Redirect() {
    Building* target = nullptr;
    std::string targetUpgrade;
    std::int64_t bestPrice = std::numeric_limits<std::int64_t>::max();
    ForeachBuilding([&](Building& building) {
        if (!target) target = &building;
        const auto origin = building.GetViewOrigin();
        if (!origin) return;
        building.ForeachUpgrade([&](const std::string& upgradeId, std::int32_t level) {
            if (origin->IsUpgradeMaxLevel(upgradeId)) return;
            const std::int64_t price = origin->GetBuildingUpgradeCostForLevel(upgradeId, level);
            if (price < bestPrice) {
                target = &building;
                targetUpgrade = upgradeId;
                bestPrice = price;
            }
        });
    });
    if (target) {
        RedirectToBuildingUpgradePurchase(*target, targetUpgrade);
    } else {
        engine::Log::Error(kNoRedirect);
    }
    AfterRedirectAction();
}

// ---- The factory ----

std::unique_ptr<IQuestTask> QuestTaskFactory::CreateQuestTask(const QuestTaskData& data) {
    // The switch has no default, so a compiler can warn when a new task kind lacks a case. A value
    // outside the enumeration falls through to the error and gives null, and QuestSystem then
    // leaves the slot to the next quest.
    switch (data.TaskType) {
        case QuestTaskType::PurchaseBuilding: return std::make_unique<QuestTask_PurchaseBuilding>(data);
        case QuestTaskType::PurchaseBuildingUpgrade: return std::make_unique<QuestTask_PurchaseBuildingUpgrade>(data);
        case QuestTaskType::PurchaseBuildingUpgradeMultiple:
            return std::make_unique<QuestTask_PurchaseBuildingUpgradeMultiple>(data);
        case QuestTaskType::CompleteAllSoftCurrencyUpgradesInBuilding:
            return std::make_unique<QuestTask_CompleteAllSoftCurrencyUpgradesInBuilding>(data);
        case QuestTaskType::UpgradePet: return std::make_unique<QuestTask_UpgradePet>(data);
        case QuestTaskType::UpgradeVolunteer: return std::make_unique<QuestTask_UpgradeVolunteer>(data);
        case QuestTaskType::SpendSoftCurrency: return std::make_unique<QuestTask_SpendSoftCurrency>(data);
    }
    engine::Log::Error("[Quests] quest \"{}\": the task type {} names no task kind", data.QuestID,
                       static_cast<std::int32_t>(data.TaskType));
    return nullptr;
}

}  // namespace Tessarn
