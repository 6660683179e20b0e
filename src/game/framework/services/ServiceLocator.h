#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/RateLimiter.h"
#include "engine/core/Ref.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class Service;
class ServiceTicker;

/// Makes every service once, orders them by priority and starts them in two phases behind the
/// start-up lock counter; then fans each frame and the focus, pause and quit notifications out to
/// them in start order. Owned by the application; Get forwards to the current one.
class ServiceLocator : public engine::Lifetime {
public:
    ServiceLocator();
    ~ServiceLocator() override;

    /// The current application's locator, or nullptr before start-up.
    static ServiceLocator* Current();
    /// Installs a locator into the current application and starts it with `services`; only the
    /// scene "Gameplay" starts the game's services, and only when the settings asset loads.
    static ServiceLocator& Start(std::string_view activeSceneName,
                                 std::span<const ServiceRegistration> services = GameServices());

    /// Discovery, PreInit, and Init as soon as the lock reads 0. A service whose PreInit or Init
    /// throws is logged and left out of the later phases and the ticks; the others go on.
    void Init(std::span<const ServiceRegistration> services);

    template <class T>
    T* Get() const {
        auto it = _servicesLookup.find(std::type_index(typeid(T)));
        return it == _servicesLookup.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    std::vector<T*> GetAllDerivedFrom() const {
        std::vector<T*> found;
        for (Service* s : _discoveryOrder)
            if (auto* t = dynamic_cast<T*>(s)) found.push_back(t);
        return found;
    }

    /// The fan-outs, in start order. Services receive nothing before Init; OnStart reaches them
    /// once, before the first Update, whether the ticker started before or after Init. OnAwake is
    /// raised by the ticker before the locator can attach, so no service receives it. A failing
    /// service misses only its own call (logged at most once a second per service); the services
    /// behind it still receive theirs.
    void OnAwake();
    void OnStart();
    void OnUpdate(float deltaTime, float totalTime);
    void OnApplicationFocus(bool isFocused);
    void OnApplicationPause(bool isPaused);
    void OnApplicationQuit();

    EventVariable<int>& LockInteger() { return _lockInteger; }
    bool IsInited() const { return _inited; }
    bool IsStarted() const { return _started; }
    const std::vector<Service*>& Services() const { return _services; }
    std::string_view NameOf(const Service& service) const;

private:
    void InitServices(std::span<const ServiceRegistration> services);
    void CheckStartInitSession(int value);
    void AttachToTicker(ServiceTicker& ticker);
    template <class F>
    bool StartPhase(Service& service, const char* phase, F&& call);
    template <class F>
    void FanOut(const char* what, F&& call);
    void ReportFailure(const Service& service, const char* what, std::string_view reason);

    std::vector<std::unique_ptr<Service>> _owned;
    std::vector<Service*> _services;        // start order
    std::vector<Service*> _ticked;          // start order, without those whose start failed
    std::vector<Service*> _discoveryOrder;  // discovery order
    std::unordered_map<std::type_index, Service*> _servicesLookup;
    std::unordered_map<const Service*, std::string_view> _names;
    engine::RateLimiter _failureLog{1.0};
    EventVariable<int> _lockInteger{0};
    bool _inited = false;
    bool _started = false;
    bool _attached = false;
};

}  // namespace Tessarn
