#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "game/presentation/audio/AudioEvents.h"

namespace Tessarn {

/// The mixer group a sound plays in. Undefined plays in no group, so no switch silences it.
ENGINE_ENUM(AudioGroup, std::int32_t, Undefined = 0, Sfx = 1, Music = 2, Ambient = 3, UI = 4, Merge = 5)

/// An authored sound: the clip (a WAV under the assets), its level, group, looping and whether it
/// is heard from where it plays. Read from "Audio/Shells/<name>".
struct AudioClipShell {
    std::string Name;
    std::string Clip;
    float VolumeMult = 1;
    AudioGroup Group = AudioGroup::Undefined;
    bool IsLooping = false;
    bool Spacial3d = false;

    static void Describe(engine::ClassBuilder<AudioClipShell>& c) {
        c.Field<&AudioClipShell::Name>("Name")
            .Field<&AudioClipShell::Clip>("Clip")
            .Field<&AudioClipShell::VolumeMult>("VolumeMult")
            .Field<&AudioClipShell::Group>("Group")
            .Field<&AudioClipShell::IsLooping>("IsLooping")
            .Field<&AudioClipShell::Spacial3d>("Spacial3d");
    }
};

}  // namespace Tessarn
