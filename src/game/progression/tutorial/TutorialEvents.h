#pragma once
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

/// A tutorial module was completed.
struct EventTutorialModuleCompleted : EventBase {
    std::string CompletedModuleId;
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
/// location sends it before the research module has been played).
struct EventRequestShowResearchTutorial : EventBase {
    // UNBUILT: the research tutorial that answers it comes with the tutorial runner.
    Tessarn::ResearchType ResearchType = ResearchType::Pets;
};

}  // namespace Tessarn
