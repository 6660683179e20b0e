#pragma once
#include <cstdint>

#include "game/world/buildings/construction/ConstructionBuildingWindow.h"

namespace Tessarn {

class ProgressBarView;
class ShopManagerView;
class UpgradeButton;
struct EventPaidOfferPurchased;

/// A running construction: the level being built, its countdown and the gem skip. It closes
/// itself when the time is up.
class ConstructionInProgressWindow : public ConstructionBuildingWindow {
    ENGINE_CLASS(ConstructionInProgressWindow, ConstructionBuildingWindow)
public:
    static void Describe(engine::ClassBuilder<ConstructionInProgressWindow>& c);
    ConstructionInProgressWindow();

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::ConstructionInProgress; }

    void Btn_Boost();

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void OnDestroy() override;
    void LateUpdate(float deltaTime) override;
    void SetLevel() override;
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
    engine::Shared<BuildingViewOrigin> _listened;
};

}  // namespace Tessarn
