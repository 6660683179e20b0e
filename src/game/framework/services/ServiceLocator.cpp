#include "game/framework/services/ServiceLocator.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/Service.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

namespace {
constexpr std::string_view kGameplayScene = "Gameplay";
constexpr std::string_view kArea = "Services";
}

ServiceLocator::ServiceLocator() = default;
ServiceLocator::~ServiceLocator() = default;

ServiceLocator* ServiceLocator::Current() {
    if (!engine::Application::Exists()) return nullptr;
    return engine::Application::Current().Find<ServiceLocator>();
}

ServiceLocator& ServiceLocator::Start(std::string_view activeSceneName, std::span<const ServiceRegistration> services) {
    auto& app = engine::Application::Current();
    auto& locator = app.Install(std::make_unique<ServiceLocator>());
    if (activeSceneName != kGameplayScene) return locator;
    // Every service reads the settings; without them nothing starts (the load logged the cause).
    if (!Get::Settings()) {
        engine::Log::Error("[Services] start-up stopped: the settings asset \"{}\" could not be loaded",
                           ResourceSettingsAsset<SettingsLinker>::FileName());
        return locator;
    }
    locator.Init(services);
    return locator;
}

void ServiceLocator::Init(std::span<const ServiceRegistration> services) {
    InitServices(services);
    // A service whose first phase failed is left out of the rest of the run; the others start.
    _ticked.clear();
    for (Service* s : _services)
        if (StartPhase(*s, "PreInit", [this](Service& service) { service.PreInit(_lockInteger); }))
            _ticked.push_back(s);
    // The listener is called at once with the current value, and once more by ForceEvent.
    _lockInteger.AddListener(engine::Bind<&ServiceLocator::CheckStartInitSession>(this), true);
    _lockInteger.ForceEvent();
}

template <class F>
bool ServiceLocator::StartPhase(Service& service, const char* phase, F&& call) {
    return engine::Guarded(
        kArea, [&] { return fmt::format("{} of {} failed, it is left out", phase, NameOf(service)); },
        [&] { call(service); });
}

void ServiceLocator::InitServices(std::span<const ServiceRegistration> services) {
    ServiceEventBus bus(EventBuses::Current().Service);
    std::vector<std::pair<std::int32_t, Service*>> ordered;
    for (const auto& reg : services) {
        if (!reg.Info.Enabled || !reg.Make) continue;
        auto service = reg.Make();
        if (!service) continue;
        Service* raw = service.get();
        raw->AttachBus(bus);
        _servicesLookup.emplace(std::type_index(typeid(*raw)), raw);
        _names.emplace(raw, reg.Name);
        _discoveryOrder.push_back(raw);
        ordered.emplace_back(reg.Info.Priority, raw);
        _owned.push_back(std::move(service));
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    _services.clear();
    for (auto& [priority, s] : ordered) _services.push_back(s);
}

void ServiceLocator::CheckStartInitSession(int value) {
    if (value != 0 || _inited) return;
    // Set before the pass, so that a lock changed from inside an Init does not start a second pass.
    _inited = true;
    std::erase_if(_ticked,
                  [this](Service* s) { return !StartPhase(*s, "Init", [](Service& service) { service.Init(); }); });
    // At once when the ticker exists, otherwise when it wakes.
    SceneSingleton<ServiceTicker>::SubscribeOnInstance(engine::Bind<&ServiceLocator::AttachToTicker>(this));
}

void ServiceLocator::AttachToTicker(ServiceTicker& ticker) {
    if (_attached) return;
    _attached = true;
    ticker.OnAwake.Add<&ServiceLocator::OnAwake>(this);
    ticker.OnStart.Add<&ServiceLocator::OnStart>(this);
    ticker.OnTick.Add<&ServiceLocator::OnUpdate>(this);
    ticker.OnAppQuit.Add<&ServiceLocator::OnApplicationQuit>(this);
    ticker.OnAppPause.Add<&ServiceLocator::OnApplicationPause>(this);
    ticker.OnAppFocus.Add<&ServiceLocator::OnApplicationFocus>(this);
}

template <class F>
void ServiceLocator::FanOut(const char* what, F&& call) {
    if (!_inited) return;
    // Each service is guarded on its own: one that throws misses only its own call.
    for (Service* s : _ticked)
        engine::Attempt([&] { call(*s); }, [&](std::string_view reason) { ReportFailure(*s, what, reason); });
}

void ServiceLocator::ReportFailure(const Service& service, const char* what, std::string_view reason) {
    // A service failing every frame is logged once a second, with a count of what was held back.
    const double now = engine::Application::Current().Clock().UnscaledSinceStart;
    const auto admission = _failureLog.Admit(&service, now);
    if (!admission.Allowed) return;
    if (admission.HeldBack > 0)
        engine::Log::Error("[{}] {} of {} failed: {} ({} more failures since the last report)", kArea, what,
                           NameOf(service), reason, admission.HeldBack);
    else
        engine::Log::Error("[{}] {} of {} failed: {}", kArea, what, NameOf(service), reason);
}

void ServiceLocator::OnAwake() {
    FanOut("OnAwake", [](Service& s) { s.OnAwake(); });
}

void ServiceLocator::OnStart() {
    if (!_inited || _started) return;
    _started = true;
    FanOut("OnStart", [](Service& s) { s.OnStart(); });
}

void ServiceLocator::OnUpdate(float deltaTime, float totalTime) {
    if (!_inited) return;
    // Covers a ticker that had started before Init came (the consent prompt held the start).
    if (!_started) OnStart();
    FanOut("Update", [deltaTime, totalTime](Service& s) { s.Update(deltaTime, totalTime); });
}

void ServiceLocator::OnApplicationFocus(bool isFocused) {
    FanOut("OnApplicationFocus", [isFocused](Service& s) { s.OnApplicationFocus(isFocused); });
}

void ServiceLocator::OnApplicationPause(bool isPaused) {
    FanOut("OnApplicationPause", [isPaused](Service& s) { s.OnApplicationPause(isPaused); });
}

void ServiceLocator::OnApplicationQuit() {
    FanOut("OnApplicationQuit", [](Service& s) { s.OnApplicationQuit(); });
}

std::string_view ServiceLocator::NameOf(const Service& service) const {
    auto it = _names.find(&service);
    return it == _names.end() ? std::string_view("a service") : it->second;
}

}  // namespace Tessarn
