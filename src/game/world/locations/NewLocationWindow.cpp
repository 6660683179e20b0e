/*
 * Fills a popup with the name, description and icon of the location passed as its argument, and
 * forwards the unlock button to the listeners of UnlockClicked. The window changes no location
 * state itself; whoever listens has to act on the click.
 */
#include "game/world/locations/NewLocationWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/world/locations/LocationItems.h"

namespace Tessarn {

void NewLocationWindow::Describe(engine::ClassBuilder<NewLocationWindow>& c) {
    c.Field<&NewLocationWindow::_unlockButton>("_unlockButton")
        .Field<&NewLocationWindow::_nameText>("_nameText")
        .Field<&NewLocationWindow::_descriptionText>("_descriptionText")
        .Field<&NewLocationWindow::_icon>("_icon");
}

void NewLocationWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Cleared first, so that an argument of another type does not leave the location of an earlier
    // opening in place.
    _origin = {};
    if (const auto* origin = std::any_cast<engine::Shared<RegularLocationItemViewOrigin>>(&args)) _origin = *origin;
    // The id forms both text keys: an id of Harbour looks up Harbour.Name and Harbour.Description.
    // Without a location both labels are emptied.
    const std::string id = _origin ? _origin->LocationId : std::string();
    if (auto* name = _nameText.TryGet())
        name->SetText(id.empty() ? "" : LocalizationUtils::ApplyText({.Key = id + ".Name", .ESheet = ESheet::Locations}));
    if (auto* description = _descriptionText.TryGet())
        description->SetText(
            id.empty() ? "" : LocalizationUtils::ApplyText({.Key = id + ".Description", .ESheet = ESheet::Locations}));
    if (auto* icon = _icon.TryGet(); icon && _origin) {
        const std::string picture = _origin->GetLocationIcon();
        // With no picture the icon keeps what it showed before.
        if (!picture.empty()) icon->Svg = picture;
    }
}

void NewLocationWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_unlockButton.TryGet(), engine::Bind<&NewLocationWindow::Btn_Unlock>(this));
}

void NewLocationWindow::Btn_Unlock() { UnlockClicked.Invoke(); }

}  // namespace Tessarn
