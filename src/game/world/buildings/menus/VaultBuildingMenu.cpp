/*
 * Shows how full the vault is with soft currency and offers the next level of its safe upgrade.
 * SetBase picks the upgrade, and UpdateUi works out the current and next level, on which the
 * button, the requirements and the purchase depend. While the menu is shown, wallet and manager
 * changes redraw the affected parts. A purchase is only requested through the event bus, and its
 * confirmation runs UpdateUi again.
 */
#include "game/world/buildings/menus/VaultBuildingMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingRequirementsWidget.h"
#include "game/world/buildings/widgets/UpgradeButton.h"

namespace Tessarn {

// Only the drawn share is clamped; the flags look at the raw one. A share of 0.75 warns without
// being full, 1.2 is drawn as 1 with both flags set, and a negative share is drawn as 0. NaN has
// to be replaced first, since clamp would let it through and both comparisons would be false.
VaultFill VaultFill::Of(float share) {
    // A vault with no cap reads as full (the wallet's rule); a fill is never drawn from a NaN.
    if (std::isnan(share)) share = 1.0f;
    return {.Share = std::clamp(share, 0.0f, 1.0f), .Warning = share >= 0.7f, .Full = share >= 1.0f};
}

void VaultBuildingMenu::Describe(engine::ClassBuilder<VaultBuildingMenu>& c) {
    c.Field<&VaultBuildingMenu::_vaultFillSlider>("_vaultFillSlider")
        .Field<&VaultBuildingMenu::_vaultFillAmount>("_vaultFillAmount")
        .Field<&VaultBuildingMenu::_vaultFullWarningObj>("_vaultFullWarningObj")
        .Field<&VaultBuildingMenu::_vaultFullWarningText>("_vaultFullWarningText")
        .Field<&VaultBuildingMenu::_hintClickElement>("_hintClickElement")
        .Field<&VaultBuildingMenu::_layoutGroupRectTransform>("_layoutGroupRectTransform")
        .Field<&VaultBuildingMenu::_upgradeContentHolder>("_upgradeContentHolder")
        .Field<&VaultBuildingMenu::_currStatText>("_currStatText")
        .Field<&VaultBuildingMenu::_nextStatText>("_nextStatText")
        .Field<&VaultBuildingMenu::_upgradeButton>("_upgradeButton")
        .Field<&VaultBuildingMenu::_requirements>("_requirements")
        .Field<&VaultBuildingMenu::_maxUpgradeContentHolder>("_maxUpgradeContentHolder")
        .Field<&VaultBuildingMenu::_maxStatText>("_maxStatText")
        .Field<&VaultBuildingMenu::_managerOfferHolder>("_managerOfferHolder")
        .Field<&VaultBuildingMenu::_managerOfferView>("_managerOfferView")
        .Operation<&VaultBuildingMenu::Btn_PurchaseUpgrade>("Btn_PurchaseUpgrade");
}

void VaultBuildingMenu::OnShow(const PopupSystem::PopupArgs& args) {
    BaseBuildingMenu::OnShow(args);
    // Shown again while open: one listener each, not two.
    StopListening();
    auto& vars = ViewCommonVars::Current();
    vars.Currencies.KeyModified.Add<&VaultBuildingMenu::OnCurrenciesModified>(this);
    if (auto* click = PurchaseClick()) click->OnClick.Add<&VaultBuildingMenu::Btn_PurchaseUpgrade>(this);
    // The tutorial triggers the same handler as a click, so its purchase passes through the same
    // checks.
    BindTutorialActivation(PurchaseClick(), engine::Bind<&VaultBuildingMenu::Btn_PurchaseUpgrade>(this));
    vars.ActiveManagerOffers.AddListener(
        EventVariable<engine::Shared<std::vector<ManagerOfferType>>>::Listener::Of<&VaultBuildingMenu::OnActiveManagersChanged>(
            this),
        true);
    _listening = true;
}

// The flag makes repeated calls harmless: OnShow calls this before subscribing and OnHide calls it
// again. A listener added in OnShow needs its matching removal here, or it would outlast the
// showing.
void VaultBuildingMenu::StopListening() {
    if (!_listening) return;
    auto& vars = ViewCommonVars::Current();
    vars.Currencies.KeyModified.Remove<&VaultBuildingMenu::OnCurrenciesModified>(this);
    if (auto* click = PurchaseClick()) click->OnClick.Remove<&VaultBuildingMenu::Btn_PurchaseUpgrade>(this);
    vars.ActiveManagerOffers.RemoveListener(
        EventVariable<engine::Shared<std::vector<ManagerOfferType>>>::Listener::Of<&VaultBuildingMenu::OnActiveManagersChanged>(
            this));
    _listening = false;
}

// The click component sits on the same object as the upgrade button's widget. The result is null
// when either is absent, so callers test it before subscribing.
engine::Button* VaultBuildingMenu::PurchaseClick() const {
    auto* button = _upgradeButton.TryGet();
    return button ? button->Owner().GetComponent<engine::Button>() : nullptr;
}

void VaultBuildingMenu::OnShowLate() {
    BaseBuildingMenu::OnShowLate();
    UpdateProgressBar();
}

void VaultBuildingMenu::OnHide() {
    BaseBuildingMenu::OnHide();
    StopListening();
    // Withdraws the selection that UpdateCamera shared, so nothing goes on treating the upgrade of
    // a closed menu as selected.
    ViewCommonVars::Current().SelectedUpgradeView = engine::Ref<BuildingUpgradeView>();
}

void VaultBuildingMenu::SetBase(BuildingView& view) {
    BaseBuildingMenu::SetBase(view);
    _origin = view.Origin().Cast<VaultBuildingViewOrigin>();
    // The id has to be settled before UpdateUi and UpdateCamera, which both read it. Without a
    // vault origin it is empty: both upgrade holders are then hidden and the camera goes to the
    // building itself.
    _selectedUpgradeId = _origin ? _origin->GetSafeUpgradeId() : std::string();
    if (auto* hint = _hintClickElement.TryGet()) hint->SetAndRegisterId(engine::EnumName(BuildingViewType::Vault));
    UpdateUi();
    UpdateCamera();
    if (auto* offer = _managerOfferView.TryGet()) {
        offer->InitView();
        offer->UpdateView();
    }
}

// UpdateUpgradeInfo comes first because it sets _curUpgrade and _nextUpgrade; the button and the
// requirements would otherwise describe the previous level.
void VaultBuildingMenu::UpdateUi() {
    UpdateUpgradeInfo();
    UpdatePurchaseButton();
    UpdateRequirements();
    UpdateProgressBar();
}

// The managers' bonus is a share added to 1, and the fraction is cut off, not rounded. A capacity
// of 1001 with a bonus of 0.25 is 1251.25 and is shown as 1251.
std::string VaultBuildingMenu::CapacityText(float capacity) const {
    auto* offers = Get::Service<PaidOfferService>();
    const float bonus = offers ? offers->GetManagerSumBonus(ManagerOfferBonusType::SafeExpander) : 0.0f;
    return Utils::StringUtils::GetNumberWithSpaces(std::trunc(capacity * (1.0f + bonus)), 0);
}

// The entry for level N is at index N - 1. With 5 levels and level 2, the current entry is index 1
// and the next is index 2. Level 0 has no current entry and index 0 as the next; level 5 has index
// 4 and no next.
void VaultBuildingMenu::UpdateUpgradeInfo() {
    _curUpgrade = nullptr;
    _nextUpgrade = nullptr;
    const bool hasSafe = _origin && !_selectedUpgradeId.empty();
    if (hasSafe) {
        auto levels = _origin->UpgradeLevels.find(_selectedUpgradeId);
        // An upgrade missing from the map counts as having 0 levels, so at level 0 or above
        // neither lookup below dereferences the end iterator.
        const std::int32_t count = levels == _origin->UpgradeLevels.end() ? 0 : static_cast<std::int32_t>(levels->second.size());
        const std::int32_t level = _origin->UpgradeLevel(_selectedUpgradeId);
        // Caps a level beyond the configured list, which then shows the last entry as the top one.
        const std::int32_t shown = std::min(level, count);
        if (shown - 1 >= 0) _curUpgrade = levels->second[static_cast<std::size_t>(shown - 1)];
        if (level < count) _nextUpgrade = levels->second[static_cast<std::size_t>(shown)];
    }
    const float current = _curUpgrade ? _curUpgrade->StatWithBonus(BuildingStatType::SafeCapacity) : 0.0f;
    if (auto* text = _currStatText.TryGet(); text && _curUpgrade) text->SetText(CapacityText(current));
    if (!_nextUpgrade) {
        if (auto* text = _maxStatText.TryGet()) text->SetText(CapacityText(current));
    } else if (auto* text = _nextStatText.TryGet()) {
        text->SetText(CapacityText(_nextUpgrade->Info.Stats.Get(BuildingStatType::SafeCapacity).value_or(0.0f)));
    }
    // A vault without a safe upgrade has neither a next step nor a top one to show.
    if (auto* holder = _upgradeContentHolder.TryGet()) holder->SetActive(hasSafe && _nextUpgrade);
    if (auto* holder = _maxUpgradeContentHolder.TryGet()) holder->SetActive(hasSafe && !_nextUpgrade);
}

// Gives the extra energy the step needs, not the total: a next level using 12 after one using 8
// needs 4. The first level counts in full, and the result can be 0 or negative when the next level
// uses no more than the current one.
float VaultBuildingMenu::EnergyRequirement() const {
    if (!_nextUpgrade) return 0.0f;
    return _nextUpgrade->StatWithBonus(BuildingStatType::EnergyConsumption) -
           (_curUpgrade ? _curUpgrade->StatWithBonus(BuildingStatType::EnergyConsumption) : 0.0f);
}

bool VaultBuildingMenu::IsUpgradeLockedByLevelRequirement() const {
    return _nextUpgrade && _origin && _origin->IsUpgradeLockedByLevel(_selectedUpgradeId);
}

void VaultBuildingMenu::UpdatePurchaseButton() {
    auto* button = _upgradeButton.TryGet();
    if (!_nextUpgrade || !button || !_origin) return;
    // The cost is asked for the level already reached, as the price of the step that leads on from
    // it.
    button->Set(_nextUpgrade->Info.CurrencyType,
                static_cast<float>(_origin->GetBuildingUpgradeCostForLevel(_selectedUpgradeId,
                                                                           _origin->UpgradeLevel(_selectedUpgradeId))),
                EnergyRequirement());
    // The lock is set before UpdateButton, so the redraw takes both the new price and the lock
    // into account.
    button->IsLocked = IsUpgradeLockedByLevelRequirement();
    button->UpdateButton();
}

void VaultBuildingMenu::UpdateRequirements() {
    auto* requirements = _requirements.TryGet();
    if (!requirements || !_origin || _selectedUpgradeId.empty()) {
        // Without an origin or an upgrade the widget is emptied, so it does not keep the
        // requirement of a building shown earlier.
        if (requirements) requirements->Set({}, 0, {}, BuildingViewType::Room);
        return;
    }
    const BuildingViewOrigin& required = _origin->GetUpgradeRequiredBuildingOrigin(_selectedUpgradeId);
    const bool locked = IsUpgradeLockedByLevelRequirement();
    const std::int32_t level = _nextUpgrade ? _nextUpgrade->Info.RoomLevelRequired : required.CurrentBuildingLevel.Value();
    // An empty name tells the widget that no level requirement blocks the step; the building's id
    // and type are passed either way.
    requirements->Set(locked ? required.LocalizeId : std::string(), level, required.BuildingId, required.BuildingViewType());
}

// Sends the present balance through the change handler, so the first drawing and later changes
// share one path.
void VaultBuildingMenu::UpdateProgressBar() {
    float balance = 0;
    ViewCommonVars::Current().Currencies.TryGetValue(CurrencyType::Soft, balance);
    OnCurrenciesModified(CurrencyType::Soft, balance);
}

// The number comes from the event's value, but the bar and the warning come from CurrentSafeFill,
// so they are as recent as that variable. The other currencies do not fill the vault and are
// skipped.
void VaultBuildingMenu::OnCurrenciesModified(const CurrencyType& type, const float& value) {
    if (type != CurrencyType::Soft) return;
    if (auto* amount = _vaultFillAmount.TryGet()) amount->SetText(Utils::StringUtils::GetNumberWithSpaces(std::trunc(value), 0));
    const VaultFill fill = VaultFill::Of(ViewCommonVars::Current().CurrentSafeFill.Value());
    if (auto* slider = _vaultFillSlider.TryGet()) slider->SetValue(fill.Share);
    if (auto* warning = _vaultFullWarningObj.TryGet()) warning->SetActive(fill.Warning);
    if (auto* text = _vaultFullWarningText.TryGet())
        LocalizationUtils::Current().SetLocalizeText(
            *text, {.Key = fill.Full ? "OfflineIncomeWindow.WarningMessage" : "OfflineIncomeWindow.WarningMessageAlmost",
                    .ESheet = ESheet::Interface});
    // The balance has changed, so the button is redrawn along with the bar.
    UpdatePurchaseButton();
}

bool VaultBuildingMenu::ShowsManagerOffer(const ShopManagerView* offer,
                                          const engine::Shared<std::vector<ManagerOfferType>>& owned) {
    // A card for an offer the shop does not sell would lead to a purchase that cannot happen.
    const auto* offers = Get::Service<PaidOfferService>();
    if (!offer || !offers || !offers->IsManagerOnSale(offer->Type)) return false;
    // A null list counts as no managers owned, so an offer on sale is shown.
    return !owned || std::find(owned->begin(), owned->end(), offer->Type) == owned->end();
}

void VaultBuildingMenu::OnActiveManagersChanged(const engine::Shared<std::vector<ManagerOfferType>>& list) {
    if (auto* holder = _managerOfferHolder.TryGet()) holder->SetActive(ShowsManagerOffer(_managerOfferView.TryGet(), list));
    // Owned managers feed the bonus in CapacityText, so the capacity texts are rebuilt along with
    // the card.
    UpdateUpgradeInfo();
    UpdateProgressBar();
}

// Aims at the selected upgrade's view, or at the whole building when there is none. The shared
// selection is updated even without a camera, since other code reads it from ViewCommonVars.
void VaultBuildingMenu::UpdateCamera() {
    auto* view = View();
    if (!view) return;
    auto* camera = GameCamera::Instance();
    auto& selected = ViewCommonVars::Current().SelectedUpgradeView;
    if (auto* upgradeView = _selectedUpgradeId.empty() ? nullptr : view->GetUpgradeView(_selectedUpgradeId)) {
        if (camera) {
            // A view's own camera target takes precedence over the transform of its object.
            if (auto* target = upgradeView->GetCustomCameraTarget())
                camera->SwitchToViewTarget(*target, true);
            else
                camera->SwitchToViewTransform(upgradeView->Owner(), true);
        }
        selected = engine::Ref<BuildingUpgradeView>(upgradeView);
        return;
    }
    if (camera) camera->SwitchToViewTransform(view->Owner(), true);
    selected = engine::Ref<BuildingUpgradeView>();
}

// Checks energy, then the level requirement, then the currency, and stops at the first failure, so
// one click gives one hint. With 4 energy needed and 3 free, the energy hint appears even if the
// money is short too.
void VaultBuildingMenu::Btn_PurchaseUpgrade() {
    if (!_origin || !_nextUpgrade) return;
    const float energy = EnergyRequirement();
    // An energy need of 0 or less always passes.
    if (energy > 0 && energy > static_cast<float>(ViewCommonVars::Current().FreeEnergyLeft.Value())) {
        ViewEventBus::Publish(EventRequestShowHintOnCurrencyPanelEnergy{});
        return;
    }
    if (IsUpgradeLockedByLevelRequirement()) {
        ViewEventBus::Publish(EventRequestShowHintOnRoomRequirementsPanel{});
        return;
    }
    const CurrencyType currency = _nextUpgrade->Info.CurrencyType;
    auto* wallet = Get::Service<CurrencySystem>();
    // A missing wallet is treated like too little money and ends in the currency hint below.
    if (wallet && wallet->IsEnoughCurrency(currency, static_cast<float>(_nextUpgrade->Info.PurchasePrice))) {
        // The confirmation may arrive after the menu is gone. A Ref can be tested at that point,
        // while a captured this pointer could dangle.
        const engine::Ref<VaultBuildingMenu> self(this);
        ViewEventBus::Publish(EventRequestTryingBuildingUpgrade{.BuildingId = _origin->BuildingId,
                                                                .UpgradeId = _selectedUpgradeId,
                                                                .ConfirmCallback = [self] {
                                                                    // UpdateUi reads the levels again, so the next step
                                                                    // and its price replace those just bought.
                                                                    if (auto* menu = self.TryGet()) menu->UpdateUi();
                                                                }});
        return;
    }
    ViewEventBus::Publish(EventRequestShowHintOnCurrencyPanel{.CurrencyType = currency});
}

}  // namespace Tessarn
