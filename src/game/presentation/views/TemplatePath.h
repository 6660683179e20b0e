/*
 * Gives compile-time names to the template paths, so callers pass a constant instead of repeating
 * a literal. The paths are relative, start with "Prefabs/" and carry no file extension. The
 * compiler does not check them against the assets, so moving or renaming a template means changing
 * its string here, while the constant's name can stay. File names are distinct across folders at
 * present, which keeps the view names taken from them distinct too. The constants are plain C
 * strings, so compare them by content: == between two const char* compares addresses.
 */
#pragma once

namespace Tessarn {

/// The resource paths of the view templates made through the view generator. The file name after
/// the last "/" is what a view is named after.
struct TemplatePath {
    // Static constexpr members are implicitly inline, so a new path needs only its line here and
    // no definition in a source file.
    static constexpr const char* UI_CardItem = "Prefabs/UI/CardItem";
    static constexpr const char* UI_AdopterAvatarWidget = "Prefabs/UI/Characters/AdopterAvatarWidget";
    static constexpr const char* UI_VolunteerAvatarWidget = "Prefabs/UI/Characters/VolunteerAvatarWidget";
    static constexpr const char* UI_CollectionVolunteerAvatar = "Prefabs/UI/Characters/CollectionVolunteerAvatar";
    // The file name orders the words differently from the constant: views made from this path are
    // named "SpecialCardItem".
    static constexpr const char* UI_CardItemSpecial = "Prefabs/UI/SpecialCardItem";
    static constexpr const char* UI_PetTaskWidget = "Prefabs/UI/PetTaskWidget";
    static constexpr const char* UI_StatWidget = "Prefabs/UI/StatWidget";
    static constexpr const char* UI_CharacterBioEntry = "Prefabs/UI/CharacterBioEntry";
    // A template of its own beside CharacterBioEntry. Only "/" separates the view name, so the
    // underscore stays and the name is "CharacterBioEntry_PetCheckIn".
    static constexpr const char* UI_CharacterBioEntry_PetCheckIn = "Prefabs/UI/CharacterBioEntry_PetCheckIn";
    // The constant's name is not a guide to the view's name: this one gives "ToggleableImage",
    // without "Widget".
    static constexpr const char* UI_ToggleableImageWidget = "Prefabs/UI/ToggleableImage";
    static constexpr const char* UI_BuildingUpgradeWidget = "Prefabs/UI/BuildingUpgrade";
    // Views from this path are named "IncomeInfoLine", so a search by object name must use that
    // and not the constant.
    static constexpr const char* UI_IncomeInfoWidget = "Prefabs/UI/IncomeInfoLine";
    static constexpr const char* UI_ResignedEmployeeWidget = "Prefabs/UI/ResignedEmployeeWidget";
    static constexpr const char* UI_EmployeeResignNotification = "Prefabs/UI/EmployeeResignNotification";
    static constexpr const char* UI_LocationWindowItem = "Prefabs/UI/LocationWindowItem";
    static constexpr const char* UI_SpriteReward = "Prefabs/UI/SpriteReward";
    static constexpr const char* UI_TimeLimitedBooster = "Prefabs/UI/TimeLimitedBooster";
    static constexpr const char* UI_PetJournalItem = "Prefabs/UI/PetJournalItem";
    static constexpr const char* UI_VolunteerInfo = "Prefabs/UI/VolunteerInfo";
    static constexpr const char* UI_PetLevelItem = "Prefabs/UI/Characters/PetLevelItem";
    static constexpr const char* WorldUI_WorldIncomeAnimation = "Prefabs/WorldUI/WorldIncomeAnimation";
    static constexpr const char* WorldUI_CharacterSpeechBubble = "Prefabs/WorldUI/CharacterSpeechBubble";
    static constexpr const char* WorldUI_VolunteerCharacterWorldWidget = "Prefabs/WorldUI/VolunteerCharacterWorldWidget";
    static constexpr const char* WorldUI_PetCharacterWorldWidget = "Prefabs/WorldUI/PetCharacterWorldWidget";
    static constexpr const char* WorldUI_DebugWorldWidget = "Prefabs/WorldUI/DebugWorldWidget";
    static constexpr const char* WorldUI_FreePlacesWidget = "Prefabs/WorldUI/FreePlacesWidget";
    static constexpr const char* WorldUI_BuildingConstructTimer = "Prefabs/WorldUI/BuildingConstructTimer";
    static constexpr const char* WorldUI_TutorialPointer3d = "Prefabs/WorldUI/TutorialPointer3d";
    // The three character paths end in a bare word, so the views are named "Pet", "Volunteer" and
    // "Adopter".
    static constexpr const char* PetCharacterView = "Prefabs/3D/Pet";
    static constexpr const char* VolunteerCharacterView = "Prefabs/3D/Volunteer";
    static constexpr const char* AdopterCharacterView = "Prefabs/3D/Adopter";
    // The UI_ prefix does not fix the folder: this group lies under "Prefabs/Management" and the
    // shop items under "Prefabs/Shop", not "Prefabs/UI".
    static constexpr const char* UI_ManagementWndBuildingItem = "Prefabs/Management/ManagementWndBuildingItem";
    static constexpr const char* UI_ManagementWndRoomBuildingItem = "Prefabs/Management/ManagementWndRoomBuildingItem";
    static constexpr const char* UI_ManagementWndRoomStatItem = "Prefabs/Management/ManagementWndRoomStatItem";
    static constexpr const char* UI_ManagementWndServiceStatItem = "Prefabs/Management/ManagementWndServiceStatItem";
    static constexpr const char* UI_ManagementEmployeeItem = "Prefabs/Management/ManagementEmployeeItem";
    static constexpr const char* UI_ManagementDividerLine = "Prefabs/Management/ManagementDividerLine";
    static constexpr const char* UI_ManagementStatsItemVolunteer = "Prefabs/Management/ManagementStatsItemVolunteer";
    static constexpr const char* UI_ManagementStatsItemRoom = "Prefabs/Management/ManagementStatsItemRoom";
    static constexpr const char* UI_CardChestItem = "Prefabs/Shop/CardChestItem";
    static constexpr const char* UI_ShopItem = "Prefabs/Shop/ShopItem";
    static constexpr const char* UI_ShopFreeItem = "Prefabs/Shop/ShopFreeItem";
    // Lies one folder deeper than most UI templates; only the part after the last "/" counts,
    // giving "ChestRewardView".
    static constexpr const char* UI_ChestRewardContainer = "Prefabs/UI/ChestRewards/ChestRewardView";
    static constexpr const char* UI_ChestRewardCard = "Prefabs/UI/ChestRewards/ChestRewardCard";
    static constexpr const char* UI_ChestRewardCurrency = "Prefabs/UI/ChestRewards/ChestRewardCurrency";
    static constexpr const char* UI_AdoptionPassRewardItem = "Prefabs/UI/PassRewardItem";
    // Here "Hud" moves to the end of the file name, giving "ConstructionInProgressHudItem"; the
    // research entry below follows the same pattern.
    static constexpr const char* UI_HudConstructionInProgress = "Prefabs/UI/ConstructionInProgressHudItem";
    static constexpr const char* UI_HudResearchInProgress = "Prefabs/UI/ResearchInProgressHudItem";
    static constexpr const char* UI_CarouselPoint = "Prefabs/UI/CarouselPoint";
    static constexpr const char* UI_TimeOfferButton = "Prefabs/UI/TimeOfferButton";
    static constexpr const char* VFX_PetUpgrade = "Prefabs/VFX/VFX_PetUpgrade";
    // The file name starts with "Confetti_" where its neighbours start with "VFX_", so a filter on
    // view names beginning with "VFX_" would miss it.
    static constexpr const char* VFX_PetCheckInn = "Prefabs/VFX/Confetti_PetCheckIn";
    static constexpr const char* VFX_PetStats = "Prefabs/VFX/VFX_Stats";
    static constexpr const char* VFX_BrokenInteractable = "Prefabs/VFX/VFX_BrokenInteractable";
    static constexpr const char* VFX_SuccessfulClean = "Prefabs/VFX/VFX_SuccessfulClean";
};

}  // namespace Tessarn
