/*
 * Base of the research popups: it unpacks the arguments and fills in the name, description, level
 * and picture. Derived windows change the level through SetLevel and add their own parts after
 * calling OnShow here.
 */
#include "game/world/buildings/research/ResearchWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"

namespace Tessarn {

void ResearchWindow::Describe(engine::ClassBuilder<ResearchWindow>& c) {
    c.Field<&ResearchWindow::_popupType>("_popupType")
        .Field<&ResearchWindow::_nameText>("_nameText")
        .Field<&ResearchWindow::_descriptionText>("_descriptionText")
        .Field<&ResearchWindow::_levelText>("_levelText")
        .Field<&ResearchWindow::_researchIcon>("_researchIcon");
}

void ResearchWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Cleared first, so arguments that don't fit leave no trace of the research shown before.
    _args = {};
    // The pointer form of any_cast gives null on another type instead of throwing. Empty arguments
    // pass silently; a wrong type is logged.
    if (const auto* given = std::any_cast<ResearchWindowArgs>(&args))
        _args = *given;
    else if (args.has_value())
        engine::Log::Error("[Popup] {} shown with arguments of another kind", engine::EnumName(Type()));
    if (!_args.Origin) return;
    BuildingWindowTexts::WriteResearchName(_nameText.TryGet(), _descriptionText.TryGet(),
                                           BuildingWindowTexts::ResearchTextKey(*_args.Origin, _args.ResearchId));
    // A virtual call: the in-progress window writes one level more, so a stored level of 2 is
    // shown there as 3.
    SetLevel();
    BuildingWindowTexts::ShowPicture(_researchIcon.TryGet(), BuildingWindowTexts::ResearchIcon(*_args.Origin, _args.ResearchId));
}

// Zero when there is no origin or the building has no entry for this research.
std::int32_t ResearchWindow::ResearchLevel() const {
    std::int32_t level = 0;
    if (_args.Origin) _args.Origin->Upgrades.TryGetValue(_args.ResearchId, level);
    return level;
}

// The upgrade is applied before the done window is requested, so the stored level is already the
// one reached.
void ResearchWindow::SetLevel() { WriteLevel(ResearchLevel()); }

void ResearchWindow::WriteLevel(std::int32_t level) { BuildingWindowTexts::WriteLevel(_levelText.TryGet(), level); }

}  // namespace Tessarn
