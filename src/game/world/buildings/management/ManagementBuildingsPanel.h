#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"
#include "game/world/buildings/BuildingTypes.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Tessarn {

class AvailableBuildingState;
class BuildingView;
class BuildingViewOrigin;
class HintClickElement;
class PurchasedBuildingState;
struct EventBuildingConstructionFinished;
struct EventCurrencyChanged;

/// A separator between pooled rows.
class ManagementDividerLine : public AbstractBaseViewUI {
    ENGINE_CLASS(ManagementDividerLine, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ManagementDividerLine>&) {}
};

/// One building of the Build tab: its price, skip or timer while it is not open, its face once it is.
class ManagementDefaultBuildingItem : public AbstractBaseViewUI {
    ENGINE_CLASS(ManagementDefaultBuildingItem, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ManagementDefaultBuildingItem>& c);

    void Set(engine::Shared<BuildingViewOrigin> origin, bool lastElement);
    /// Closes the window and asks for the purchase, or for the gem skip of a running construction.
    void Btn_PurchaseBuilding();
    const engine::Shared<BuildingViewOrigin>& Origin() const { return _origin; }
    bool IsLastElement() const { return _isLastElement; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchOff() override;

private:
    void OnState(BuildingState state);
    void OnCurrencyChanged(const EventCurrencyChanged& changed);
    void OnConstructionFinished(const EventBuildingConstructionFinished& finished);
    void StopFollowingState();

    engine::Ref<AvailableBuildingState> _availableState;
    engine::Ref<PurchasedBuildingState> _purchasedState;
    engine::Ref<HintClickElement> _hintClickElement;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Shared<BuildingViewOrigin> _origin;
    engine::Shared<BuildingViewOrigin> _followedOrigin;
    bool _isLastElement = false;
};

/// The Build tab's list: buildings not yet open first, cheapest first, then the open ones.
class ManagementBuildingsPanel : public engine::Component {
    ENGINE_CLASS(ManagementBuildingsPanel, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ManagementBuildingsPanel>& c);
    ManagementBuildingsPanel();

    void RefreshServiceBuildings();
    /// A tutorial step's purchase of the building with that economy id.
    void Tutor_RequestBuildingPurchase(const std::string& economyId);
    std::vector<ManagementDefaultBuildingItem*> Rows() const;
    /// The list order of the given view-models: not open first, then by level-up price, stable.
    static std::vector<engine::Shared<BuildingViewOrigin>> Ordered(std::vector<engine::Shared<BuildingViewOrigin>> origins);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float) override;

private:
    void OnBuildingViewChanged(const std::string& id, const engine::Ref<BuildingView>& view);

    engine::Ref<engine::RectTransform> _serviceBuildingsRoot;
    engine::Ref<engine::ScrollView> _serviveScrollRect;
    std::unique_ptr<ViewPool<ManagementDefaultBuildingItem>> _defaultBuildingsPool;
    bool _refreshPending = false;
};

}  // namespace Tessarn
