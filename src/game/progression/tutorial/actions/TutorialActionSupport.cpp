/*
 * Shared helpers for the tutorial actions: one identity to take holds under, and window access
 * that turns a bad window type into a log line and null instead of an exception.
 */
#include "game/progression/tutorial/actions/TutorialActionSupport.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace Tessarn {

const void* TutorialHolder() {
    // Without the service (a bare test scene) one fixed object stands in, so holds still pair up.
    static const char standIn = 0;
    if (const auto* tutorial = Get::Service<TutorialSystem>()) return tutorial;
    return &standIn;
}

PopupSystem::PopupManager* TutorialPopups() { return PopupSystem::PopupManager::Instance(); }

PopupSystem::IPopup* FindTutorialWindow(PopupSystem::PopupType type, const std::string& actionName) {
    auto* popups = TutorialPopups();
    if (popups && type != PopupSystem::PopupType::None && IsKnownMember(type)) {
        // A known type can still have no window: GetPopupByType then throws out_of_range, and the
        // empty catch falls through to the same error line.
        try {
            return &popups->GetPopupByType(type);
        } catch (const std::out_of_range&) {
        }
    }
    engine::Log::Error("[Tutorial] Window '{}' not found. {} skipped.", engine::EnumName(type), actionName);
    return nullptr;
}

}  // namespace Tessarn
