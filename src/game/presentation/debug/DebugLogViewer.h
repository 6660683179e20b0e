#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/Component.h"
#include "game/framework/events/SubscriptionToken.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

struct EventRequestShowLogViewer;

/// The in-game log for testers: keeps the latest log lines and shows them when the developer menu
/// asks for the log.
class DebugLogViewer : public engine::Component {
    ENGINE_CLASS(DebugLogViewer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugLogViewer>& c);
    DebugLogViewer() { WantsUpdates(engine::kUpdate); }

    static constexpr std::size_t kKeptLines = 30;

    void Show();
    void Hide();
    void Update(float deltaTime) override;

    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::Label> Lines;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Log lines may come from any thread; the frame reads them under the lock.
    struct Buffer {
        std::mutex Lock;
        std::deque<std::string> Lines;
        bool Changed = false;
    };
    void OnRequest(const EventRequestShowLogViewer& e);
    void ShowLines();

    std::shared_ptr<Buffer> _buffer = std::make_shared<Buffer>();
    int _listenerId = -1;
    SubscriptionToken _request;
};

}  // namespace Tessarn
