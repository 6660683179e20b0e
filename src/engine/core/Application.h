#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace platform {
struct Platform;
}

namespace engine {

class SceneManager;

/// Points in a frame where engine modules run, in this order.
enum class FramePhase {
    Input,        // platform events are read and dispatched
    FixedUpdate,  // after the scenes' fixed steps: routines waiting for the next fixed step
    Update,       // after the scenes' updates: routines waiting for a frame or seconds
    Animate,      // tweens and animators
    LateUpdate,   // after the scenes' late updates: cameras, layout
    EndOfFrame,   // routines waiting for the end of the frame
    Render,       // drawing, when the frame is drawn
};

/// Owns the process-wide state: the platform, the frame clock, the scenes, the class registry and
/// the modules and services that live as long as the process. Static access points forward to the
/// current application, so a test can build one, drop it and build another.
class Application : public Lifetime {
public:
    explicit Application(platform::Platform& platform);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool Exists();

    platform::Platform& Device() { return _platform; }
    Time& Clock() { return _time; }
    const Time& Clock() const { return _time; }
    SceneManager& Scenes() { return *_scenes; }
    ClassRegistry& Classes() { return _classes; }

    /// Process-wide objects by type (the renderer, audio, the UI input, game services).
    template <class T>
    T& Install(std::unique_ptr<T> object) {
        T& ref = *object;
        _objects.push_back(Holder{std::type_index(typeid(T)), std::shared_ptr<void>(std::move(object))});
        return ref;
    }
    template <class T>
    T* Find() const {
        for (const auto& h : _objects)
            if (h.Type == std::type_index(typeid(T))) return static_cast<T*>(h.Object.get());
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* t = Find<T>();
        if (!t) ThrowDeadReference(typeid(T), true);
        return *t;
    }

    /// Adds a step to a phase of every frame; the owner bounds its life. Steps run in the order
    /// added, each guarded.
    void AddFrameStep(FramePhase phase, Delegate<void()> step);

    /// Runs one frame of `realSeconds` (the monotonic time since the last frame). `draw` says
    /// whether the Render phase runs.
    void RunFrame(double realSeconds, bool draw);

    /// Focus, pause and quit reach every loaded scene's components.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    /// Called after each frame phase runs (the driver counts frames with it).
    Multicast<> FrameEnded;

private:
    void RunPhase(FramePhase phase);
    struct Holder {
        std::type_index Type;
        std::shared_ptr<void> Object;
    };
    platform::Platform& _platform;
    Time _time;
    ClassRegistry _classes;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<Holder> _objects;
    std::vector<Multicast<>> _phases;
    double _fixedAccumulator = 0;
    bool _quitRequested = false;
    Application* _previous = nullptr;
};

}  // namespace engine
