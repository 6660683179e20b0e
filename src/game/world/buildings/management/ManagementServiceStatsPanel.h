#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

class AverageEconomicsService;
class BuildingViewOrigin;
class ManagementDividerLine;

/// The whole percentage of a fill of 0 to 1, cut down; a hair of float error does not cost a point.
std::int32_t WholePercent(float fraction);

/// One income row: a building's picture, title, income per game day and how far it is upgraded.
class ManagementDefaultStatItem : public AbstractBaseViewUI {
    ENGINE_CLASS(ManagementDefaultStatItem, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ManagementDefaultStatItem>& c);

    void Set(engine::Shared<BuildingViewOrigin> origin);
    void SetMostProfitableState(bool active);
    void SetLossState(bool active);
    /// A loss is marked, except at the reception, which earns through the pets it lets in.
    static bool ShowsLoss(float income, const BuildingViewOrigin& origin);
    /// Closes the window and selects the building in the world.
    void OnGoButtonPressed();
    const engine::Shared<BuildingViewOrigin>& Origin() const { return _origin; }

    /// Income per game day.
    float Income = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMark(const engine::Ref<engine::GameObject>& mark, bool active);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _incomeText;
    engine::Color _incomePositiveColor{0.18f, 0.62f, 0.36f, 1};
    engine::Color _incomeNegativeColor{0.86f, 0.26f, 0.22f, 1};
    engine::Ref<engine::GameObject> _mostProfitableState;
    engine::Ref<engine::GameObject> _space;
    engine::Ref<engine::GameObject> _lossState;
    engine::Ref<engine::Label> _buildProgressText;
    engine::Ref<engine::Image> _buildProgressFillImage;
    engine::Ref<engine::Button> _goButton;
    engine::Shared<BuildingViewOrigin> _origin;
    AverageEconomicsService* _averageEconomics = nullptr;
};

/// The income row of a service building.
class ManagementServiceBuildingStatItem : public ManagementDefaultStatItem {
    ENGINE_CLASS(ManagementServiceBuildingStatItem, ManagementDefaultStatItem)
public:
    static void Describe(engine::ClassBuilder<ManagementServiceBuildingStatItem>&) {}
};

/// A fixed row of the template used for one building instead of a pooled one.
struct CustomStatItem {
    std::string Id;
    engine::Ref<ManagementDefaultStatItem> StatPanel;

    static void Describe(engine::ClassBuilder<CustomStatItem>& c) {
        c.Field<&CustomStatItem::Id>("Id").Field<&CustomStatItem::StatPanel>("StatPanel");
    }
};

/// The open service buildings with their income per game day, then the parking; the best earner
/// and the loss-makers are marked.
class ManagementServiceBuildingStatsPanel : public engine::Component {
    ENGINE_CLASS(ManagementServiceBuildingStatsPanel, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ManagementServiceBuildingStatsPanel>& c);

    void Refresh();
    /// The row that earns most (the later one of equals), when it earns anything at all.
    static std::optional<std::size_t> MostProfitable(const std::vector<float>& incomes);
    /// The rows shown, in order.
    std::vector<ManagementDefaultStatItem*> Rows() const { return _shown; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReleaseAll();

    engine::Ref<engine::RectTransform> _itemsRoot;
    std::vector<CustomStatItem> _customView;
    std::unique_ptr<ViewPool<ManagementServiceBuildingStatItem>> _itemsPool;
    std::unique_ptr<ViewPool<ManagementDividerLine>> _dividersPool;
    std::vector<ManagementDefaultStatItem*> _shown;
};

}  // namespace Tessarn
