/*
 * Declares the widget that turns resignation events into short-lived pooled lines; its pool exists
 * from Awake on and its subscription follows enabling and disabling.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"

namespace Tessarn {

struct EventEmployeesResigned;

/// The HUD's column of staff notices: the service's icon and "x" with the count, for seven seconds.
class MajorNotificationsGroupWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(MajorNotificationsGroupWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<MajorNotificationsGroupWidget>& c);
    static constexpr float kLineSeconds = 7.0f;

    // Public because the timer callback, a free function in the source file, calls it.
    void ReleaseLine(InfoLineWidget& line);
    // Before Awake there is no pool and the result is empty. The pointers are to pooled views,
    // which are reused, so they should not be kept.
    std::vector<InfoLineWidget*> Lines() const { return _pool ? _pool->SpawnedList() : std::vector<InfoLineWidget*>{}; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEmployeesResigned(const EventEmployeesResigned& resigned);

    engine::Ref<engine::GameObject> _root;
    std::unique_ptr<ViewPool<InfoLineWidget>> _pool;
    // Valid while subscribed; OnDisable resets it after unsubscribing, so a second disable does
    // nothing.
    SubscriptionToken _sub;
};

}  // namespace Tessarn
