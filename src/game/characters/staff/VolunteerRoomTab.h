#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/staff/VolunteerInfo.h"
#include "game/presentation/views/ViewPool.h"

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

namespace Tessarn {

class ServiceBuildingViewOrigin;

/// The volunteers tab of a service building's menu: one row per post of the building (its shifts),
/// scrolled to the shift that is on now.
class VolunteerRoomTab : public engine::Component {
    ENGINE_CLASS(VolunteerRoomTab, engine::Component)
public:
    static void Describe(engine::ClassBuilder<VolunteerRoomTab>& c);
    ~VolunteerRoomTab() override;

    /// Shows the posts of the building; a building without posts keeps the rows shown before.
    void Set(const engine::Shared<ServiceBuildingViewOrigin>& origin);
    /// Whether the last building set has posts; the menu hides its toggle otherwise.
    bool IsAvailable() const { return _available; }
    std::vector<VolunteerInfo*> Rows() const;

    engine::Ref<engine::GameObject> _volunteerElementsRoot;
    engine::Ref<engine::ScrollView> _scrollRect;

private:
    void ScrollTo(VolunteerInfo& row);

    std::unique_ptr<ViewPool<VolunteerInfo>> _volunteersPool;
    bool _available = false;
};

}  // namespace Tessarn
