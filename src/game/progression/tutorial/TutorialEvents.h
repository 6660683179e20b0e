#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

class TutorialElement;
class HintClickElement;

/// The tutorial moved on to another module.
struct EventTutorialModuleChanged : EventBase {
    std::string PrevModuleId;
    std::string CurrentModuleId;
};

/// A tutorial module was completed; every module of a chain is announced as it ends, so that each
/// is saved.
struct EventTutorialModuleCompleted : EventBase {
    std::string CompletedModuleId;
};

/// A step of a module started (index from 0), before it waits for the new-offers window.
struct EventTutorialStepExecuted : EventBase {
    std::string ModuleId;
    std::int32_t StepNumber = 0;
};

/// View bus: a step of a module has completed (index from 0).
struct EventCompleteTutorialStep : EventBase {
    std::string Module;
    std::int32_t Step = 0;
};

/// View-bus notice of an interface part that tutorial steps may point at, appearing or going.
struct EventRegisterTutorialElement : EventBase {
    bool IsRegistering = false;
    Tessarn::TutorialElementType TutorialElementType = TutorialElementType::AskClickContinue;
    engine::Ref<Tessarn::TutorialElement> TutorialElement;
};

/// How a tap hint points at its element.
struct HintClickData {
    engine::Ref<HintClickElement> Element;
    bool ShowTapCircle = true;
    bool FlipHorizontally = false;
    bool FlipVertically = false;
};

/// View-bus notice of a tap-hint anchor registering or withdrawing an id; no data on withdrawal.
struct EventRegisterHintClickElement : EventBase {
    bool IsRegistering = false;
    std::string HintClickId;
    Tessarn::HintClickData HintClickData;
};

/// View bus: asks for the research tutorial of a kind (the shelter-full advice of the first
/// location sends it before the research module has been played); the research trigger answers.
struct EventRequestShowResearchTutorial : EventBase {
    Tessarn::ResearchType ResearchType = ResearchType::Pets;
};

}  // namespace Tessarn
