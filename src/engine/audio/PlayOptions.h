#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace engine {

/// Names one playing sound. It goes stale when the sound ends or its source is reused; a stale
/// handle is ignored by every call.
struct SoundHandle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;  // 0: no sound
    explicit operator bool() const { return Generation != 0; }
    bool operator==(const SoundHandle&) const = default;
};

/// How to play a clip.
struct PlayOptions {
    std::string Group = "Sfx";  // a mixer group
    float Volume = 1;           // 0..1, on top of the group's volume
    float Pitch = 1;            // playback speed, 0.25..4
    bool Loop = false;
    /// In world space, heard from the listener; none plays flat, at the listener's ears.
    std::optional<glm::vec3> Position;
    float MinDistance = 1;   // full volume up to here
    float MaxDistance = 50;  // quieter until here, then no further
};

}  // namespace engine
