/*
 * Decides which tutorial module runs and cleans up after it. A start request comes from a loaded
 * location, a polled trigger or a direct call, passes TryExecuteModule, and either begins in
 * StartModule or joins _waitingStarts. When a module reports its end, OnTutorialModuleCompleted
 * goes on to the next id or closes the chain in EndChain, which then serves the waiting requests.
 * _running, _currentModuleId and _chain describe the same run and change together; the completion
 * callback reads _running to tell a live run from a stopped one. PreInit has to come before Init,
 * which uses what it fetches.
 */
#include "game/progression/tutorial/TutorialSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/progression/tutorial/TutorialModuleLoader.h"
#include "game/progression/tutorial/triggers/TutorialTriggers.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

namespace {

bool IsNewBundlesWindowShown() {
    const auto* manager = PopupManager::Instance();
    return manager && manager->IsPopupShowed(PopupType::NewBundlesWindow);
}

PopupSystem::IngameHud* FindHud() {
    auto* manager = PopupManager::Instance();
    return manager ? dynamic_cast<PopupSystem::IngameHud*>(manager->FindMade(PopupType::IngameHud)) : nullptr;
}

}  // namespace

// Either service may be absent and leave its pointer null, so each later use tests it first.
void TutorialSystem::PreInit(EventVariable<int>&) {
    _storage = Get::Service<ProgressStorageService>();
    _gameTime = Get::Service<GameTimeService>();
}

void TutorialSystem::Init() {
    auto& app = engine::Application::Current();
    if (app.Find<engine::Resources>())
        SetModules(LoadTutorialModules(app.Get<engine::Resources>(), app.Classes()));
    Subscribe<EventProgressLoaded>(engine::Bind<&TutorialSystem::OnProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&TutorialSystem::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&TutorialSystem::OnLocationUnloaded>(this));
    SubscribeOnView<EventRegisterTutorialElement>(engine::Bind<&TutorialSystem::OnRegisterElement>(this));
    if (_gameTime) _gameTime->OnGameTimeMinute.Add<&TutorialSystem::OnGameTimeMinute>(this);
}

void TutorialSystem::OnApplicationQuit() {
    // Nothing more runs: the game ends. Destroyed later, after the scenes, an action that still
    // listened would reach for windows that are gone.
    _running = nullptr;
    _currentModuleId.clear();
    _chain.clear();
    _waitingStarts.clear();
    _modules.clear();
}

void TutorialSystem::SetModules(std::vector<std::unique_ptr<TutorialModuleData>> modules) {
    // Stopped while the old module still exists: HardStop calls into it, and clearing _modules
    // first would leave _running dangling.
    if (_running) HardStop();
    for (auto& trigger : _triggers) trigger->Deinit();
    _triggers.clear();
    _modules.clear();
    // Replaced only once _modules is empty, since the old modules were built from the old records.
    _records = std::move(modules);
    for (const auto& record : _records) {
        // Records A, B, A give two modules: the second A gets neither a module nor a trigger.
        if (_modules.contains(record->Id)) {
            engine::Log::Error("[Tutorial] The module id {} repeats; the first module of it is kept", record->Id);
            continue;
        }
        auto module = std::make_unique<TutorialModule>(*record, &IsNewBundlesWindowShown);
        const std::string id = record->Id;
        module->OnStep = [this, id](std::int32_t index) { Publish(EventTutorialStepExecuted{{}, id, index}); };
        module->OnStepCompleted = [this, id](std::int32_t index) { PublishOnView(EventCompleteTutorialStep{{}, id, index}); };
        _modules.emplace(id, std::move(module));
        // Before progress is loaded IsCompleted answers false, so triggers of finished modules can
        // be made too; TryStartModule checks completion again when one fires.
        if (!record->TriggerData || IsCompleted(id)) continue;
        if (auto trigger = TutorialTriggerFactory::CreateTutorialTrigger(id, record->TriggerData.get())) {
            trigger->Init();
            _triggers.push_back(std::move(trigger));
        }
    }
}

const TutorialModule* TutorialSystem::FindModule(const std::string& moduleId) const {
    auto found = _modules.find(moduleId);
    return found == _modules.end() ? nullptr : found->second.get();
}

std::vector<std::string> TutorialSystem::ModuleIds() const {
    std::vector<std::string> ids;
    ids.reserve(_modules.size());
    for (const auto& [id, module] : _modules) ids.push_back(id);
    return ids;
}

bool TutorialSystem::IsCompleted(const std::string& moduleId) const {
    const auto* progress = _storage ? _storage->ProgressData().TryGet() : nullptr;
    if (!progress) return false;
    const auto& completed = progress->CompletedTutorModules;
    return std::find(completed.begin(), completed.end(), moduleId) != completed.end();
}

bool TutorialSystem::IsStartTutorialPassed() const {
    const SettingsLinker* settings = Get::Settings();
    return settings && IsCompleted(settings->Gameplay.StartModule);
}

// Location starts, triggers and waiting starts come through here, so a finished module is refused
// for them; a direct TryExecuteModule call goes round this check.
bool TutorialSystem::TryStartModule(const std::string& moduleId) {
    if (moduleId.empty() || IsCompleted(moduleId)) return false;
    return TryExecuteModule(moduleId);
}

bool TutorialSystem::TryExecuteModule(const std::string& moduleId) {
    // While skipping is on a request is dropped, not queued, so turning it off brings nothing
    // back.
    if (_skipTutorial || moduleId.empty()) return false;
    auto found = _modules.find(moduleId);
    if (found == _modules.end()) {
        engine::Log::Error("Tutorial module not found: {}", moduleId);
        return false;
    }
    if (_running) {
        // One module at a time: this start waits for the running chain to end.
        if (std::find(_waitingStarts.begin(), _waitingStarts.end(), moduleId) == _waitingStarts.end())
            _waitingStarts.push_back(moduleId);
        return false;
    }
    _chain.clear();
    return StartModule(*found.value());
}

// Sets the run state before Execute, because a module whose steps finish at once completes inside
// that call: its callback needs _running to match, and the next module may be running, or the
// chain over, when Execute returns. True therefore means started, not still running.
bool TutorialSystem::StartModule(TutorialModule& module) {
    // For a chain of A and B the changes are published as none to A, A to B and, from EndChain, B
    // to none.
    const std::string previous = _currentModuleId;
    _currentModuleId = module.Id();
    _running = &module;
    _chain.push_back(module.Id());
    Publish(EventTutorialModuleChanged{{}, previous, _currentModuleId});
    Get::TutorialVars().IsTutorialActive = true;
    TutorialModule* started = &module;
    module.Execute([this, started] {
        // A module that was stopped, or that another has replaced, no longer matches _running, and
        // its late completion is ignored.
        if (_running == started) OnTutorialModuleCompleted(*started);
    });
    return true;
}

// The ended module stays in _running while the completion event goes out, so a start requested by
// a listener waits instead of cutting into the chain.
void TutorialSystem::OnTutorialModuleCompleted(TutorialModule& module) {
    const std::string endedId = module.Id();
    // Every module of a chain is saved as it ends, so a restart never plays a finished one again.
    Publish(EventTutorialModuleCompleted{{}, endedId});
    const std::string& nextId = module.Data().NextModuleId;
    if (!nextId.empty() && !_skipTutorial) {
        // With _chain holding A and B, a next id of A or B ends the chain, while C starts and
        // makes it A, B, C. Completion is not checked here: a next module already saved as
        // completed plays again.
        auto next = _modules.find(nextId);
        if (next == _modules.end()) {
            engine::Log::Error("Tutorial module not found: {}", nextId);
        } else if (std::find(_chain.begin(), _chain.end(), nextId) != _chain.end()) {
            engine::Log::Error("[Tutorial] The module {} leads back to {}, which ran in this chain; the chain ends",
                               endedId, nextId);
        } else {
            StartModule(*next.value());
            return;
        }
    }
    EndChain(endedId);
}

// The order matters: StartWaitingModules starts nothing while _running is set, and left holds are
// released before it runs, so that holds taken by the next chain are not mistaken for leftovers.
void TutorialSystem::EndChain(const std::string& endingId) {
    _running = nullptr;
    _currentModuleId.clear();
    _chain.clear();
    Publish(EventTutorialModuleChanged{{}, endingId, ""});
    Get::TutorialVars().IsTutorialActive = false;
    ReleaseLeftHolds(endingId);
    StartWaitingModules();
}

// Clock and input are tested for this object as the holder, so holds of others stay. Saving and
// pet arrivals are plain switches with no holder and are turned back whoever set them.
void TutorialSystem::ReleaseLeftHolds(const std::string& endingId) {
    auto released = [&](std::string_view hold) {
        engine::Log::Error("[Tutorial] The chain that ended with {} left the {} held; released", endingId, hold);
    };
    if (_gameTime && _gameTime->IsBlockedBy(this)) {
        _gameTime->UnblockTime(this);
        released("clock");
    }
    if (_storage && !_storage->SavingEnabled()) {
        _storage->ToggleSaving(true);
        released("saving");
    }
    auto* input = Get::Service<InputService>();
    if (input && input->IsLockedBy(this)) {
        input->UnlockInput(this);
        released("input");
    }
    auto* spawning = Get::Service<PetCharactersSpawnSystem>();
    if (spawning && spawning->IsAutoSpawnBlocked()) {
        spawning->BlockAutoSpawn(false);
        released("pet arrivals");
    }
}

// Takes an id off the list before starting it, because a module that ends at once comes back here
// through EndChain. With B and C waiting, a B that keeps running leaves C listed until that chain
// ends; a B refused as completed by now lets C be tried straight away.
void TutorialSystem::StartWaitingModules() {
    while (!_running && !_waitingStarts.empty()) {
        const std::string next = _waitingStarts.front();
        _waitingStarts.erase(_waitingStarts.begin());
        TryStartModule(next);
    }
}

void TutorialSystem::OnGameTimeMinute(TimeSpan) { PollTriggers(); }

void TutorialSystem::PollTriggers() {
    for (const auto& trigger : _triggers) {
        // The trigger is asked before the running check, so triggers are questioned during a
        // module too; a yes then starts nothing and the walk goes on.
        if (!trigger->TryTriggerTutorial() || IsAnyTutorialActive()) continue;
        trigger->Deinit();
        TryStartModule(trigger->TutorialModuleId());
        return;
    }
}

void TutorialSystem::OnLocationLoaded(const EventLocationLoaded& e) {
    if (e.Info) TryStartModule(FirstUnfinishedOfChain(e.Info->StartTutorialModuleId));
}

// For A, B, C with only A saved, the walk steps from A to B and returns B. A completed id whose
// module is not loaded is returned as it is.
std::string TutorialSystem::FirstUnfinishedOfChain(const std::string& firstId) const {
    // Every module of a chain is saved as it ends, so a game closed in the middle of a chain goes on
    // with the module it was in rather than leaving the rest of the chain unplayed.
    std::string id = firstId;
    // Stops a chain that loops: with A and B both saved and B leading back to A, meeting A again
    // ends the walk.
    std::vector<std::string> seen;
    while (IsCompleted(id) && std::find(seen.begin(), seen.end(), id) == seen.end()) {
        const TutorialModule* module = FindModule(id);
        if (!module || module->Data().NextModuleId.empty()) break;
        seen.push_back(id);
        id = module->Data().NextModuleId;
    }
    return id;
}

void TutorialSystem::OnLocationUnloaded(const EventLocationUnloaded&) { Get::TutorialVars().Clear(); }

void TutorialSystem::OnProgressLoaded(const EventProgressLoaded&) {
    if (_running) HardStop();
}

// Ends a run without completion or change events and without following the next id; the waiting
// starts are dropped as well. Callers check _running first, as it is dereferenced here. Unlike
// ReleaseLeftHolds it gives holds back without logging, since an action cut off midway is expected
// to leave some.
void TutorialSystem::HardStop() {
    TutorialModule* stopped = _running;
    _running = nullptr;
    _currentModuleId.clear();
    _chain.clear();
    _waitingStarts.clear();
    // An action that calls back from its finish finds the run gone: no step follows, no event.
    stopped->Stop();
    Get::TutorialVars().IsTutorialActive = false;
    Get::TutorialVars().Clear();
    if (auto* manager = PopupManager::Instance()) {
        for (PopupType window : {PopupType::TutorialWindow, PopupType::TutorialAskClickWindow})
            if (manager->IsPopupShowed(window)) manager->HidePopupByType(window);
    }
    // Only releases and hides: nothing here presses a control or moves the camera back.
    if (auto* hud = FindHud()) {
        hud->UnblockSecondaryPanels(this);
        hud->EnableTutorialBlocker(false);
    }
    if (_gameTime) _gameTime->UnblockTime(this);
    if (auto* camera = GameCamera::Instance()) camera->SwitchToDefaultState(false);
    if (auto* input = Get::Service<InputService>()) input->UnlockInput(this);
    if (_storage) _storage->ToggleSaving(true);
    if (auto* signs = Get::Service<ServiceBuildingSignsService>()) signs->UnblockSignsDisplay(this);
    // The switches a stopped chain can leave off go back to how a run starts.
    if (auto* spending = Get::Service<PassiveSpendingSystem>()) spending->IsPassiveSpendingDisabled = false;
    if (auto* spawning = Get::Service<PetCharactersSpawnSystem>()) spawning->BlockAutoSpawn(false);
}

// Registrations are kept in arrival order, which decides the first match in GetTutorialElement.
// Unregistering removes one entry, so an element registered twice stays listed once.
void TutorialSystem::OnRegisterElement(const EventRegisterTutorialElement& e) {
    if (e.IsRegistering) {
        _elements[e.TutorialElementType].push_back(e.TutorialElement);
        return;
    }
    auto list = _elements.find(e.TutorialElementType);
    if (list == _elements.end()) return;
    auto& elements = list.value();
    // Compared by raw pointer: the element may already be destroyed, and TryGet would then give
    // null for it and for other dead entries alike.
    auto found = std::find_if(elements.begin(), elements.end(), [&](const engine::Ref<TutorialElement>& element) {
        return element.Unchecked() == e.TutorialElement.Unchecked();
    });
    if (found != elements.end()) elements.erase(found);
}

TutorialElement* TutorialSystem::GetTutorialElement(TutorialElementType elementType, const std::string& collectionArg) const {
    auto list = _elements.find(elementType);
    if (list == _elements.end()) return nullptr;
    for (const auto& element : list->second) {
        TutorialElement* live = element.TryGet();
        // An element destroyed without disabling first is passed over.
        if (!live) continue;
        if (collectionArg.empty() || live->CollectionArg == collectionArg) return live;
    }
    return nullptr;
}

TutorialElement* TutorialSystem::ForceFindTutorialElement(TutorialElementType elementType,
                                                          const std::string& collectionArg,
                                                          PopupSystem::PopupType window) {
    engine::Log::Error("[Tutorial] Forcing tutorial element search {} {}", engine::EnumName(elementType), collectionArg);
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return nullptr;
    auto* popup = dynamic_cast<engine::Component*>(&manager->GetPopupByType(window));
    if (!popup) return nullptr;

    // Blank is wider here than in GetTutorialElement: a single space means any argument, while
    // there it has to equal the element's argument. An empty string passes too, since all_of over
    // nothing is true. The unsigned char parameter matters because isspace is undefined for most
    // negative values.
    const bool anyArgument = std::all_of(collectionArg.begin(), collectionArg.end(),
                                         [](unsigned char ch) { return std::isspace(ch); });
    std::vector<TutorialElement*> elements;
    popup->Owner().GetComponentsInChildren(elements, /*includeInactive=*/true);
    for (TutorialElement* element : elements) {
        if (element->ElementType() != elementType) continue;
        if (!anyArgument && element->CollectionArg != collectionArg) continue;
        element->Owner().SetActive(true);
        return element;
    }
    return nullptr;
}

}  // namespace Tessarn
