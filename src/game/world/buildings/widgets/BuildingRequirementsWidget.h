#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

/// The line that says what blocks the next step: a building, or a research, that must first
/// reach a level. A tap asks for that building or research.
class BuildingRequirementsWidget : public engine::Component {
    ENGINE_CLASS(BuildingRequirementsWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingRequirementsWidget>& c);

    /// The building form; an empty name hides the line.
    void Set(const std::string& localizeId, std::int32_t level, const std::string& buildingId,
             Tessarn::BuildingViewType buildingViewType);
    /// The research form; `None` hides the line.
    void SetResearch(Tessarn::ResearchType researchType, std::int32_t level);
    /// Forgets the line's target and its tap.
    void ClearOldData();

    /// The research's name as the location's management building gives it; the type's own name
    /// when the location has no management building or it lists no text for the research.
    static std::string ResearchName(Tessarn::ResearchType researchType);

protected:
    void OnDestroy() override;

private:
    void Show(bool shown);
    void OnBuildingTapped();
    void OnResearchTapped();

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Button> _button;
    std::string _requiredBuildingId;
    Tessarn::ResearchType _requiredResearchType = ResearchType::None;
    Tessarn::BuildingViewType _buildingViewType = BuildingViewType::Room;
};

}  // namespace Tessarn
