#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tessarn {

class ServiceBuildingViewOrigin;

/// The volunteers tab of a service building's menu: the building's posts and who fills them.
class VolunteerRoomTab : public engine::Component {
    ENGINE_CLASS(VolunteerRoomTab, engine::Component)
public:
    static void Describe(engine::ClassBuilder<VolunteerRoomTab>&) {}

    /// Shows the volunteers of the building; none shows nothing.
    void Set(const engine::Shared<ServiceBuildingViewOrigin>& origin) { (void)origin; }  // UNBUILT
    /// Whether the tab has anything to show; the menu hides its toggle otherwise.
    bool IsAvailable() const { return false; }  // UNBUILT
};

}  // namespace Tessarn
