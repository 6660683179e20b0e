#pragma once
#include <string>

#include "game/framework/services/Service.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "tsl/ordered_map.h"

namespace Tessarn {

class TutorialSystem;
namespace PopupSystem {
class HintClickWindow;
}

/// Outside the tutorial, points the player at the control registered under a hint id with the one
/// tap-hint window, until the next tap.
class HintClickService : public Service {
public:
    void Init() override;

    /// Nothing while a tutorial module runs or when no element holds the id.
    void ShowClickHint(const std::string& hintId);
    bool IsRegistered(const std::string& hintId) const { return _registry.contains(hintId); }
    /// The tap-hint window, taken from the window manager on first use.
    PopupSystem::HintClickWindow* HintPopup();

private:
    void OnRegister(const EventRegisterHintClickElement& e);

    TutorialSystem* _tutorial = nullptr;
    tsl::ordered_map<std::string, HintClickData> _registry;
    engine::Ref<PopupSystem::HintClickWindow> _hintPopup;
};

}  // namespace Tessarn
