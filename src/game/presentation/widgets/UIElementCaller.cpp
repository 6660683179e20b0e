/*
 * Shows or hides each listed popup through the popup manager, on request or, when the flags allow
 * it, as the component is enabled or disabled.
 */
#include "game/presentation/widgets/UIElementCaller.h"

#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

void UIElementCaller::Describe(engine::ClassBuilder<UIElementCaller>& c) {
    c.Field<&UIElementCaller::TargetsType>("TargetsType")
        .Field<&UIElementCaller::OpenOnEnable>("OpenOnEnable")
        .Field<&UIElementCaller::CloseOnDisable>("CloseOnDisable")
        .Field<&UIElementCaller::ArgumentOnOpen>("ArgumentOnOpen")
        .Operation<&UIElementCaller::Open>("Open")
        .Operation<&UIElementCaller::Close>("Close");
}

void UIElementCaller::Open() {
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return;
    // Popups are shown in list order, each with its own arguments object built from the same
    // string.
    for (PopupSystem::PopupType type : TargetsType) manager->ShowPopup(type, PopupSystem::PopupArgs(ArgumentOnOpen));
}

void UIElementCaller::Close() {
    auto* manager = PopupSystem::PopupManager::Instance();
    // The manager may be absent, in which case nothing is closed.
    if (!manager) return;
    for (PopupSystem::PopupType type : TargetsType) manager->HidePopupByType(type);
}

void UIElementCaller::OnEnable() {
    if (OpenOnEnable) Open();
}

void UIElementCaller::OnDisable() {
    if (CloseOnDisable) Close();
}

}  // namespace Tessarn
