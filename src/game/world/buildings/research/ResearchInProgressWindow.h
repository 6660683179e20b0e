#pragma once
#include <cstdint>

#include "game/world/buildings/research/ResearchWindow.h"

namespace Tessarn {

class ProgressBarView;
class ResearchTimer;
class ShopManagerView;
class UpgradeButton;
struct EventPaidOfferPurchased;

/// A running research: the level being reached, its countdown and the gem skip. The research's
/// finish closes it.
class ResearchInProgressWindow : public ResearchWindow {
    ENGINE_CLASS(ResearchInProgressWindow, ResearchWindow)
public:
    static void Describe(engine::ClassBuilder<ResearchInProgressWindow>& c);
    ResearchInProgressWindow();

    void Btn_Boost();

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void OnDestroy() override;
    void LateUpdate(float deltaTime) override;
    void SetLevel() override { WriteLevel(ResearchLevel() + 1); }
    void MapButtonClickCallbacks() override;

private:
    void OnTimerChanged(std::int32_t secondsLeft);
    void OnPaidOfferPurchased(const EventPaidOfferPurchased&) { DrawDescription(); }
    void DrawDescription();
    void StopListening();

    engine::Ref<UpgradeButton> _boostBtn;
    engine::Ref<ProgressBarView> _progress;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Label> _mainDescriptionText;
    engine::Ref<ShopManagerView> _managerOfferView;
    std::int32_t _upgradeTime = 0;
    /// Frames left to draw the bar again: it has no width until the window's first layout.
    int _barRedraws = 0;
    engine::Shared<ResearchTimer> _listened;
};

}  // namespace Tessarn
