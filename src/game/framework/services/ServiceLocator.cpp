#include "game/framework/services/ServiceLocator.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/Service.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

namespace {
constexpr std::string_view kGameplayScene = "Gameplay";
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
                           Get::SettingsFileName());
        return locator;
    }
    locator.Init(services);
    return locator;
}

void ServiceLocator::Init(std::span<const ServiceRegistration> services) {
    InitServices(services);
    try {
        for (Service* s : _services) s->PreInit(_lockInteger);
    } catch (const std::exception& e) {
        // The start stops cleanly: nothing is initialised and nothing is ticked.
        engine::Log::Error("[Services] PreInit failed, start-up stopped: {}", e.what());
        return;
    }
    // The listener is called at once with the current value, and once more by ForceEvent.
    _lockInteger.AddListener(engine::Bind<&ServiceLocator::CheckStartInitSession>(this), true);
    _lockInteger.ForceEvent();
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
    // Set before the pass, so a failed pass is not repeated.
    _inited = true;
    try {
        for (Service* s : _services) s->Init();
    } catch (const std::exception& e) {
        engine::Log::Error("[Services] Init failed, the services are not ticked: {}", e.what());
        return;
    }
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
    std::size_t i = 0;
    try {
        for (; i < _services.size(); ++i) call(*_services[i]);
    } catch (const std::exception& e) {
        // Ends this pass only; the services behind the failing one miss this call.
        engine::Log::Error("[Services] {} of {} failed: {}", what, NameOf(*_services[i]), e.what());
    }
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
