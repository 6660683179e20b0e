#pragma once
#include "game/presentation/windows/AbstractPopupBase.h"

namespace Tessarn {

/// The VIP campaign's window: the time in the bank, its bar, the bonus and the watch button.
class VipCampaignWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(VipCampaignWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<VipCampaignWindow>&) {}

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::VipCampaignWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Pops the error message up and away again; the window stays open.
    void ShowError() {}
    // UNBUILT: the watch-ads window base, the texts, the bar, the buttons and the error animation.
};

}  // namespace Tessarn
