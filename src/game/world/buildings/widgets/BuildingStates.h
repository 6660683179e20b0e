#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

class HintClickElement;
class UIPurchaseButton;
class UpgradeProgressView;

/// Shows a building's icon, name and description in a management line.
void ShowBuildingFace(const BuildingViewOrigin& origin, const engine::Ref<engine::Image>& icon,
                      const engine::Ref<engine::Label>& title, const engine::Ref<engine::Label>& description);

/// A management line of a building not yet open: its price or its skip, and its timer or needs.
class AvailableBuildingState : public engine::Component {
    ENGINE_CLASS(AvailableBuildingState, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AvailableBuildingState>& c);

    void Set(engine::Shared<BuildingViewOrigin> origin, bool isLastElement);
    void UpgradeProgress();
    void RefreshButton();

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<UIPurchaseButton> _purchaseButton;
    engine::Ref<UpgradeProgressView> _upgradeProgressView;
    engine::Ref<engine::GameObject> _dottedUnderline;
    engine::Ref<HintClickElement> _hintClickElement;
    engine::Shared<BuildingViewOrigin> _origin;
};

/// A management line of an open building.
class PurchasedBuildingState : public engine::Component {
    ENGINE_CLASS(PurchasedBuildingState, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PurchasedBuildingState>& c);
    void Set(const BuildingViewOrigin& origin) const { ShowBuildingFace(origin, _icon, _titleText, _descriptionText); }

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _descriptionText;
};

}  // namespace Tessarn
