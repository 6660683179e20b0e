#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/progression/tutorial/TutorialModule.h"
#include "tsl/ordered_map.h"

namespace Tessarn {

class GameTimeService;
class ITutorialTrigger;
class ProgressStorageService;
class TutorialElement;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventProgressLoaded;
struct EventRegisterTutorialElement;

/// The tutorial: loads every module once, runs one module at a time (its steps one after another,
/// the actions of a step together), follows a module's next id, starts modules from the location
/// that loads and from triggers polled once a game minute, and keeps the registry of interface
/// parts its steps point at.
class TutorialSystem : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;
    /// Takes the run's actions down while the windows and world objects they listen to still exist.
    void OnApplicationQuit() override;

    /// A module is running.
    bool IsAnyTutorialActive() const { return !_currentModuleId.empty(); }
    /// The running module's id, empty when none runs.
    const std::string& CurrentModuleId() const { return _currentModuleId; }
    /// The saved list of completed modules holds the gameplay settings' start module.
    bool IsStartTutorialPassed() const;
    /// Developer switch: while on, no module starts and a running chain ends at its module.
    void ToggleTutorialSkipping(bool skip) { _skipTutorial = skip; }
    bool IsTutorialSkipped() const { return _skipTutorial; }
    bool IsTutorialSkipping() const { return _skipTutorial; }

    /// Starts a module unless it is saved as completed; false when it does not start now.
    bool TryStartModule(const std::string& moduleId);
    /// Starts a module, completed or not. While another module runs the start waits for the
    /// running chain to end (false now); a skipped tutorial, an empty or unknown id refuse.
    bool TryExecuteModule(const std::string& moduleId);

    /// Replaces the modules (and makes the triggers of those not saved as completed), in the
    /// given order, which is also the order the triggers are asked in.
    void SetModules(std::vector<std::unique_ptr<TutorialModuleData>> modules);
    const TutorialModule* FindModule(const std::string& moduleId) const;
    /// Every loaded module's id, in the order the modules are taken.
    std::vector<std::string> ModuleIds() const;
    /// The first module of the chain from an id that is not saved as completed; the last of the
    /// chain when all are.
    std::string FirstUnfinishedOfChain(const std::string& firstId) const;
    std::size_t TriggersCount() const { return _triggers.size(); }
    /// The game minute's question to the triggers: the first that fires while no module runs
    /// starts its module, and the walk stops there.
    void PollTriggers();

    /// The first registered element of the type; with a collection argument, the first whose
    /// argument equals it exactly. None when nothing matches.
    TutorialElement* GetTutorialElement(TutorialElementType elementType, const std::string& collectionArg = "") const;

    /// For a step whose element is not registered: searches the window's template, inactive parts
    /// included, for the first element of the type (and argument, when not blank) and activates it,
    /// which registers it when it registers itself. Logged, as it means the element is out of place.
    TutorialElement* ForceFindTutorialElement(TutorialElementType elementType, const std::string& collectionArg,
                                              PopupSystem::PopupType window);

private:
    bool StartModule(TutorialModule& module);
    void OnTutorialModuleCompleted(TutorialModule& module);
    void EndChain(const std::string& endingId);
    /// Holds the chain's actions took and did not give back: released, each with an error line.
    void ReleaseLeftHolds(const std::string& endingId);
    void HardStop();
    void StartWaitingModules();
    void OnGameTimeMinute(TimeSpan gameTime);
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void OnRegisterElement(const EventRegisterTutorialElement& e);
    bool IsCompleted(const std::string& moduleId) const;

    ProgressStorageService* _storage = nullptr;
    GameTimeService* _gameTime = nullptr;
    std::vector<std::unique_ptr<TutorialModuleData>> _records;
    tsl::ordered_map<std::string, std::unique_ptr<TutorialModule>> _modules;
    std::vector<std::unique_ptr<ITutorialTrigger>> _triggers;
    std::string _currentModuleId;
    TutorialModule* _running = nullptr;
    /// The modules of the running chain, to refuse a next id that leads back into it.
    std::vector<std::string> _chain;
    /// Starts asked for while a chain ran, in the order asked.
    std::vector<std::string> _waitingStarts;
    tsl::ordered_map<TutorialElementType, std::vector<engine::Ref<TutorialElement>>> _elements;
    bool _skipTutorial = false;
};

}  // namespace Tessarn
