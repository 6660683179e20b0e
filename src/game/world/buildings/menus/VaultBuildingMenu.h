#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/economy/CurrencyType.h"
#include "game/progress/ProgressEnums.h"
#include "game/world/buildings/menus/BaseBuildingMenu.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
class Slider;
}  // namespace engine

namespace Tessarn {

class BuildingRequirementsWidget;
class BuildingUpgradeLevelInfoWrapper;
class HintClickElement;
class ShopManagerView;
class UpgradeButton;
class VaultBuildingViewOrigin;

/// What the vault's fill bar shows for a balance: the share of the cap (0 with no cap) and its warning.
struct VaultFill {
    float Share = 0;
    bool Warning = false;
    /// The vault is full, not only almost.
    bool Full = false;
    static VaultFill Of(float share);
};

/// The vault's menu: its one safe upgrade with the current and next capacity, the fill bar of
/// the coins it holds and the card of a paid manager offer.
class VaultBuildingMenu : public BaseBuildingMenu {
    ENGINE_CLASS(VaultBuildingMenu, BaseBuildingMenu)
public:
    static void Describe(engine::ClassBuilder<VaultBuildingMenu>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::VaultBuildingMenu; }

    void SelectFirstOrNearTapUpgrade(std::optional<glm::vec3>) override {}
    void SelectUpgradeById(const std::string&) override {}

    void Btn_PurchaseUpgrade();
    void UpdateUi();
    const std::string& SelectedUpgradeId() const { return _selectedUpgradeId; }
    /// The offer card is shown while the shop sells its offer and the player does not own it.
    static bool ShowsManagerOffer(const ShopManagerView* offer, const engine::Shared<std::vector<ManagerOfferType>>& owned);
    /// The energy a safe step adds: the next level's consumption minus the current one's.
    float EnergyRequirement() const;

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnShowLate() override;
    void OnHide() override;
    void SetBase(BuildingView& view) override;

private:
    void UpdateUpgradeInfo();
    void UpdatePurchaseButton();
    void UpdateRequirements();
    void UpdateProgressBar();
    void UpdateCamera();
    void OnCurrenciesModified(const CurrencyType& type, const float& value);
    void OnActiveManagersChanged(const engine::Shared<std::vector<ManagerOfferType>>& list);
    bool IsUpgradeLockedByLevelRequirement() const;
    std::string CapacityText(float capacity) const;
    void StopListening();
    engine::Button* PurchaseClick() const;

    engine::Ref<engine::Slider> _vaultFillSlider;
    engine::Ref<engine::Label> _vaultFillAmount;
    engine::Ref<engine::GameObject> _vaultFullWarningObj;
    engine::Ref<engine::Label> _vaultFullWarningText;
    engine::Ref<HintClickElement> _hintClickElement;
    engine::Ref<engine::RectTransform> _layoutGroupRectTransform;
    engine::Ref<engine::GameObject> _upgradeContentHolder;
    engine::Ref<engine::Label> _currStatText;
    engine::Ref<engine::Label> _nextStatText;
    engine::Ref<UpgradeButton> _upgradeButton;
    engine::Ref<BuildingRequirementsWidget> _requirements;
    engine::Ref<engine::GameObject> _maxUpgradeContentHolder;
    engine::Ref<engine::Label> _maxStatText;
    engine::Ref<engine::GameObject> _managerOfferHolder;
    engine::Ref<ShopManagerView> _managerOfferView;

    engine::Shared<VaultBuildingViewOrigin> _origin;
    std::string _selectedUpgradeId;
    engine::Shared<BuildingUpgradeLevelInfoWrapper> _curUpgrade;
    engine::Shared<BuildingUpgradeLevelInfoWrapper> _nextUpgrade;
    bool _listening = false;
};

}  // namespace Tessarn
