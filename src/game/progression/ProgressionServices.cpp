/*
 * Fills the game's service table with the progression services. Each call gives the class as a
 * template argument, its name as text and a number, and three calls also give a Priority. The
 * function keeps no state of its own and works on the table the caller passes in.
 */
#include "game/progression/ProgressionServices.h"

#include "game/framework/services/ServiceRegistration.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/cards/CardsRewardService.h"
#include "game/progression/cards/CollectionService.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/progression/features/FeatureService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/progression/passes/AdoptionPassService.h"
#include "game/progression/passes/PiggyBankService.h"
#include "game/progression/quests/QuestStorySystem.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace Tessarn {

void RegisterProgressionServices(ServiceTable& table) {
    // The text repeats the class name in each of these calls, and the compiler does not compare
    // the two, so renaming a class leaves its text unchanged. The numbers rise from call to call.
    table.Add<CardBonusService>("CardBonusService", 220, {.Priority = 11});
    table.Add<VolunteerCardService>("VolunteerCardService", 230, {.Priority = 10});
    table.Add<InventoryService>("InventoryService", 270);
    table.Add<AdoptionPassService>("AdoptionPassService", 500);
    table.Add<TokenSystem>("TokenSystem", 650);
    table.Add<QuestStorySystem>("QuestStorySystem", 860);
    table.Add<QuestSystem>("QuestSystem", 870);
    table.Add<HintClickService>("HintClickService", 950);
    table.Add<PiggyBankService>("PiggyBankService", 1050);
    table.Add<FeatureService>("FeatureService", 1100);
    table.Add<CardChestService>("CardChestService", 1130);
    table.Add<CardsRewardService>("CardsRewardService", 1140);
    table.Add<CollectionService>("CollectionService", 1150);
    // This is the only negative Priority given here; the card services above use 11 and 10, and
    // the other calls leave the options out.
    table.Add<TutorialSystem>("TutorialSystem", 1230, {.Priority = -200});
}

}  // namespace Tessarn
