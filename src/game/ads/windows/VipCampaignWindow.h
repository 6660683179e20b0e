#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/ads/windows/WatchAdsBaseWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {
class ProgressBarView;
}

namespace Tessarn::PopupSystem {

/// The VIP campaign's window: the time in the bank and its bar, the income bonus, the cap and the
/// minutes one video adds, and the watch button, which greys out while the bank is nearly full.
class VipCampaignWindow : public WatchAdsBaseWindow {
    ENGINE_CLASS(VipCampaignWindow, WatchAdsBaseWindow)
public:
    static void Describe(engine::ClassBuilder<VipCampaignWindow>& c);

    PopupType Type() const override { return PopupType::VipCampaignWindow; }

    /// Pops the error message up and away again; the window stays open.
    void ShowError();

protected:
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;
    void OnWatchAdsClicked() override;
    void OnSkipAdsClicked() override;
    void OnHideButtonClicked() override;

private:
    void ShowTexts();
    void OnLeftSeconds(std::int32_t seconds);
    void OnOfferAvailable(bool available);

    engine::Ref<engine::Label> _bonusIncomeText;
    engine::Ref<engine::Label> _maxBoostText;
    engine::Ref<engine::Label> _perVideoText;
    engine::Ref<engine::Label> _timeText;
    engine::Ref<ProgressBarView> _progressBar;
    engine::Ref<engine::Button> _watchButton;
    engine::Ref<engine::Image> _watchImage;
    engine::Ref<engine::GameObject> _errorMessage;
    engine::Color _grayColor{0.72f, 0.76f, 0.83f, 1};
    engine::Color _defaultColor;
    bool _listening = false;
};

}  // namespace Tessarn::PopupSystem
