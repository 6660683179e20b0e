/*
 * Declares the root settings record and the check that it can be loaded. Each group of settings is
 * a plain member, and Describe gives the reflection builder a name for each one. Code elsewhere
 * reaches a group through the single record that Get::Settings() returns, and has to handle a null
 * record.
 */
#pragma once
#include "engine/core/Reflect.h"
#include "game/ads/video/AdsSettings.h"
#include "game/analytics/outlets/AnalyticsSettings.h"
#include "game/characters/framework/AiLinksToCharacters.h"
#include "game/characters/framework/CharacterVisualSettings.h"
#include "game/characters/pets/PetsVisualSettings.h"
#include "game/characters/bubbles/SpeechBubblesSettings.h"
#include "game/economy/files/EconomySettings.h"
#include "game/framework/config/GameplaySettings.h"
#include "game/framework/config/ResourceSettingsAsset.h"
#include "game/presentation/audio/AudioSettings.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/lighting/VisualSettings.h"
#include "game/presentation/views/TemplateSettings.h"
#include "game/progression/features/EventSettings.h"
#include "game/shop/bundles/BundleSettings.h"

namespace Tessarn {

/// The authored record that links every settings asset of the game, read from "SettingsLinker".
/// Reached everywhere as Get::Settings().
struct SettingsLinker : ResourceSettingsAsset<SettingsLinker> {
    // Held by value, so the groups live as long as this record. Get::Gameplay() hands out the
    // address of this member rather than a copy.
    GameplaySettings Gameplay;
    EconomySettings Economy;
    TemplateSettings Templates;
    // The type is qualified because the member has the same name: a bare IconSettings would mean
    // the type at first and the member afterwards within one class, which C++ does not allow.
    Tessarn::IconSettings IconSettings;
    Tessarn::VisualSettings VisualSettings;
    AdsSettings Ads;
    AudioSettings Audio;
    Tessarn::EventSettings EventSettings;
    Tessarn::BundleSettings BundleSettings;
    Tessarn::SpeechBubblesSettings SpeechBubblesSettings;
    Tessarn::PetsVisualSettings PetsVisualSettings;
    // Its Adopters entries are looked up by their Index value, not by position, both for the
    // portrait and for the figure in the scene.
    Tessarn::CharacterVisualSettings CharacterVisualSettings;
    Tessarn::AiLinksToCharacters AiLinksToCharacters;
    Tessarn::AnalyticsSettings Analytics;

    // A new member needs its own entry here as well, since the builder learns of fields only
    // through these calls. The strings match the member names, and renaming one changes the name
    // under which that field is described.
    static void Describe(engine::ClassBuilder<SettingsLinker>& c) {
        c.Field<&SettingsLinker::Gameplay>("Gameplay")
            .Field<&SettingsLinker::Economy>("Economy")
            .Field<&SettingsLinker::Templates>("Templates")
            .Field<&SettingsLinker::IconSettings>("IconSettings")
            .Field<&SettingsLinker::VisualSettings>("VisualSettings")
            .Field<&SettingsLinker::Ads>("Ads")
            .Field<&SettingsLinker::Audio>("Audio")
            .Field<&SettingsLinker::EventSettings>("EventSettings")
            .Field<&SettingsLinker::BundleSettings>("BundleSettings")
            .Field<&SettingsLinker::SpeechBubblesSettings>("SpeechBubblesSettings")
            .Field<&SettingsLinker::PetsVisualSettings>("PetsVisualSettings")
            .Field<&SettingsLinker::CharacterVisualSettings>("CharacterVisualSettings")
            .Field<&SettingsLinker::AiLinksToCharacters>("AiLinksToCharacters")
            .Field<&SettingsLinker::Analytics>("Analytics");
    }
};

/// Whether the settings asset loads, which every service reads; logs the stop when it does not.
bool SettingsReady();

}  // namespace Tessarn
