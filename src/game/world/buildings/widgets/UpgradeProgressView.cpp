/*
 * Switches one view between a running timer and the needs of the next step, and draws a separate
 * percentage gauge. Subscribing stores a slot's id and whole time; each time the slot reports its
 * time left, SetTimeLeft redraws the text and bar. The id, not a slot pointer, is kept, so the
 * slot is looked up again when unsubscribing. SubscribeOnBuildingTimer and
 * SubscribeOnResearchTimer each drop the other kind first, so through them only one timer drives
 * the view.
 */
#include "game/world/buildings/widgets/UpgradeProgressView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/research/BuildingResearchService.h"

namespace Tessarn {

namespace {
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* target = label.TryGet()) target->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& block, bool shown) {
    if (auto* target = block.TryGet()) target->SetActive(shown);
}

// Negative time is cut to 0 before formatting, so a timer at -3 seconds reads like one at 0.
std::string DurationText(float seconds) {
    return Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromSeconds(std::max(0.0f, seconds)));
}
}  // namespace

void UpgradeProgressView::Describe(engine::ClassBuilder<UpgradeProgressView>& c) {
    c.Field<&UpgradeProgressView::_inProgressBlock>("_inProgressBlock")
        .Field<&UpgradeProgressView::_progressTimeLeftText>("_progressTimeLeftText")
        .Field<&UpgradeProgressView::_progressFillImage>("_progressFillImage")
        .Field<&UpgradeProgressView::_showRequirementsBlock>("_showRequirementsBlock")
        .Field<&UpgradeProgressView::_timeBlock>("_timeBlock")
        .Field<&UpgradeProgressView::_progressAllTimeText>("_progressAllTimeText")
        .Field<&UpgradeProgressView::_energyBlock>("_energyBlock")
        .Field<&UpgradeProgressView::_energyNeededText>("_energyNeededText");
}

float UpgradeProgressView::Fill(float timeLeft, float wholeTime) {
    // Written as a negation so that a NaN whole time also ends here, as does 0, which would
    // otherwise be divided by.
    if (!(wholeTime > 0)) return 1;
    const float fill = (wholeTime - timeLeft) / wholeTime;
    // Clamping would let NaN through, so a NaN time left is turned into a full bar first.
    return std::isnan(fill) ? 1 : std::clamp(fill, 0.0f, 1.0f);
}

void UpgradeProgressView::SetTimeLeft(float timeLeft, float wholeTime) {
    // The state has to be set before ConfigureBlocks, which chooses the blocks by it.
    _state = UpgradeProgressState::InProgress;
    SetText(_progressTimeLeftText, DurationText(timeLeft));
    if (auto* fill = _progressFillImage.TryGet()) fill->FillAmount = Fill(timeLeft, wholeTime);
    ConfigureBlocks(false, false);
}

void UpgradeProgressView::SetRequirements(float upgradeTime, float energy) {
    _state = UpgradeProgressState::ShowRequirements;
    SetText(_progressAllTimeText, DurationText(upgradeTime));
    SetText(_energyNeededText, fmt::format("{}", energy));
    // A step that takes no time or no energy hides that block; its text has been written all the
    // same.
    ConfigureBlocks(upgradeTime > 0, energy > 0);
}

void UpgradeProgressView::ConfigureBlocks(bool showTime, bool showEnergy) {
    const bool inProgress = _state == UpgradeProgressState::InProgress;
    Show(_inProgressBlock, inProgress);
    Show(_showRequirementsBlock, !inProgress);
    // The time and energy blocks sit out a running timer: both flags are ignored and the blocks
    // keep their last setting until SetRequirements runs again.
    if (inProgress) return;
    Show(_timeBlock, showTime);
    Show(_energyBlock, showEnergy);
}

void UpgradeProgressView::SubscribeOnBuildingTimer(const std::string& buildingId, int wholeTime) {
    UnsubscribeResearch();
    // Stored before subscribing, because every report from the slot is measured against it.
    _wholeTime = wholeTime;
    SubscribeConstruction(buildingId);
}

void UpgradeProgressView::SubscribeOnResearchTimer(const std::string& researchId, int wholeTime) {
    UnsubscribeConstruction();
    _wholeTime = wholeTime;
    SubscribeResearch(researchId);
}

void UpgradeProgressView::SubscribeConstruction(const std::string& buildingId) {
    // Drops the previous building first, so following the same one twice does not leave two
    // listeners on its slot.
    UnsubscribeConstruction();
    // Kept even when no service or slot is found, so SubscribedBuildingId tells what was asked
    // for, not that a timer is running.
    _subscribedBuildingId = buildingId;
    if (auto* service = Get::Service<BuildingConstructionService>())
        if (BuildingSlot* slot = service->SlotById(buildingId)) slot->OnBuildTimeChanged.Add<&UpgradeProgressView::OnSlotTime>(this);
}

// Called directly, this leaves _wholeTime and any construction subscription as they were. With
// _wholeTime still at its initial 0, Fill draws a full bar.
void UpgradeProgressView::SubscribeResearch(const std::string& researchId) {
    UnsubscribeResearch();
    _subscribedResearchId = researchId;
    if (auto* service = Get::Service<BuildingResearchService>())
        if (ResearchSlot* slot = service->SlotById(researchId))
            slot->OnResearchTimeChanged.Add<&UpgradeProgressView::OnSlotTime>(this);
}

void UpgradeProgressView::UnsubscribeConstruction() {
    // A slot that has ended meanwhile has dropped its listeners already; only the id is left to clear.
    if (_subscribedBuildingId)
        if (auto* service = Get::Service<BuildingConstructionService>())
            if (BuildingSlot* slot = service->SlotById(*_subscribedBuildingId))
                slot->OnBuildTimeChanged.Remove<&UpgradeProgressView::OnSlotTime>(this);
    // Cleared last, since the lookup above needs the id, and cleared even when the slot is gone.
    _subscribedBuildingId.reset();
}

void UpgradeProgressView::UnsubscribeResearch() {
    if (_subscribedResearchId)
        if (auto* service = Get::Service<BuildingResearchService>())
            if (ResearchSlot* slot = service->SlotById(*_subscribedResearchId))
                slot->OnResearchTimeChanged.Remove<&UpgradeProgressView::OnSlotTime>(this);
    _subscribedResearchId.reset();
}

// OnDisable ends here and nothing subscribes again on enabling, so the owner must subscribe anew
// after showing the view again.
void UpgradeProgressView::UnsubscribeAll() {
    UnsubscribeConstruction();
    UnsubscribeResearch();
}

void BuildingUpgradesProgressStatus::Describe(engine::ClassBuilder<BuildingUpgradesProgressStatus>& c) {
    c.Field<&BuildingUpgradesProgressStatus::_valueText>("_valueText")
        .Field<&BuildingUpgradesProgressStatus::_fillImage>("_fillImage");
}

std::string BuildingUpgradesProgressStatus::ValueText(float progress) {
    // NaN counts as no progress here, whereas the timer's Fill treats it as a full bar.
    const float clamped = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // A share of whole counts (7 of 10) lands a hair under its per cent in float; the small bias
    // keeps 0.7 at "70%" while 0.999 stays "99%".
    return fmt::format("{}%", static_cast<int>(std::floor(clamped * 100.0f + 1e-3f)));
}

void BuildingUpgradesProgressStatus::UpdateProgress(float progress) {
    SetText(_valueText, ValueText(progress));
    // The bar takes the exact share while the text is rounded down: 0.755 fills 0.755 of the bar
    // and reads "75%".
    if (auto* fill = _fillImage.TryGet()) fill->FillAmount = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace Tessarn
