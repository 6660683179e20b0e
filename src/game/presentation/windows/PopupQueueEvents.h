#pragma once
#include "game/framework/events/EventBase.h"
#include "game/presentation/windows/PopupType.h"

namespace Tessarn {

/// View bus: asks the service that owns a window type to open it.
struct EventRequestShowPopup : EventBase {
    EventRequestShowPopup() = default;
    explicit EventRequestShowPopup(PopupSystem::PopupType type) : PopupType(type) {}
    PopupSystem::PopupType PopupType = PopupSystem::PopupType::None;
};

}  // namespace Tessarn
