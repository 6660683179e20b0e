#pragma once
#include "engine/core/Ref.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

class BuildingStatsPanel;
class BuildingViewOrigin;
class UpgradeButton;
class UpgradeProgressView;

/// The window of a building being bought: what it will be, how long its construction has left,
/// and the gem skip whose price falls as the time passes. Shown with `BuildingConstructionArgs`.
class BuildingConstructionWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(BuildingConstructionWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<BuildingConstructionWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::BuildingConstructionWindow; }

    const engine::Shared<BuildingViewOrigin>& Shown() const { return _origin; }
    void Btn_Purchase();
    /// The button's price and look for the building's state now.
    void UpdateButton();

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void OnDestroy() override;
    void MapButtonClickCallbacks() override;

private:
    void OnRealTimeSecond(TimeSpan) { UpdateButton(); }
    void FocusCamera() const;
    void StopListening();

    engine::Ref<engine::Icon> _buildingImage;
    engine::Ref<engine::Label> _buildingName;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<UpgradeProgressView> _upgradeProgress;
    engine::Ref<UpgradeButton> _purchaseButton;
    engine::Ref<BuildingStatsPanel> _statsPanel;
    engine::Shared<BuildingViewOrigin> _origin;
    bool _listensToClock = false;
};

}  // namespace Tessarn
