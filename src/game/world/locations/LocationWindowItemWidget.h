#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
class GameObject;
class Icon;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

class RegularLocationItemViewOrigin;

/// One row of the locations window: the location's name, picture, coins and quest progress, and
/// the unlock or travel button its state allows.
class LocationWindowItemWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(LocationWindowItemWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<LocationWindowItemWidget>& c);
    LocationWindowItemWidget();

    void Set(engine::Shared<RegularLocationItemViewOrigin> origin);
    const engine::Shared<RegularLocationItemViewOrigin>& Origin() const { return _origin; }
    /// Shows exactly the parts of the row that `state` calls for.
    void UpdateUiState(LocationState state);

    void Btn_Open();
    void Btn_Travel();
    /// The unlock button group's rectangle, for tutorial pointers.
    engine::RectTransform* ActionRectTransform() const;

    /// The whole percentage shown for a quest fill: the smallest whole number not below fill x 100.
    static std::int32_t ProgressPercent(float fill);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float) override;
    void SwitchOff() override;

private:
    engine::Ref<engine::GameObject> _backgroundNormal;
    engine::Ref<engine::GameObject> _backgroundSelected;
    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::GameObject> _lockIcon;
    engine::Ref<engine::Label> _coinText;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::GameObject> _youAreHere;
    engine::Ref<engine::GameObject> _progressBar;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::GameObject> _travelGroup;
    engine::Ref<engine::Button> _travelButton;
    engine::Ref<engine::GameObject> _unlockGroup;
    engine::Ref<engine::Button> _unlockButton;
    engine::Ref<engine::GameObject> _coinPanel;
    engine::Ref<engine::GameObject> _notificationDot;
    engine::Ref<engine::GameObject> _comingSoon;
    engine::Ref<engine::GameObject> _lockedCondition;

    engine::Shared<RegularLocationItemViewOrigin> _origin;
    // The state last drawn, so that the per-frame check redraws only on a change.
    std::int32_t _shownState = -1;
};

}  // namespace Tessarn
