#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/world/buildings/construction/ConstructionWindowArgs.h"

namespace engine {
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

/// Tells that a building has risen a level: its picture, name, description and the level reached.
/// Shown with `ConstructionWindowArgs`.
class ConstructionBuildingWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(ConstructionBuildingWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<ConstructionBuildingWindow>& c);

    PopupSystem::PopupType Type() const override { return _popupType; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    const ConstructionWindowArgs& Shown() const { return _windowArgs; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    /// The level the window names: the one reached.
    virtual void SetLevel();
    void WriteLevel(std::int32_t level);

    PopupSystem::PopupType _popupType = PopupSystem::PopupType::ConstructionDone;
    engine::Ref<engine::Label> _name;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Label> _level;
    engine::Ref<engine::Icon> _buildingIcon;
    ConstructionWindowArgs _windowArgs;
};

}  // namespace Tessarn
