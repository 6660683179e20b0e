#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// Templates spawned through the shared scene pool for world effects and signs; each a template
/// path under the assets.
struct VisualTemplates {
    std::string BuildingSelectSign;
    std::string NoVolunteerSign;
    std::string VolunteerAwaySign;
    std::string UnconstructedBuildingSign;
    std::string FX_GuestInteractTeleport;
    std::string FX_CharacterIncome;
    std::string FX_BuildingUpgrade;
    std::string FX_BuildingCreation;
    std::string FX_HireEmployee;
    std::string FX_BuildingUpgradeCleaned;
    std::string RichGuyTransport;

    static void Describe(engine::ClassBuilder<VisualTemplates>& c) {
        c.Field<&VisualTemplates::BuildingSelectSign>("BuildingSelectSign")
            .Field<&VisualTemplates::NoVolunteerSign>("NoVolunteerSign")
            .Field<&VisualTemplates::VolunteerAwaySign>("VolunteerAwaySign")
            .Field<&VisualTemplates::UnconstructedBuildingSign>("UnconstructedBuildingSign")
            .Field<&VisualTemplates::FX_GuestInteractTeleport>("FX_GuestInteractTeleport")
            .Field<&VisualTemplates::FX_CharacterIncome>("FX_CharacterIncome")
            .Field<&VisualTemplates::FX_BuildingUpgrade>("FX_BuildingUpgrade")
            .Field<&VisualTemplates::FX_BuildingCreation>("FX_BuildingCreation")
            .Field<&VisualTemplates::FX_HireEmployee>("FX_HireEmployee")
            .Field<&VisualTemplates::FX_BuildingUpgradeCleaned>("FX_BuildingUpgradeCleaned")
            .Field<&VisualTemplates::RichGuyTransport>("RichGuyTransport");
    }
};

/// The character view of one paid manager offer.
struct PaidOfferCharacterTemplatesPair {
    ManagerOfferType Type = ManagerOfferType::AdsOff;
    std::string Template;
    static void Describe(engine::ClassBuilder<PaidOfferCharacterTemplatesPair>& c) {
        c.Field<&PaidOfferCharacterTemplatesPair::Type>("Type").Field<&PaidOfferCharacterTemplatesPair::Template>("Template");
    }
};

/// Templates of gameplay characters and draggable items spawned through the shared scene pool.
struct GameplayTemplates {
    std::string RichGuyCharacterView;
    std::string ManagerCharacterView;
    /// The first pair of a type gives its view.
    std::vector<PaidOfferCharacterTemplatesPair> PaidOfferCharacterViews;
    std::string InventoryDraggableItem;
    std::string InventoryDraggableItemInHour;
    std::string AnimalServiceCharacterView;

    static void Describe(engine::ClassBuilder<GameplayTemplates>& c) {
        c.Field<&GameplayTemplates::RichGuyCharacterView>("RichGuyCharacterView")
            .Field<&GameplayTemplates::ManagerCharacterView>("ManagerCharacterView")
            .Field<&GameplayTemplates::PaidOfferCharacterViews>("PaidOfferCharacterViews")
            .Field<&GameplayTemplates::InventoryDraggableItem>("InventoryDraggableItem")
            .Field<&GameplayTemplates::InventoryDraggableItemInHour>("InventoryDraggableItemInHour")
            .Field<&GameplayTemplates::AnimalServiceCharacterView>("AnimalServiceCharacterView");
    }
};

/// The scene templates spawned through the shared scene pool rather than the view generator.
/// Part of the settings asset.
struct TemplateSettings {
    VisualTemplates Visual;
    GameplayTemplates Gameplay;
    static void Describe(engine::ClassBuilder<TemplateSettings>& c) {
        c.Field<&TemplateSettings::Visual>("Visual").Field<&TemplateSettings::Gameplay>("Gameplay");
    }
};

}  // namespace Tessarn
