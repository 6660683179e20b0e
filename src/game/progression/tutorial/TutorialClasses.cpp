/*
 * Gathers the tutorial's class registrations behind one call. Widgets and windows are added
 * directly, while action and trigger records are left to their own functions, which receive the
 * same registry.
 */
#include "game/progression/tutorial/TutorialClasses.h"

#include "engine/core/Reflect.h"
#include "game/progression/story/DialogWidget.h"
#include "game/progression/story/MentorWindow.h"
#include "game/progression/tutorial/DebugTutorialWidget.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/progression/tutorial/HintClickWindow.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/TutorialAskClickWindow.h"
#include "game/progression/tutorial/TutorialDialogueWindow.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialPointerWidget.h"
#include "game/progression/tutorial/triggers/TutorialTriggers.h"

namespace Tessarn {

void RegisterTutorialClasses(engine::ClassRegistry& classes) {
    classes.Add<TutorialElement>();
    classes.Add<TutorialPointerWidget>();
    classes.Add<PopupSystem::TutorialAskClickWindow>();
    classes.Add<PopupSystem::TutorialDialogueWindow>();
    // Shared by TutorialDialogueWindow and MentorWindow, which each hold a reference to one.
    classes.Add<DialogWidget>();
    classes.Add<PopupSystem::MentorWindow>();
    classes.Add<HintClickElement>();
    classes.Add<PopupSystem::HintClickWindow>();
    classes.Add<DebugTutorialWidget>();
    // The records that module files name by class.
    RegisterTutorialActionKinds(classes);
    // Goes through a separate function, as the actions do, so this list names just the interface
    // classes and stays unchanged when a record kind is added.
    RegisterTutorialTriggerKinds(classes);
}

}  // namespace Tessarn
