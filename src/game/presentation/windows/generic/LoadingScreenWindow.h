#pragma once
#include "game/framework/events/EventBase.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace Tessarn {

/// The loading screen has opened (view bus).
struct EventLoadingScreenShowed : EventBase {};

}  // namespace Tessarn

namespace Tessarn::PopupSystem {

/// The screen over everything while the game starts or a location loads.
class LoadingScreenWindow : public AbstractPopupBase {
    ENGINE_CLASS(LoadingScreenWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<LoadingScreenWindow>&) {}

    PopupType Type() const override { return PopupType::LoadingScreenWindow; }
    bool IsTopMost() const override { return true; }

protected:
    void OnShow(const PopupArgs& args) override;
};

/// Covers the screen while a store purchase or a restore is in progress; its owner shows and hides it.
class OperationLoadingPopup : public AbstractPopupBase {
    ENGINE_CLASS(OperationLoadingPopup, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<OperationLoadingPopup>&) {}

    PopupType Type() const override { return PopupType::GenericLoadingPopup; }
    bool IsTopMost() const override { return true; }
};

}  // namespace Tessarn::PopupSystem
