/*
 * Lights notification dots from a map of flags in the shared view variables. A bar adds its types
 * to the map in Awake, listens for changes and re-reads the map through Evaluate, which ends in
 * SetState; other code changes the flags and raises the event. The animation helper restarts a
 * tween on request, and the button activator passes an observed bool straight to its effect
 * object.
 */
#include "game/presentation/badges/UINotificationBar.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

namespace {
// Whoever asks first creates the map. The shared pointer is returned, so types added by one bar
// are seen by the others.
UINotificationBar::Flags FlagsOfView() {
    auto& flags = Get::ViewVars().UINotifications;
    if (!flags.Value()) flags.SetValue(engine::MakeShared<tsl::ordered_map<UINotificationType, bool>>());
    return flags.Value();
}
}  // namespace

void UINotificationBar::Describe(engine::ClassBuilder<UINotificationBar>& c) {
    c.Field<&UINotificationBar::_notificationIcon>("_notificationIcon")
        .Field<&UINotificationBar::_tweenAnimation>("_tweenAnimation")
        .Field<&UINotificationBar::_useAnimation>("_useAnimation")
        .Field<&UINotificationBar::_types>("_types")
        .Field<&UINotificationBar::_customSceneObject>("_customSceneObject");
}

void UINotificationBar::Awake() {
    auto flags = FlagsOfView();
    // An existing entry is left alone by emplace: a flag already true for another bar stays true,
    // and the Evaluate below lights this one at once.
    for (auto type : _types) flags->emplace(type, false);
    Evaluate();
    Get::ViewVars().UINotifications.AddListener(engine::Bind<&UINotificationBar::OnNotifications>(this), true);
    if (_useAnimation) RestartAnimation();
}

void UINotificationBar::OnEnable() { Evaluate(); }

void UINotificationBar::OnDestroy() {
    if (!engine::Application::Exists()) return;
    // Names the same object and method as Awake did, because the variable is shared and can
    // outlive this bar.
    Get::ViewVars().UINotifications.RemoveListener(engine::Bind<&UINotificationBar::OnNotifications>(this));
}

// One true flag is enough. A missing map, a type without an entry or an empty type list all give
// off.
void UINotificationBar::Evaluate() {
    const auto& flags = Get::ViewVars().UINotifications.Value();
    bool on = false;
    if (flags)
        for (auto type : _types) {
            auto found = flags->find(type);
            if (found != flags->end() && found->second) {
                on = true;
                break;
            }
        }
    SetState(on);
}

void UINotificationBar::SetState(bool value) {
    _isOn = value;
    if (auto* icon = _notificationIcon.TryGet()) icon->SetEnabled(value);
    if (auto* custom = _customSceneObject.TryGet()) custom->SetActive(value);
}

void UINotificationBar::RestartAnimation() {
    if (auto* animation = _tweenAnimation.TryGet()) {
        // Stopped first so that a tween already running starts over.
        animation->Stop();
        animation->Play();
    }
}

void UINotificationAnimationHelper::Describe(engine::ClassBuilder<UINotificationAnimationHelper>& c) {
    c.Field<&UINotificationAnimationHelper::_tweenAnimation>("_tweenAnimation");
}

void UINotificationAnimationHelper::RestartAnimation() {
    if (auto* animation = _tweenAnimation.TryGet()) {
        animation->Stop();
        animation->Play();
    }
}

void ManagementButtonVfxActivator::Describe(engine::ClassBuilder<ManagementButtonVfxActivator>& c) {
    c.Field<&ManagementButtonVfxActivator::_effect>("_effect");
}

void ManagementButtonVfxActivator::Awake() {
    Get::ViewVars().IsBuyBuildingAvailable.AddListener(
        engine::Bind<&ManagementButtonVfxActivator::OnBuyBuildingAvailable>(this), true);
}

void ManagementButtonVfxActivator::OnDestroy() {
    if (!engine::Application::Exists()) return;
    Get::ViewVars().IsBuyBuildingAvailable.RemoveListener(
        engine::Bind<&ManagementButtonVfxActivator::OnBuyBuildingAvailable>(this));
}

void ManagementButtonVfxActivator::OnBuyBuildingAvailable(bool available) {
    if (auto* effect = _effect.TryGet()) effect->SetActive(available);
}

}  // namespace Tessarn
