#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// The mixer groups sounds are routed to and the pooled source every sound is spawned from. Part
/// of the settings asset; a group missing from the mixer is added below its top group.
struct AudioSettings {
    /// The mixer's top group.
    std::string Mixer = "Master";
    std::string GroupUI = "Gui";
    std::string GroupFX = "Sfx";
    std::string GroupAmbient = "Ambient";
    std::string GroupMusic = "Music";
    std::string GroupMerge = "Merge";
    /// A template whose root carries an AudioSourceShell.
    std::string SourceTemplate = "Audio/AudioSource";

    static void Describe(engine::ClassBuilder<AudioSettings>& c) {
        c.Field<&AudioSettings::Mixer>("Mixer")
            .Field<&AudioSettings::GroupUI>("GroupUI")
            .Field<&AudioSettings::GroupFX>("GroupFX")
            .Field<&AudioSettings::GroupAmbient>("GroupAmbient")
            .Field<&AudioSettings::GroupMusic>("GroupMusic")
            .Field<&AudioSettings::GroupMerge>("GroupMerge")
            .Field<&AudioSettings::SourceTemplate>("SourceTemplate");
    }
};

}  // namespace Tessarn
