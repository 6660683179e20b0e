/*
 * Ties each tutorial record class to the action class that carries it out. RegisterTutorialClasses
 * calls in here once per class registry, and each pair goes two ways: into that registry, and into
 * the factory's bindings, from which CreateTutorialAction later picks. The order of the pairs does
 * not decide which action a record gets, because the factory searches by the record's class and
 * then its bases.
 */
#include "engine/core/Reflect.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/actions/TutorialAskActions.h"
#include "game/progression/tutorial/actions/TutorialCharacterActions.h"
#include "game/progression/tutorial/actions/TutorialEconomyActions.h"
#include "game/progression/tutorial/actions/TutorialStateActions.h"
#include "game/progression/tutorial/actions/TutorialWaitActions.h"
#include "game/progression/tutorial/actions/TutorialWorldAskActions.h"

namespace Tessarn {

namespace {

// TData must derive from TutorialActionData, and TAction must be an ITutorialAction constructible
// from a const TData&, since the maker that Register builds casts the record and passes it on. A
// pair that breaks this does not compile.
template <class TData, class TAction>
void Kind(engine::ClassRegistry& classes) {
    classes.Add<TData>();
    TutorialActionsFactory::Register<TData, TAction>();
}

}  // namespace

// A new action kind needs its pair here. Without a binding, its record falls back to the action of
// a bound parent class, or CreateTutorialAction logs an error and returns null.
void RegisterTutorialActionKinds(engine::ClassRegistry& classes) {
    // Added without an action: the factory never makes one for the plain base record.
    classes.Add<TutorialActionData>();
    // Asking and waiting.
    Kind<TutorialActionData_AskClickInWindow, TutorialAction_AskClickInWindow>(classes);
    Kind<TutorialActionData_AskShowInWindow, TutorialAction_AskShowInWindow>(classes);
    Kind<TutorialActionData_ScrollToElement, TutorialAction_ScrollToElement>(classes);
    Kind<TutorialActionData_AskSelectBuilding, TutorialAction_AskSelectBuilding>(classes);
    Kind<TutorialActionData_AskClickAnimalService, TutorialAction_AskClickAnimalService>(classes);
    Kind<TutorialActionData_ShowDialogue, TutorialAction_ShowDialogue>(classes);
    Kind<TutorialActionData_WaitPopup, TutorialAction_WaitPopup>(classes);
    Kind<TutorialActionData_WaitShowPopup, TutorialAction_WaitShowPopup>(classes);
    // The two names differ here; the pairing goes by the template arguments, not by matching
    // names.
    Kind<TutorialActionData_CloseEscapableWindows, TutorialAction_CloseWindows>(classes);
    Kind<TutorialActionData_Delay, TutorialAction_Delay>(classes);
    // Staging the world.
    Kind<TutorialActionData_ToggleInput, TutorialAction_ToggleInput>(classes);
    Kind<TutorialActionData_ModifyTime, TutorialAction_ModifyTime>(classes);
    Kind<TutorialActionData_ModifyCamera, TutorialAction_ModifyCamera>(classes);
    Kind<TutorialActionData_ModifyHud, TutorialAction_ModifyHud>(classes);
    Kind<TutorialActionData_ModifyBuildingSigns, TutorialAction_ModifyBuildingSigns>(classes);
    Kind<TutorialActionData_ToggleSaving, TutorialAction_ToggleSaving>(classes);
    Kind<TutorialActionData_TogglePassiveSpending, TutorialAction_TogglePassiveSpending>(classes);
    Kind<TutorialActionData_BlockPetAutoSpawn, TutorialAction_BlockPetAutoSpawn>(classes);
    Kind<TutorialActionData_SpawnAnimalService, TutorialAction_SpawnAnimalService>(classes);
    Kind<TutorialActionData_SpawnPet, TutorialAction_SpawnPet>(classes);
    Kind<TutorialActionData_PetCommand, TutorialAction_PetCommand>(classes);
    Kind<TutorialActionData_ServiceSpeed, TutorialAction_ServiceSpeed>(classes);
    Kind<TutorialActionData_ToggleCharacterDecisionAi, TutorialAction_ToggleCharacterDecisionAi>(classes);
    Kind<TutorialActionData_ManagerCommand, TutorialAction_ManagerCommand>(classes);
    Kind<TutorialActionData_SetCurrency, TutorialAction_SetCurrency>(classes);
    Kind<TutorialActionData_FillSafe, TutorialAction_FillSafe>(classes);
    Kind<TutorialActionData_SetCards, TutorialAction_SetCards>(classes);
    Kind<TutorialActionData_MiscAction, TutorialAction_MiscAction>(classes);
    Kind<TutorialActionData_CallIOSPush, TutorialAction_CallIOSPush>(classes);
    // This record class lacks the prefix the other kinds share, which makes no difference to the
    // look-up by class.
    Kind<TutorialCheckVersion, TutorialAction_CheckVersion>(classes);
}

}  // namespace Tessarn
