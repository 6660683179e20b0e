/*
 * Reads every JSON template in four asset folders into sets of names that tutorial actions may
 * point at, then checks the tutorial modules against those sets. CheckTutorialActions loads the
 * modules, finds where each chain starts and walks it through ModuleChecker. One Holds map and one
 * HUD value are carried from module to module, so a hold taken early may be given back later, and
 * the verdict on them falls only after the last module. The target sets must be complete before
 * the first action is checked. Faults go to the log and nothing is returned.
 */
#include "tools/content/TutorialActionRules.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/presentation/hud/TutorHudContentType.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progression/tutorial/TutorialElementType.h"

namespace content {

namespace fs = std::filesystem;
using nlohmann::json;
using Tessarn::PopupSystem::PopupType;

namespace {

/// What the location scenes and interface templates offer to point at.
struct Targets {
    // Names from all files land in these shared sets, so an action passes when any file offers the
    // name; which location the tutorial plays in is not compared.
    std::set<std::string> Buildings;
    std::set<std::string> Positions;
    std::set<std::string> CameraTargets;
    /// Element types, and the (type, argument) pairs fixed in templates.
    std::set<std::string> ElementTypes;
    // Holds an empty argument for an element that gives none, so the presence of a pair alone does
    // not mean that its argument is fixed.
    std::set<std::pair<std::string, std::string>> Elements;
    /// Element types that some list entry names at run time (it waits for its owner to register it).
    std::set<std::string> NamedAtRunTime;
};

// Parses without exceptions. A file that cannot be opened reads as empty input, which is discarded
// like malformed text, so both give nullopt.
std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream in(path);
    json tree = json::parse(in, nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

// Expects a dictionary stored as an object with its keys in an `m_keys` array. Any other shape
// adds nothing, and keys that are not strings are passed over.
void KeysOf(const json& node, const char* dictionary, std::set<std::string>& out) {
    auto it = node.find(dictionary);
    if (it == node.end() || !it->is_object()) return;
    auto keys = it->find("m_keys");
    if (keys == it->end() || !keys->is_array()) return;
    for (const auto& key : *keys)
        if (key.is_string()) out.insert(key.get<std::string>());
}

// Walks the whole tree depth first and looks for component names in every object, so it does not
// matter how deep a template nests them. The sets only grow, which lets one Targets gather many
// files.
void CollectTargets(const json& node, const std::string& file, Targets& targets) {
    if (node.is_object()) {
        if (auto view = node.find("BuildingView"); view != node.end() && view->is_object())
            if (auto id = view->find("BuildingId"); id != view->end() && id->is_string())
                targets.Buildings.insert(id->get<std::string>());
        if (auto positions = node.find("LocationSpecialPositionsContainer"); positions != node.end())
            KeysOf(*positions, "_specialPositions", targets.Positions);
        if (auto cameras = node.find("LocationCameraTargetsContainer"); cameras != node.end())
            KeysOf(*cameras, "_cameraTargets", targets.CameraTargets);
        if (auto element = node.find("TutorialElement"); element != node.end() && element->is_object()) {
            // An omitted type falls back to the same name that CheckAction uses for an omitted
            // TutorialElementType, so the two still match. Change both defaults together.
            const std::string type = element->value("_elementType", std::string("AskClickContinue"));
            targets.ElementTypes.insert(type);
            targets.Elements.insert({type, element->value("CollectionArg", std::string())});
            // An element that does not register itself and has no argument gets its argument from
            // its owner later. Marking its type here stops CheckAction from judging arguments of
            // that type against templates.
            if (!element->value("_registerSelfOnEnable", true) && element->value("CollectionArg", std::string()).empty())
                targets.NamedAtRunTime.insert(type);
            if (auto calls = element->find("_onActivation"); calls != element->end() && calls->is_array() && calls->size() > 1)
                engine::Log::Error("{}: the tutorial element {} binds {} activations, not one", file, type, calls->size());
        }
    }
    // Iterating a JSON string or number yields that value itself once, so without this guard the
    // recursion would never end on a leaf.
    if (node.is_structured())
        for (const auto& child : node) CollectTargets(child, file, targets);
}

Targets CollectAllTargets(const fs::path& root) {
    Targets targets;
    // A folder that is absent is skipped. A file that does not parse adds no names, so actions
    // relying on it are then reported as pointing at nothing.
    for (const char* folder : {"Locations", "Popups", "UI", "Prefabs"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            if (auto tree = ReadJson(entry.path()))
                CollectTargets(*tree, fs::relative(entry.path(), root).generic_string(), targets);
        }
    }
    return targets;
}

/// The holds an action takes (true) or gives back (false), by name.
using Holds = std::map<std::string, bool>;

// A missing key and a value that is no boolean both give the fallback, whereas json's own value()
// throws when the stored type differs.
bool Flag(const json& action, const char* key, bool fallback = false) {
    auto it = action.find(key);
    return it != action.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Each assignment overwrites the last, so holds are not counted: two actions that block saving are
// undone by one that allows it. Names never touched stay out of the map, and `hud` stays empty
// until an action modifies the HUD parts.
void TrackHolds(const json& action, const std::string& kind, Holds& holds, std::optional<std::int64_t>& hud) {
    // InputActive and TimeRuns say that something is on, so the hold is their negation, while the
    // other flags name the block itself. An absent InputActive reads as false and therefore takes
    // the hold.
    if (kind == "TutorialActionData_ToggleInput") holds["input"] = !Flag(action, "InputActive");
    // Without ToggleTimeRunning the action leaves the clock's state alone, so an earlier hold on
    // it stands.
    if (kind == "TutorialActionData_ModifyTime" && Flag(action, "ToggleTimeRunning"))
        holds["the clock"] = !Flag(action, "TimeRuns");
    if (kind == "TutorialActionData_ModifyBuildingSigns") holds["the building signs"] = Flag(action, "ServiceBuildingSingsBlocked");
    if (kind == "TutorialActionData_ToggleSaving") holds["saving"] = Flag(action, "SavingDisabled");
    if (kind == "TutorialActionData_TogglePassiveSpending") holds["passive spending"] = Flag(action, "IsPassiveSpendingDisabled");
    if (kind == "TutorialActionData_BlockPetAutoSpawn") holds["pet spawning"] = Flag(action, "SpawnBlocked");
    if (kind == "TutorialActionData_ModifyHud") {
        if (Flag(action, "ModifySecondaryPanels")) holds["the HUD panels"] = Flag(action, "SecondaryPanelsBlocked");
        if (Flag(action, "ModifyPart")) hud = action.value("ActiveHudContent", std::int64_t{0});
    }
}

// These kinds are the ones CheckModule counts as waiting for the player, and the ones CheckAction
// keeps out of windows that sell for real money. A kind added here falls under both rules.
bool IsAskingKind(const std::string& kind) {
    return kind == "TutorialActionData_AskClickInWindow" || kind == "TutorialActionData_AskShowInWindow" ||
           kind == "TutorialActionData_AskSelectBuilding" || kind == "TutorialActionData_AskClickAnimalService" ||
           kind == "TutorialActionData_ShowDialogue";
}

// Types not listed count as not selling, so a new window that takes real money has to be added by
// hand.
bool SellsForRealMoney(PopupType type) {
    switch (type) {
        case PopupType::ShopWindow:
        case PopupType::VipCampaignWindow:
        case PopupType::IapConnectionPopup:
        case PopupType::IapItemPurchasedPopup:
        case PopupType::NewBundlesWindow:
        case PopupType::OneTimeBundleConfirmWindow:
        case PopupType::PiggyBankWindow:
        case PopupType::AdoptionPassWindow:
            return true;
        default:
            return false;
    }
}

class ModuleChecker {
public:
    // Keeps references only, so both arguments must outlive the checker; a temporary passed here
    // would be left dangling.
    ModuleChecker(const Targets& targets, const std::function<bool(const std::string&, const std::string&)>& hasText)
        : _targets(targets), _hasText(hasText) {}

    /// Checks one action; `at` names the file and the place.
    void CheckAction(const json& action, const std::string& kind, const std::string& at) const {
        auto fault = [&at](const std::string& message) { engine::Log::Error("{}: {}", at, message); };
        const std::string name = action.value("name", std::string());
        // Tested for whatever kind of action carries the key. The branches exclude each other: an
        // unreadable value, then None, then a real window that sells, which is a fault only for
        // the asking kinds.
        if (auto window = action.find("PopupType"); window != action.end()) {
            const auto type = window->is_string() ? engine::ParseEnum<PopupType>(window->get<std::string>()) : std::nullopt;
            if (!type)
                fault("PopupType " + window->dump() + " names no window");
            else if (*type == PopupType::None)
                fault("PopupType is None");
            else if (SellsForRealMoney(*type) && IsAskingKind(kind))
                fault("points into " + engine::EnumName(*type) + ", which sells for real money");
        }
        if (kind == "TutorialActionData_AskSelectBuilding") {
            // A missing BuildingId reads as an empty name and is looked up like any other, whereas
            // the sign position below is optional and checked only when given.
            const std::string building = action.value("BuildingId", std::string());
            if (!_targets.Buildings.contains(building)) fault("the building \"" + building + "\" is in no location");
            const std::string sign = action.value("CustomSignPosId", std::string());
            if (!sign.empty() && !_targets.Positions.contains(sign))
                fault("the special position \"" + sign + "\" is in no location");
        }
        if (auto position = action.find("GoToPositionId"); position != action.end() && position->is_string() &&
                                                             !_targets.Positions.contains(position->get<std::string>()))
            fault("the special position \"" + position->get<std::string>() + "\" is in no location");
        // TargetId matters only when the action switches to the target state; otherwise it may be
        // absent or stale.
        if (kind == "TutorialActionData_ModifyCamera" && Flag(action, "SwitchToTargetState")) {
            const std::string target = action.value("TargetId", std::string());
            if (!_targets.CameraTargets.contains(target)) fault("the camera target \"" + target + "\" is in no location");
        }
        const bool pointsAtElement = kind == "TutorialActionData_AskClickInWindow" ||
                                     kind == "TutorialActionData_AskShowInWindow" ||
                                     kind == "TutorialActionData_ScrollToElement" ||
                                     (kind == "TutorialActionData_ShowDialogue" && Flag(action, "HasPointer"));
        if (pointsAtElement) {
            const std::string type = action.value("TutorialElementType", std::string("AskClickContinue"));
            // Suppose templates fix only the argument "1" for a type. An action with "2" is a
            // fault, and one with no argument passes. If another element of that type is named at
            // run time, "2" passes as well.
            const std::string argument = action.value("CollectionArgument", std::string());
            // Lists name their entries at run time, so an argument counts only when a template fixes one.
            const bool fixed = !_targets.NamedAtRunTime.contains(type) &&
                               std::any_of(_targets.Elements.begin(), _targets.Elements.end(),
                                           [&](const auto& e) { return e.first == type && !e.second.empty(); });
            if (!_targets.ElementTypes.contains(type))
                fault("no interface element is of the type " + type);
            else if (fixed && !argument.empty() && !_targets.Elements.contains({type, argument}))
                fault("no interface element " + type + " has the argument \"" + argument + "\"");
        }
        // An absent key passes. Zero, negative numbers and values that are not numbers are
        // reported.
        for (const char* scale : {"TimeScale", "WaitTime"}) {
            auto value = action.find(scale);
            if (value != action.end() && (!value->is_number() || !(value->get<double>() > 0)))
                fault(std::string(scale) + " " + value->dump() + " is not above 0");
        }
        // The action's name doubles as its text key, so an unnamed dialogue has nothing to look
        // up.
        if (kind == "TutorialActionData_ShowDialogue") {
            if (name.empty())
                fault("a dialogue without a name has no text");
            else if (!_hasText("Tutorials", name))
                fault("the text key \"" + name + "\" is missing from the sheet Tutorials");
        }
        if (kind == "TutorialActionData_ModifyHud" && Flag(action, "ModifyPart")) {
            // A missing value becomes -1 and so fails the range test, which admits 0 to 127 with
            // both ends included.
            const auto content = action.value("ActiveHudContent", std::int64_t{-1});
            if (content < 0 || content > kAllHudContent) fault("ActiveHudContent " + std::to_string(content) + " is no set of HUD parts");
        }
    }

    /// Checks the steps of one module, following its holds on.
    void CheckModule(const json& module, const std::string& file, Holds& holds, std::optional<std::int64_t>& hud) const {
        auto steps = module.find("Steps");
        if (steps == module.end() || !steps->is_array()) return;
        for (std::size_t s = 0; s < steps->size(); ++s) {
            const json& step = (*steps)[s];
            auto actions = step.find("Actions");
            if (actions == step.end() || !actions->is_array()) continue;
            // These three start afresh for each step, while `holds` and `hud` run on through the
            // whole chain.
            int waits = 0;
            bool speaks = false;
            bool closes = false;
            for (std::size_t a = 0; a < actions->size(); ++a) {
                const json& action = (*actions)[a];
                if (!action.is_object()) continue;
                const std::string kind = action.value("Class", std::string());
                // Indices count from 0, so the third step's first action reads /Steps/2/Actions/0.
                const std::string at = file + ": /Steps/" + std::to_string(s) + "/Actions/" + std::to_string(a);
                CheckAction(action, kind, at);
                // Must run in the order of the actions, because the last write to a hold decides
                // its state.
                TrackHolds(action, kind, holds, hud);
                waits += IsAskingKind(kind);
                speaks |= kind == "TutorialActionData_ShowDialogue";
                closes |= kind == "TutorialActionData_CloseEscapableWindows";
            }
            const std::string at = file + ": /Steps/" + std::to_string(s);
            if (waits > 1) engine::Log::Error("{}: the step waits for the player {} times, not once", at, waits);
            if (speaks && closes) engine::Log::Error("{}: the step both shows a dialogue and closes the windows", at);
        }
    }

    // The value that stands for every HUD part: the upper bound in CheckAction and the value a
    // chain must end on. It is public because CheckTutorialActions compares against it.
    static constexpr std::int64_t kAllHudContent = 127;

private:
    const Targets& _targets;
    const std::function<bool(const std::string&, const std::string&)>& _hasText;
};

}  // namespace

void CheckTutorialActions(const std::string& assetsRoot,
                          const std::function<bool(const std::string& sheet, const std::string& key)>& hasText) {
    const fs::path root(assetsRoot);
    const fs::path folder = root / "Tutorials" / "Modules";
    if (!fs::is_directory(folder)) return;
    const Targets targets = CollectAllTargets(root);
    // Keyed by file name without extension, and NextModuleId is matched against that name, not
    // against an id stored inside the file.
    std::map<std::string, json> modules;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        if (auto tree = ReadJson(entry.path()); tree && tree->is_object()) modules.emplace(entry.path().stem().string(), *tree);
    }
    // A chain starts at a module no other module names as its next.
    std::set<std::string> named;
    for (const auto& [id, module] : modules)
        if (auto next = module.find("NextModuleId"); next != module.end() && next->is_string()) named.insert(next->get<std::string>());
    const ModuleChecker checker(targets, hasText);
    // A module that two chains lead into is walked once for each, since the holds on arrival may
    // differ; its own faults are then logged twice. A loop that nothing outside leads into has no
    // start and is not walked here.
    for (const auto& [first, unused] : modules) {
        if (named.contains(first)) continue;
        Holds holds;
        std::optional<std::int64_t> hud;
        std::set<std::string> seen;
        std::string id = first;
        std::string last = first;
        // Ends on an empty or unknown next id, and on a module already visited, which keeps a
        // looping chain from running forever.
        while (modules.contains(id) && seen.insert(id).second) {
            const json& module = modules.at(id);
            checker.CheckModule(module, "Tutorials/Modules/" + id + ".json", holds, hud);
            last = id;
            auto next = module.find("NextModuleId");
            id = next != module.end() && next->is_string() ? next->get<std::string>() : std::string();
        }
        // `last` moves only to modules that exist, so the fault names the file where the chain
        // really stopped. If A turns input off and leads to B, which never turns it on, the fault
        // names B's file and says the chain from A ends holding input.
        const std::string at = "Tutorials/Modules/" + last + ".json";
        for (const auto& [hold, held] : holds)
            if (held) engine::Log::Error("{}: the chain from {} ends holding {}", at, first, hold);
        // An empty `hud` means no module of the chain touched the parts, which is no fault.
        if (hud && *hud != ModuleChecker::kAllHudContent)
            engine::Log::Error("{}: the chain from {} ends with HUD parts {} of {} shown", at, first, *hud,
                               ModuleChecker::kAllHudContent);
    }
}

}  // namespace content
