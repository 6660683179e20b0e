#pragma once
#include <tsl/ordered_map.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/presentation/badges/UINotificationType.h"

namespace engine {
class GameObject;
class Icon;
class TweenAnimation;
}  // namespace engine

namespace Tessarn {

/// A notification dot: on while any of its flags in the shared view state is true.
class UINotificationBar : public engine::Component {
    ENGINE_CLASS(UINotificationBar, engine::Component)
public:
    using Flags = engine::Shared<tsl::ordered_map<UINotificationType, bool>>;
    static void Describe(engine::ClassBuilder<UINotificationBar>& c);

    void RestartAnimation();
    bool IsOn() const { return _isOn; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    virtual void SetState(bool value);

private:
    void Evaluate();
    void OnNotifications(const Flags&) { Evaluate(); }

    engine::Ref<engine::Icon> _notificationIcon;
    engine::Ref<engine::TweenAnimation> _tweenAnimation;
    bool _useAnimation = true;
    std::vector<UINotificationType> _types;
    engine::Ref<engine::GameObject> _customSceneObject;
    bool _isOn = false;
};

/// Restarts the looping tween of a dot's template from its start.
class UINotificationAnimationHelper : public engine::Component {
    ENGINE_CLASS(UINotificationAnimationHelper, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UINotificationAnimationHelper>& c);
    void RestartAnimation();

private:
    engine::Ref<engine::TweenAnimation> _tweenAnimation;
};

/// Keeps the management button's glow on while a building can be bought.
class ManagementButtonVfxActivator : public engine::Component {
    ENGINE_CLASS(ManagementButtonVfxActivator, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ManagementButtonVfxActivator>& c);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBuyBuildingAvailable(bool available);
    engine::Ref<engine::GameObject> _effect;
};

}  // namespace Tessarn
