#pragma once
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Gathered.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/presentation/windows/IInitable.h"
#include "game/presentation/windows/IPopup.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tessarn {
class HudModifierWidget;
class UIAnimationContainer;
}  // namespace Tessarn

namespace Tessarn::PopupSystem {

/// Base of every window: a scene object made from its template once per run, whose panel is shown
/// and hidden through the open and close transitions. It owns the button map of the current
/// showing, the subscriptions that end when it hides, its place among the windows and its sounds.
class AbstractPopupBase : public engine::Component, public IPopup {
    ENGINE_CLASS(AbstractPopupBase, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AbstractPopupBase>& c);
    ~AbstractPopupBase() override;

    // IPopup
    engine::GameObject& Root() const override;
    PopupType Type() const override = 0;
    UIElementState State() const override { return _state; }
    engine::Multicast<PopupType>& OnClosePopup() override { return _onClosePopup; }
    engine::Multicast<PopupType>& OnShowPopup() override { return _onShowPopup; }
    bool IsBackButtonAvailable() const override { return false; }
    int ChildIndex() const override;
    bool IsShowed() const override;
    bool IsLockInput() const override { return true; }
    void Show(const PopupArgs& args) override;
    void Show() { Show(PopupArgs{}); }
    void ShowWithTimer(float time) override { ShowWithTimer(time, PopupArgs{}); }
    void ShowWithTimer(float time, const PopupArgs& args) override;
    void Hide() override;
    void HandleCloseButton() override { Hide(); }

    /// Drawn over every other window when shown.
    virtual bool IsTopMost() const { return false; }
    virtual bool IsCustomSiblingIndex() const { return false; }
    virtual int CustomSiblingIndex() const { return 0; }

    /// A lighter close for windows that end themselves: unmaps the buttons, runs OnHide and
    /// announces the close, leaving the HUD and the subscriptions alone.
    void Close();

    /// Every subscription made through the window; those with `unsubOnDisable` end at the next Hide.
    template <EventRecord T>
    SubscriptionToken Subscribe(engine::Delegate<void(const T&)> action, bool unsubOnDisable) {
        return Keep(EventBuses::Current().Service.Subscribe<T>(std::move(action)), unsubOnDisable);
    }
    template <EventRecord T>
    SubscriptionToken SubscribeOnView(engine::Delegate<void(const T&)> action, bool unsubOnDisable) {
        return Keep(EventBuses::Current().View.Subscribe<T>(std::move(action)), unsubOnDisable);
    }

    /// Set by the HUD modifier that sits on the window.
    engine::Ref<HudModifierWidget> HudModifier;
    engine::Ref<UIAnimationContainer> AnimationContainer;

    /// The panel whose active flag is the window's "showing" flag.
    engine::GameObject* Panel() const;
    std::size_t MappedButtonCount() const { return _buttonClickCallbacks.size(); }
    std::size_t HideScopedSubscriptionCount() const { return _unsubsOnDisable.size(); }

protected:
    /// Window classes call the base first. The base opens the window unless it is open or opening.
    virtual void OnShow(const PopupArgs& args);
    /// After the panel is visible.
    virtual void OnShowLate() {}
    /// Window classes call the base. The base closes the window unless it is closed or closing.
    virtual void OnHide();
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Fills the button map for the coming showing; overrides call the base first, then MapButton.
    virtual void MapButtonClickCallbacks();
    virtual void SubscribeButtons();
    virtual void UnsubscribeButtons();

    void MapButton(engine::Button* button, engine::Delegate<void()> handler);
    void UnmapButton(engine::Button* button);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::GameObject> _darkBackground;
    engine::Ref<engine::Button> _closeButton;
    bool _playOpenSound = false;
    bool _playCloseSound = false;
    engine::Gathered<IInitable> _initables;

private:
    void EnablePanel();
    void TurnViewOff(bool playSound);
    void OnOpenTransitionDone() { _state = UIElementState::Opened; }
    void OnCloseTransitionDone();
    void InitInitables();
    void StopTimer();
    void UnsubscribeHideScoped();
    SubscriptionToken Keep(SubscriptionToken token, bool unsubOnDisable);

    UIElementState _state = UIElementState::Closed;
    engine::Multicast<PopupType> _onClosePopup;
    engine::Multicast<PopupType> _onShowPopup;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Delegate<void()>>> _buttonClickCallbacks;
    std::vector<SubscriptionToken> _unsubsOnDisable;
    std::vector<SubscriptionToken> _unsubsOnDestroy;
    bool _initialized = false;
    // The HUD modifier's hide step undoes its show step, so it runs once per opening and only after it.
    bool _hudModifierShown = false;
    engine::RoutineHandle _timerRoutine;
};

}  // namespace Tessarn::PopupSystem
