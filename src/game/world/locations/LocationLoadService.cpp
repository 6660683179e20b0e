/*
 * Turns a location id and its saved record into a standing scene, and takes that scene down again.
 * LoadActiveLocation settles which id to use and finds or makes its record; LoadLocation then
 * unloads what stands, checks the list entry, template and economy, builds the scene, fills the
 * current-location fields and publishes EventLocationLoaded. The id alone marks a location as
 * loaded, since UnloadLocation clears it and leaves the other fields filled. Init must run before
 * a load, because without the cache it looks up LoadLocation denies every id.
 */
#include "game/world/locations/LocationLoadService.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/files/EconomySettings.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/utils/NumberParse.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progress/ProgressValidationService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"
#include "game/world/locations/LocationsCacheSystem.h"

namespace Tessarn {

namespace {
constexpr std::string_view kTemplateFolder = "Locations/";
constexpr std::string_view kListPath = "assets/Locations/GlobalLocationData";
constexpr std::string_view kStartCoinsKey = "SoftCurrencyStartValue";
}  // namespace

void LocationLoadService::Init() {
    Service::Init();
    _cache = Get::Service<LocationsCacheSystem>();
    _buildings = Get::Service<BuildingsSystem>();
    _validation = Get::Service<ProgressValidationService>();
    _gameTime = Get::Service<GameTimeService>();
}

bool LocationLoadService::IsLocationBuilt() const {
    // The economy pointer outlives an unload, so it cannot stand in for the check that a location
    // is loaded.
    if (!IsLocationLoaded() || !_currentLocationEconomy) return false;
    // Only the totals are compared: 4 buildings against 5 economies is not built, 5 against 5 is.
    // Without a buildings service the count is 0, which matches only an economy that lists no
    // buildings.
    const std::size_t built = _buildings ? _buildings->GetBuildingsCount() : 0;
    return built == _currentLocationEconomy->BuildingEconomies.size();
}

// Writes `path` before any check, so its value is of use to the caller only after true. A template
// named "Harbour" gives "Locations/Harbour"; an empty or blank name is refused along with unsafe
// ones.
bool LocationLoadService::FindTemplate(const LocationInfo& info, std::string& path) {
    path = std::string(kTemplateFolder) + info.ViewTemplateName;
    // The name itself must be a relative path too: "Locations/" + "/etc/x" only looks like one.
    if (!info.HasViewTemplate() || !engine::Resources::IsSafePath(info.ViewTemplateName) ||
        !engine::Resources::IsSafePath(path)) {
        engine::Log::Error("[Locations] {}.json: location {} names the scene template \"{}\", which is not a path under assets/{}; "
                           "location load denied.",
                           kListPath, info.Id, info.ViewTemplateName, kTemplateFolder);
        return false;
    }
    if (!engine::InstallResources(engine::Application::Current()).Exists<engine::Template>(path)) {
        engine::Log::Error("[Locations] assets/{}.json: Location view prefab {} not found. Location id: {}.", path,
                           info.ViewTemplateName, info.Id);
        return false;
    }
    return true;
}

// The two values are guarded separately, so a failing listener of the id does not keep the type
// from being set. The id goes first: its listeners still read the previous type.
void LocationLoadService::SetViewLocation(const std::optional<std::string>& id, LocationType type) {
    ViewCommonVars& vars = Get::ViewVars();
    engine::Guarded("Locations", "a listener of the current location failed",
                    [&] { vars.CurrentLocationId.SetValue(id); });
    engine::Guarded("Locations", "a listener of the location type failed",
                    [&] { vars.CurrentLocationType.SetValue(type); });
}

void LocationLoadService::LoadLocation(const std::string& id, const engine::Shared<LocationModel>& model) {
    // The old location goes before the checks below, so a denied load does not bring it back.
    UnloadLocation();
    engine::Shared<LocationInfo> info = _cache ? _cache->GetData(id) : engine::Shared<LocationInfo>();
    if (!info) {
        engine::Log::Error("[Locations] No location info about such id ({}). Location load denied.", id);
        return;
    }
    if (!model) {
        engine::Log::Error("[Locations] Location {}: no saved record; location load denied.", id);
        return;
    }
    // The template and the economy are both found before anything of the location is taken.
    std::string templatePath;
    if (!FindTemplate(*info, templatePath)) return;
    auto economy = LocationInfoUtil::GetLocationEconomy<LocationEconomy>(*info);
    if (!economy) {
        // The economy files' reader has named the missing file.
        engine::Log::Warning("[Locations] Location {}: no economy file \"{}\"; location load denied.", id, info->Economy);
        return;
    }

    // The last step that can refuse the load. The current-location fields are untouched until the
    // view exists, so a failure here leaves nothing in them to undo.
    LocationView* view = MakeView(templatePath, id);
    if (!view) return;
    engine::GameObject* root = &view->Owner();

    // Listeners run by SetViewLocation already find the new id, while the info, economy, view and
    // record still belong to the previous load. All of them match only from EventLocationLoaded
    // on.
    _currentLocationId = id;
    SetViewLocation(id, info->LocationType);
    _currentLocationInfo = info;
    _currentLocationEconomy = economy;
    _serviceBuildingTypes = economy->GetServiceBuildingTypes();
    root->GetTransform().SetPosition(glm::vec3(0.0f));
    // The glm constructor takes w first, so this is the identity rotation; whatever pose the
    // template's root was authored with is replaced.
    root->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _currentLocationRoot = engine::Ref<engine::GameObject>(root);
    _currentLocationView = engine::Ref<LocationView>(view);
    _currentLocationModel = model;

    // Runs before the event so that its listeners receive a validated record that already holds
    // the start coins.
    const bool firstVisit = PrepareSavedRecord(*model, *economy);
    Publish(EventLocationLoaded{.Id = id, .Economy = economy, .View = _currentLocationView, .Model = model, .Info = info});

    // The clock is set after the listeners of EventLocationLoaded have run, and later visits leave
    // it alone.
    if (firstVisit && _gameTime) _gameTime->SetTime(info->LocationStartTime);
    // The type's listeners may have run in SetViewLocation, before the economy, view and record
    // were filled in. This event lets them run again with everything in place.
    engine::Guarded("Locations", "a listener of the location type failed",
                    [] { Get::ViewVars().CurrentLocationType.ForceEvent(); });
}

LocationView* LocationLoadService::MakeView(const std::string& templatePath, const std::string& id) {
    auto& app = engine::Application::Current();
    engine::Scene* scene = app.Scenes().Active();
    if (!scene) scene = &app.Scenes().Persistent();
    engine::GameObject* root = engine::InstallTemplates(app).Instantiate(templatePath, *scene);
    LocationView* view = root ? root->GetComponent<LocationView>() : nullptr;
    if (view) return view;
    engine::Log::Error("[Locations] assets/{}.json: the scene template of location {} has no location view at its root; "
                       "location load denied.",
                       templatePath, id);
    // The instance is already in the scene at this point, so a root without a view has to be
    // destroyed or it would stay there unowned.
    if (root) root->Destroy();
    return nullptr;
}

bool LocationLoadService::PrepareSavedRecord(LocationModel& model, const LocationEconomy& economy) {
    // The validators get the record by reference and may change it, so they run before its visit
    // time and balance are read.
    if (_validation) {
        _validation->Validate_012(model);
        _validation->ValidateLocationModel_02(model);
    }
    // Zero marks a record never visited. This method does not write the time itself, so the same
    // record counts as a first visit until other code does.
    if (model.LastUnixTime != 0) return false;
    // A first visit: the location holds at least its start coins and becomes the current one.
    std::optional<std::string> text = economy.GetLocationConstantValue(kStartCoinsKey);
    std::optional<std::int32_t> startCoins = text ? Utils::NumberParse::Int32(*text) : std::nullopt;
    // A missing or unreadable constant counts as 0. The balance is only ever raised: with a start
    // value of 500, a record holding 200 goes to 500 and one holding 800 stays.
    const float start = static_cast<float>(startCoins.value_or(0));
    if (model.SoftCurrency < start) model.SoftCurrency = start;
    model.LocationState = LocationState::Current;
    return true;
}

// Does nothing when no location is loaded, which lets LoadLocation call it unconditionally. The
// event goes out first, while the id and the scene are still there for its listeners.
void LocationLoadService::UnloadLocation() {
    if (!_currentLocationView || !IsLocationLoaded()) return;
    Publish(EventLocationUnloaded{.Id = *_currentLocationId});
    // Removed at the end of the frame, so the views' own clean-up runs after a following load.
    if (engine::GameObject* root = _currentLocationRoot.TryGet()) root->Destroy();
    _currentLocationId.reset();
    engine::InstallResources(engine::Application::Current()).ReleaseUnused();
    // Comes after the id is cleared, so listeners that ask IsLocationLoaded already get false.
    SetViewLocation(std::nullopt, LocationType::Regular);
}

void LocationLoadService::LoadActiveLocation() {
    auto* surfing = Get::Service<ProgressSurfingService>();
    auto progress = surfing ? surfing->Progress() : engine::Shared<PlayerProgressData>();
    if (!progress) {
        engine::Log::Error("[Locations] the progress is not loaded; no location is loaded.");
        return;
    }
    SettingsLinker* settings = Get::Settings();
    // Without a settings linker the start location is the one a default-constructed
    // EconomySettings names.
    LoadActiveLocation(*progress, settings ? settings->Economy.StartLocationId : EconomySettings().StartLocationId);
}

void LocationLoadService::LoadActiveLocation(PlayerProgressData& progress, const std::string& startLocationId) {
    const bool saved = progress.ActiveLocation && !progress.ActiveLocation->empty();
    std::string id = saved ? std::string(*progress.ActiveLocation) : startLocationId;
    // The start location is exempt from this check, as there is nothing further to fall back on;
    // if the list lacks it too, LoadLocation logs that and denies the load.
    if (id != startLocationId && (!_cache || !_cache->GetData(id))) {
        // Its saved record stays in the save: a later list may know the location again.
        engine::Log::Warning("[Locations] progress.bin: /ActiveLocation \"{}\" is not in the location list; {} is loaded instead",
                             id, startLocationId);
        id = startLocationId;
    }
    // Stored before the load is tried, so the choice stays in the progress even when LoadLocation
    // denies it.
    progress.ActiveLocation = id;
    LocationType type = LocationType::Regular;
    if (auto info = _cache ? _cache->GetData(id) : engine::Shared<LocationInfo>()) type = info->LocationType;
    LoadLocation(id, ProgressSurfingService::GetOrCreateLocation(progress, id, type));
}

}  // namespace Tessarn
