#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class GameObject;
class Icon;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

class TutorialElement;
class UpgradeWidgetTimer;
struct EventActivateBuildingUpgradePanel;

/// One selectable icon of the upgrades panel: the building's level-up or one upgrade, with its
/// level, whether a step can be bought now and the clock of a running construction or research.
class BuildingUpgradeWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(BuildingUpgradeWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<BuildingUpgradeWidget>& c);
    ~BuildingUpgradeWidget() override;

    std::string UpgradeId;
    engine::Delegate<void(const std::string&)> OnActivated;

    void Set(const std::string& id, const std::string& buildingId, std::int32_t level, std::int32_t maxLevel,
             bool donateItem, bool available);
    void SetIcon(const Sprite& icon);
    void SetToggleState(bool selected);
    /// The widget's own button, a tutorial step or a panel request: the panel selects it.
    void Activate();
    void RegisterForTutorial(const std::string& id);

    bool IsSelected() const { return _isSelected; }
    bool IsPurchased() const { return _isPurchased; }
    bool IsDonateItem() const { return _isDonateItem; }
    bool ShowsLevel() const;
    bool ShowsLevelUpArrow() const;
    bool ShowsFirstPurchase() const;
    UpgradeWidgetTimer* Timer() const { return _upgradeTimer.TryGet(); }
    /// Seconds the icon takes to reach the colour of a new state.
    static constexpr float kSwitchStateSeconds = 0.22f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchOff() override;

private:
    void RefreshState(bool instantly);
    void StopSwitchState();
    void Listen();
    void RefreshTimer();
    void OnActivatePanel(const EventActivateBuildingUpgradePanel& e);

    engine::Ref<engine::Icon> _iconImage;
    engine::Ref<engine::Image> _backImage;
    engine::Ref<engine::GameObject> _levelRoot;
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::GameObject> _lvlUpAbilityImage;
    engine::Ref<engine::GameObject> _firstPurchaseObject;
    engine::Ref<TutorialElement> _tutorialElement;
    engine::Ref<UpgradeWidgetTimer> _upgradeTimer;
    engine::Color _iconColorActive{1, 1, 1, 1};
    engine::Color _iconColorDisabled{0.6f, 0.6f, 0.6f, 1};
    engine::Color _iconColorSelected{0.25f, 0.5f, 0.95f, 1};
    engine::Color _backIconActive{1, 1, 1, 1};
    engine::Color _backIconDisabled{0.85f, 0.83f, 0.8f, 1};
    engine::Color _backIconSelected{1.0f, 0.82f, 0.45f, 1};

    bool _isPurchased = false;
    bool _isSelected = false;
    bool _isDonateItem = false;
    engine::Tween _switchStateSeq;
};

}  // namespace Tessarn
