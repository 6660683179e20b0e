#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "tsl/ordered_map.h"

namespace Tessarn {

class TutorialElement;
struct EventRegisterTutorialElement;

/// The tutorial: which module runs, and the registry of the interface parts its steps point at.
/// Modules and their steps come with the tutorial runner; until then no module runs.
class TutorialSystem : public Service {
public:
    void Init() override;

    /// A module is running.
    bool IsAnyTutorialActive() const { return false; }  // UNBUILT: no module runs yet
    /// The saved list of completed modules holds the gameplay settings' start module.
    bool IsStartTutorialPassed() const;
    /// Developer switch: while on, modules that start are completed at once.
    void ToggleTutorialSkipping(bool skip) { _skipTutorial = skip; }
    bool IsTutorialSkipping() const { return _skipTutorial; }

    /// The first registered element of the type; with a collection argument, the first whose
    /// argument equals it exactly. None when nothing matches.
    TutorialElement* GetTutorialElement(TutorialElementType elementType, const std::string& collectionArg = "") const;

    /// For a step whose element is not registered: searches the window's template, inactive parts
    /// included, for the first element of the type (and argument, when not blank) and activates it,
    /// which registers it when it registers itself. Logged, as it means the element is out of place.
    TutorialElement* ForceFindTutorialElement(TutorialElementType elementType, const std::string& collectionArg,
                                              PopupSystem::PopupType window);

private:
    void OnRegisterElement(const EventRegisterTutorialElement& e);

    tsl::ordered_map<TutorialElementType, std::vector<engine::Ref<TutorialElement>>> _elements;
    bool _skipTutorial = false;
};

}  // namespace Tessarn
