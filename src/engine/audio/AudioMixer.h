#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Volume groups as a tree (Master above Music, Sfx, UI and Ambient). Each group's volume is an
/// exposed parameter named "<Group>Volume", in decibels from -80 (silent) to 0; a sound's gain is
/// the product of its group's and every group's above it.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80;
    static constexpr float kFullDb = 0;

    AudioMixer();

    /// Adds a group below `parent`; false (logged) when the name is taken or the parent unknown.
    bool AddGroup(const std::string& name, const std::string& parent);
    bool HasGroup(const std::string& name) const;

    /// Sets a parameter such as "MusicVolume"; the value is clamped to -80..0. False (logged) for
    /// an unknown parameter or a value that isn't a number.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;

    /// The linear gain of a group, through all its parents; an unknown group plays as Master.
    float GroupGain(const std::string& group) const;
    /// Grows whenever a volume changes, so players know to refresh their gains.
    std::uint64_t Version() const { return _version; }

    /// -80 dB and below are silence (0); 0 dB and above are 1.
    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string Name;
        int Parent = -1;
        float Decibels = 0;
    };
    int IndexOf(const std::string& name) const;
    int IndexOfParameter(const std::string& parameter) const;

    std::vector<Group> _groups;
    std::uint64_t _version = 1;
};

}  // namespace engine
