#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

ENGINE_ENUM(UpgradeProgressState, int, InProgress, ShowRequirements)

/// Either the time left of a running construction or research, or what the next step will need.
class UpgradeProgressView : public engine::Component {
    ENGINE_CLASS(UpgradeProgressView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UpgradeProgressView>& c);

    /// The share of the whole time already gone, 0..1; a whole time of 0 or less is a full bar.
    static float Fill(float timeLeft, float wholeTime);

    void SetTimeLeft(float timeLeft, float wholeTime);
    void SetRequirements(float upgradeTime, float energy);
    void SetBuildingUpgradeRequirements(float upgradeTime, float energy) { SetRequirements(upgradeTime, energy); }
    void SetUpgradeRequirements(float upgradeTime, float energy) { SetRequirements(upgradeTime, energy); }

    void SubscribeOnBuildingTimer(const std::string& buildingId, int wholeTime);
    void SubscribeOnResearchTimer(const std::string& researchId, int wholeTime);
    void SubscribeConstruction(const std::string& buildingId);
    void SubscribeResearch(const std::string& researchId);
    void UnsubscribeConstruction();
    void UnsubscribeResearch();
    void UnsubscribeAll();
    /// A followed slot's time left, in seconds, drawn against the stored whole time.
    void OnSlotTimeChanged(float timeLeft) { SetTimeLeft(timeLeft, static_cast<float>(_wholeTime)); }

    UpgradeProgressState State() const { return _state; }
    const std::optional<std::string>& SubscribedBuildingId() const { return _subscribedBuildingId; }
    const std::optional<std::string>& SubscribedResearchId() const { return _subscribedResearchId; }

protected:
    void OnDisable() override { UnsubscribeAll(); }

private:
    void ConfigureBlocks(bool showTime, bool showEnergy);
    void OnSlotTime(std::int32_t timeLeft) { OnSlotTimeChanged(static_cast<float>(timeLeft)); }

    engine::Ref<engine::GameObject> _inProgressBlock;
    engine::Ref<engine::Label> _progressTimeLeftText;
    engine::Ref<engine::Image> _progressFillImage;
    engine::Ref<engine::GameObject> _showRequirementsBlock;
    engine::Ref<engine::GameObject> _timeBlock;
    engine::Ref<engine::Label> _progressAllTimeText;
    engine::Ref<engine::GameObject> _energyBlock;
    engine::Ref<engine::Label> _energyNeededText;
    UpgradeProgressState _state = UpgradeProgressState::InProgress;
    int _wholeTime = 0;
    std::optional<std::string> _subscribedBuildingId;
    std::optional<std::string> _subscribedResearchId;
};

/// The gauge of how far a building's upgrades have come.
class BuildingUpgradesProgressStatus : public engine::Component {
    ENGINE_CLASS(BuildingUpgradesProgressStatus, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingUpgradesProgressStatus>& c);

    /// "<whole per cent>%" of a progress clamped to 0..1: 0.999 is "99%".
    static std::string ValueText(float progress);
    void UpdateProgress(float progress);

private:
    engine::Ref<engine::Label> _valueText;
    engine::Ref<engine::Image> _fillImage;
};

}  // namespace Tessarn
