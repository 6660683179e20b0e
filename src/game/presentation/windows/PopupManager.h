#pragma once
#include <tsl/ordered_map.h>

#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/presentation/windows/IPopup.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {
class FirebaseService;
class InputService;
}  // namespace Tessarn

namespace Tessarn::UI {
class ScreenAutoScaler;
}

namespace Tessarn::PopupSystem {

/// The one window manager of the run: makes each window from its template on first use and keeps
/// it, shows and hides windows by type, keeps the history of open windows, answers the device
/// back key and locks world input while a window that locks input is open.
class PopupManager : public SceneSingleton<PopupManager>, public IPopupManager {
    using Base = SceneSingleton<PopupManager>;
    ENGINE_CLASS(PopupManager, Base)
public:
    static void Describe(engine::ClassBuilder<PopupManager>& c);
    PopupManager();

    /// Parent of every window object.
    engine::Ref<engine::RectTransform> _canvas;
    /// Parent of world-space labels that location views attach.
    engine::Ref<engine::RectTransform> WorldCanvas;
    /// Parent of items while they are dragged across the screen.
    engine::Ref<engine::RectTransform> ScreenCanvas;
    /// The scaler that fits the interface to the screen.
    engine::Ref<UI::ScreenAutoScaler> ScreenAutoScaler;
    /// Raised whenever any window closes.
    engine::Multicast<> OnClosePopup;

    /// Makes the window when needed; throws std::out_of_range when its type has no template.
    IPopup& GetPopupByType(PopupType type) override;
    /// The window as class T, or nullptr when it is of another class.
    template <class T>
    T* GetPopupByType(PopupType type) {
        return dynamic_cast<T*>(&GetPopupByType(type));
    }
    void ShowPopup(PopupType type) override;
    void ShowPopup(PopupType type, float timer) override;
    void ShowPopup(PopupType type, const PopupArgs& args) override;
    void ShowPopup(PopupType type, float timer, const PopupArgs& args) override;
    void HidePopupByType(PopupType type) override;

    bool IsPopupShowed(PopupType type) const;
    bool IsAnyPopupShowed() const;
    bool IsAnyPopupShowed(const std::vector<PopupType>& exceptionList) const;
    std::vector<IPopup*> GetIsBackPopups() const;
    void CloseLastOpenedPopup();
    void CloseAllEscapables();
    void OnBackButtonPress();
    /// The device back key went down (the interface's back notification); the manager answers it
    /// in its next update.
    void BackKeyDown() { _backKeyDown = true; }
    /// Whether the last answered back key closed a window, so that the key's release does not
    /// also act on the world under it (the exit prompt).
    bool BackKeyClosedWindow() const { return _backKeyClosedWindow; }

    /// The open windows, oldest first.
    std::vector<IPopup*> History() const;
    /// The window of a type when it has been made, else nullptr.
    AbstractPopupBase* FindMade(PopupType type) const;

    void Update(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AbstractPopupBase* LoadPopup(PopupType type);
    AbstractPopupBase* Prepare(std::string_view breadcrumb, PopupType type);
    void AddPopupToHistory(PopupType type);
    void RemovePopupFromHistory(PopupType type);
    void AppendToHistory(AbstractPopupBase& popup);
    void DetachFromPopups();

    tsl::ordered_map<PopupType, engine::Ref<AbstractPopupBase>> _popups;
    std::vector<engine::Ref<AbstractPopupBase>> _popupHistory;
    engine::Ref<InputService> _inputService;
    engine::Ref<FirebaseService> _firebaseService;
    bool _backKeyDown = false;
    bool _backKeyClosedWindow = false;
    bool _detached = false;
};

}  // namespace Tessarn::PopupSystem
