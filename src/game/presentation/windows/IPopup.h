#pragma once
#include <any>

#include "engine/core/Multicast.h"
#include "game/presentation/windows/PopupType.h"

namespace engine {
class GameObject;
}

namespace Tessarn::PopupSystem {

/// The argument object of a showing: each window casts it to its own argument class.
using PopupArgs = std::any;

/// A window as the window manager sees it.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual engine::GameObject& Root() const = 0;
    virtual PopupType Type() const = 0;
    virtual UIElementState State() const = 0;
    virtual engine::Multicast<PopupType>& OnClosePopup() = 0;
    virtual engine::Multicast<PopupType>& OnShowPopup() = 0;
    virtual bool IsBackButtonAvailable() const = 0;
    /// The window object's place among its siblings.
    virtual int ChildIndex() const = 0;
    /// The panel object is active.
    virtual bool IsShowed() const = 0;
    virtual bool IsLockInput() const = 0;
    virtual void Show(const PopupArgs& args) = 0;
    virtual void ShowWithTimer(float time) = 0;
    virtual void ShowWithTimer(float time, const PopupArgs& args) = 0;
    virtual void Hide() = 0;
    virtual void HandleCloseButton() = 0;
};

/// The window manager as windows and services see it.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    virtual IPopup& GetPopupByType(PopupType type) = 0;
    virtual void ShowPopup(PopupType type) = 0;
    virtual void ShowPopup(PopupType type, float timer) = 0;
    virtual void ShowPopup(PopupType type, const PopupArgs& args) = 0;
    virtual void ShowPopup(PopupType type, float timer, const PopupArgs& args) = 0;
    virtual void HidePopupByType(PopupType type) = 0;
};

}  // namespace Tessarn::PopupSystem
