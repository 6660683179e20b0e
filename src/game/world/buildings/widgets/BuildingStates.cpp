/*
 * Fills the management lines of buildings from their BuildingViewOrigin. Both line types share
 * ShowBuildingFace for icon, name and description. The line of a building not yet open also has a
 * progress view and a purchase button, which UpgradeProgress and RefreshButton fill separately.
 * Both choose their content by asking the stored origin whether it is under construction, so a
 * change of that state calls for both to run again.
 */
#include "game/world/buildings/widgets/BuildingStates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"

namespace Tessarn {

void ShowBuildingFace(const BuildingViewOrigin& origin, const engine::Ref<engine::Image>& iconImage,
                      const engine::Ref<engine::Label>& titleText, const engine::Ref<engine::Label>& descriptionText) {
    // Without an icon service, or without a sprite for the id, the image keeps what it showed
    // before.
    if (auto* icon = iconImage.TryGet())
        if (auto* icons = Get::Service<IconService>())
            if (auto sprite = icons->GetBuildingIcon(origin.IconId)) icon->Sprite = *sprite;
    auto& texts = Get::LocalizationUtils();
    if (auto* title = titleText.TryGet()) texts.SetLocalizeText(*title, LocalizationPair{.Key = origin.LocalizeId, .ESheet = ESheet::Buildings});
    // The description key is derived from the name key: a name key of "Cafe" looks up
    // "Cafe.Description" in the same sheet.
    if (auto* description = descriptionText.TryGet())
        texts.SetLocalizeText(*description,
                              LocalizationPair{.Key = origin.LocalizeId + ".Description", .ESheet = ESheet::Buildings});
}

void AvailableBuildingState::Describe(engine::ClassBuilder<AvailableBuildingState>& c) {
    c.Field<&AvailableBuildingState::_purchaseButton>("_purchaseButton")
        .Field<&AvailableBuildingState::_upgradeProgressView>("_upgradeProgressView")
        .Field<&AvailableBuildingState::_dottedUnderline>("_dottedUnderline")
        .Field<&AvailableBuildingState::_hintClickElement>("_hintClickElement")
        .Field<&AvailableBuildingState::_icon>("_icon")
        .Field<&AvailableBuildingState::_titleText>("_titleText")
        .Field<&AvailableBuildingState::_descriptionText>("_descriptionText");
}

void PurchasedBuildingState::Describe(engine::ClassBuilder<PurchasedBuildingState>& c) {
    c.Field<&PurchasedBuildingState::_icon>("_icon")
        .Field<&PurchasedBuildingState::_titleText>("_titleText")
        .Field<&PurchasedBuildingState::_descriptionText>("_descriptionText");
}

// An empty origin is stored before the return, so later calls to RefreshButton leave the button as
// it is. The button is not filled here; its price appears once RefreshButton is called.
void AvailableBuildingState::Set(engine::Shared<BuildingViewOrigin> origin, bool isLastElement) {
    _origin = std::move(origin);
    if (!_origin) return;
    ShowBuildingFace(*_origin, _icon, _titleText, _descriptionText);
    // The underline divides a line from the one below it, so the last line goes without.
    if (auto* underline = _dottedUnderline.TryGet()) underline->SetActive(!isLastElement);
    UpgradeProgress();
    if (auto* hint = _hintClickElement.TryGet()) hint->SetAndRegisterId(_origin->EconomyId);
}

void AvailableBuildingState::UpgradeProgress() {
    auto* progress = _upgradeProgressView.TryGet();
    if (!progress) return;
    // Comes before the origin check, so a line that lost its building also stops following the old
    // building's timer. It also keeps repeated calls from stacking subscriptions.
    progress->UnsubscribeAll();
    if (!_origin) return;
    if (_origin->IsBuildingUnderConstruction()) {
        const int whole = _origin->WholeBuildingConstructionTime();
        // The present time is written before subscribing, so the view does not depend on the next
        // timer change for its first figures.
        progress->SetTimeLeft(static_cast<float>(_origin->ConstructionTimer.Value()), static_cast<float>(whole));
        progress->SubscribeOnBuildingTimer(_origin->BuildingId, whole);
        return;
    }
    // Before construction starts there is no countdown, so the view gets the time and energy the
    // building will need.
    progress->SetUpgradeRequirements(static_cast<float>(_origin->GetBuildingTime()), _origin->BuildingEnergyConsumption());
}

void AvailableBuildingState::RefreshButton() {
    auto* button = _purchaseButton.TryGet();
    if (!button || !_origin) return;
    // During construction the button offers to skip the remaining time for hard currency, with a
    // cost worked out from the time left at this call. It does not follow the timer, so a newer
    // price needs another call.
    if (_origin->IsBuildingUnderConstruction()) {
        auto* skip = Get::Service<HardCurrencySkipService>();
        const float gems = skip ? static_cast<float>(skip->GetSkipCost(static_cast<float>(_origin->ConstructionTimeLeft()))) : 0;
        button->Set(CurrencyType::Hard, gems, 0);
        return;
    }
    // Outside construction the button shows the level-up cost in soft currency.
    button->Set(CurrencyType::Soft, static_cast<float>(_origin->GetBuildingLevelUpCost()), 0);
}

}  // namespace Tessarn
