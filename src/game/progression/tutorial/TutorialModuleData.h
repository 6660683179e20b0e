#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/progression/tutorial/TutorialAction.h"
#include "game/progression/tutorial/triggers/TutorialTrigger.h"

namespace Tessarn {

/// One step of a module: its actions run together, and the step ends with the last of them.
struct TutorialModuleStepData {
    std::vector<std::unique_ptr<TutorialActionData>> Actions;
};

/// A module as its file describes it; the id is the file's name. Records are kept in place for the
/// whole run, as the actions and triggers made from them refer to them.
struct TutorialModuleData {
    std::string Id;
    std::unique_ptr<TutorialTriggerData> TriggerData;
    std::vector<TutorialModuleStepData> Steps;
    /// Empty ends the chain.
    std::string NextModuleId;
};

}  // namespace Tessarn
