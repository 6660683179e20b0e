/*
 * Shows a building's picture, name, description and level from the arguments it is given. OnShow
 * stores them first, because SetLevel reads the stored copy and takes no parameters.
 */
#include "game/world/buildings/construction/ConstructionBuildingWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"

namespace Tessarn {

void ConstructionBuildingWindow::Describe(engine::ClassBuilder<ConstructionBuildingWindow>& c) {
    c.Field<&ConstructionBuildingWindow::_popupType>("_popupType")
        .Field<&ConstructionBuildingWindow::_name>("_name")
        .Field<&ConstructionBuildingWindow::_description>("_description")
        .Field<&ConstructionBuildingWindow::_level>("_level")
        .Field<&ConstructionBuildingWindow::_buildingIcon>("_buildingIcon");
}

void ConstructionBuildingWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Cleared first, so arguments of a wrong kind cannot leave the previous building in place.
    // Missing arguments are not logged; both cases end at the check for an origin.
    _windowArgs = {};
    if (const auto* given = std::any_cast<ConstructionWindowArgs>(&args))
        _windowArgs = *given;
    else if (args.has_value())
        engine::Log::Error("[Popup] {} shown with arguments of another kind", engine::EnumName(Type()));
    const auto& origin = _windowArgs.Origin;
    if (!origin) return;
    BuildingWindowTexts::WriteBuildingName(_name.TryGet(), _description.TryGet(), *origin);
    SetLevel();
    BuildingWindowTexts::ShowPicture(_buildingIcon.TryGet(),
                                     _windowArgs.Icon.empty() ? BuildingWindowTexts::BuildingIcon(*origin) : _windowArgs.Icon);
}

// A derived window can override this to name another level and still write it through WriteLevel.
void ConstructionBuildingWindow::SetLevel() {
    if (_windowArgs.Origin) WriteLevel(_windowArgs.Origin->CurrentBuildingLevel.Value());
}

// The namespace must be spelled out: inside the class the plain name finds this member and not the
// shared function.
void ConstructionBuildingWindow::WriteLevel(std::int32_t level) { BuildingWindowTexts::WriteLevel(_level.TryGet(), level); }

}  // namespace Tessarn
