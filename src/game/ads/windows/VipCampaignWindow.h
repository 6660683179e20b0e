#pragma once
#include "game/presentation/windows/AbstractPopupBase.h"

namespace Tessarn::PopupSystem {

/// The VIP campaign's window: the time in the bank, its bar, the bonus and the watch button.
class VipCampaignWindow : public AbstractPopupBase {
    ENGINE_CLASS(VipCampaignWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<VipCampaignWindow>&) {}

    PopupType Type() const override { return PopupType::VipCampaignWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Pops the error message up and away again; the window stays open.
    void ShowError() {}
    // UNBUILT: the texts, the bar, the watch, skip and hide buttons and the error animation.
};

}  // namespace Tessarn::PopupSystem
