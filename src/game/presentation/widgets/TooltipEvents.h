#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

/// What a tooltip says. `needUpdate` is set when the text must be asked again every frame.
class ITooltipContainer {
public:
    virtual ~ITooltipContainer() = default;
    virtual std::string GetTooltipMessage(bool& needUpdate) = 0;
};

/// A widget asks for the tooltip next to it (view bus).
struct EventRequestShowTooltip : EventBase {
    ITooltipContainer* Tooltip = nullptr;
    engine::Ref<engine::RectTransform> HolderTransform;
};

}  // namespace Tessarn
