/*
 * Turns building and research data into label texts, pictures and bar fills for several windows
 * and HUD items. The functions keep no state and look services up on each call. A null widget is
 * skipped, so callers can pass the result of TryGet() straight in, and a missing service yields an
 * empty picture, a false answer or a hidden card.
 */
#include "game/world/buildings/construction/BuildingWindowTexts.h"

#include <algorithm>
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "engine/scene/GameObject.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"

namespace Tessarn::BuildingWindowTexts {

namespace {
void Write(engine::Label* label, const std::string& key, ESheet sheet) {
    if (label) label->SetText(LocalizationUtils::ApplyText({.Key = key, .ESheet = sheet}));
}
}  // namespace

// Both texts come from one key in the same sheet: a LocalizeId of "Mill" gives "Mill" for the name
// and "Mill.Description" for the description.
void WriteBuildingName(engine::Label* name, engine::Label* description, const BuildingViewOrigin& origin) {
    Write(name, origin.LocalizeId, ESheet::Buildings);
    Write(description, origin.LocalizeId + ".Description", ESheet::Buildings);
}

std::string ResearchTextKey(const BuildingViewOrigin& origin, const std::string& researchId) {
    auto found = origin.UpgradeLocalizations.find(researchId);
    return found == origin.UpgradeLocalizations.end() ? researchId : found->second;
}

// Unlike a building's texts, the description is read from a sheet of its own, and its key still
// carries the ".Description" suffix.
void WriteResearchName(engine::Label* name, engine::Label* description, const std::string& key) {
    Write(name, key, ESheet::BuildingUpgrades);
    Write(description, key + ".Description", ESheet::BuildingUpgradesDescr);
}

// The number is passed as a format argument and not joined to the text, so the localized string
// decides where it stands.
void WriteLevel(engine::Label* label, std::int32_t level) {
    if (label)
        SetLocalizedText(*label, TextKey(ESheet::Common, "LevelN"), ESheet::Common,
                         std::array<Utils::FormatArg, 1>{std::int64_t{level}});
}

Sprite BuildingIcon(const BuildingViewOrigin& origin) {
    const auto* icons = Get::Service<IconService>();
    return icons ? icons->GetBuildingIcon(origin.IconId).value_or(Sprite{}) : Sprite{};
}

Sprite ResearchIcon(const BuildingViewOrigin& origin, const std::string& researchId) {
    auto found = origin.UpgradeIcons.find(researchId);
    const std::string iconId = found == origin.UpgradeIcons.end() ? std::string() : found->second;
    const auto* icons = Get::Service<IconService>();
    return icons ? icons->GetBuildingUpgradeIcon(iconId).value_or(Sprite{}) : Sprite{};
}

void ShowPicture(engine::Icon* icon, const Sprite& picture) {
    if (icon && !picture.empty()) icon->Svg = picture;
}

// Clamped before the conversion, so -5 seconds is written as a duration of 0.
void WriteCountdown(engine::Label* text, std::int32_t secondsLeft) {
    if (text)
        text->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(
            TimeSpan::FromSeconds(static_cast<double>(std::max(secondsLeft, 0)))));
}

// With 30 of 120 seconds left the bar stands at 0.75, the share already gone. FillImage uses the
// same formula, so a bar and an image given the same numbers agree.
void FillBar(ProgressBarView* bar, std::int32_t secondsLeft, std::int32_t wholeTime) {
    if (bar) bar->SetProgress(UpgradeProgressView::Fill(static_cast<float>(secondsLeft), static_cast<float>(wholeTime)));
}

void FillImage(engine::Image* fill, std::int32_t secondsLeft, std::int32_t wholeTime) {
    if (fill) fill->FillAmount = UpgradeProgressView::Fill(static_cast<float>(secondsLeft), static_cast<float>(wholeTime));
}

// Without the offer service the answer is false, the same as for an offer not bought.
bool IsManagerOwned(ManagerOfferType offer) {
    const auto* offers = Get::Service<PaidOfferService>();
    return offers && offers->IsManagerBought(offer);
}

void ShowManagerOffer(ShopManagerView* card) {
    if (!card) return;
    const auto* offers = Get::Service<PaidOfferService>();
    // All three conditions are needed, so calling this again after the purchase hides a card that
    // was visible.
    const bool shown = offers && offers->IsManagerOnSale(card->Type) && !offers->IsManagerBought(card->Type);
    card->Owner().SetActive(shown);
    // A hidden card is left without setup. A shown one is activated first, then initialized and
    // updated.
    if (!shown) return;
    card->InitView();
    card->UpdateView();
}

}  // namespace Tessarn::BuildingWindowTexts
