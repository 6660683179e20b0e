/*
 * Keeps the volume groups as a flat list in which each group holds its parent's index, and turns
 * decibels into linear gain by walking from a group up to Master. Parameters have no table of
 * their own: "MusicVolume" is cut back to "Music" and looked up. Changes raise the version, which
 * tells players that their gains may be out of date.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::string_view kSuffix = "Volume";
}

AudioMixer::AudioMixer() {
    // Master has to come first: index 0 is the parent given to the groups below and the fallback
    // in GroupGain, and its own parent of -1 ends the walk.
    _groups.push_back({"Master", -1, 0});
    for (const char* name : {"Music", "Sfx", "UI", "Ambient"}) _groups.push_back({name, 0, 0});
}

int AudioMixer::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].Name == name) return static_cast<int>(i);
    return -1;
}

int AudioMixer::IndexOfParameter(const std::string& parameter) const {
    if (parameter.size() <= kSuffix.size() || !parameter.ends_with(kSuffix)) return -1;
    return IndexOf(parameter.substr(0, parameter.size() - kSuffix.size()));
}

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    int parentIndex = IndexOf(parent);
    if (name.empty() || IndexOf(name) >= 0 || parentIndex < 0) {
        Log::Warning("[Audio] cannot add the mixer group '{}' below '{}'", name, parent);
        return false;
    }
    _groups.push_back({name, parentIndex, 0});
    // Until now this name fell back to Master in GroupGain, so its gain may have changed.
    ++_version;
    return true;
}

bool AudioMixer::HasGroup(const std::string& name) const { return IndexOf(name) >= 0; }

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    int index = IndexOfParameter(parameter);
    if (index < 0) {
        Log::Warning("[Audio] the mixer has no parameter '{}'", parameter);
        return false;
    }
    // NaN fails every comparison, so std::clamp would let it through.
    if (std::isnan(decibels)) {
        Log::Warning("[Audio] '{}' set to a value that is not a number; kept at {} dB", parameter, _groups[index].Decibels);
        return false;
    }
    _groups[index].Decibels = std::clamp(decibels, kSilentDb, kFullDb);
    ++_version;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    int index = IndexOfParameter(parameter);
    if (index < 0) return std::nullopt;
    return _groups[index].Decibels;
}

float AudioMixer::GroupGain(const std::string& group) const {
    int index = IndexOf(group);
    if (index < 0) index = 0;
    float gain = 1;
    // With Master at -20 dB and Music at -20 dB, Music gets 0.1 * 0.1 = 0.01.
    for (; index >= 0; index = _groups[index].Parent) gain *= DecibelsToGain(_groups[index].Decibels);
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (std::isnan(decibels) || decibels <= kSilentDb) return 0;
    if (decibels >= kFullDb) return 1;
    return std::pow(10.f, decibels / 20.f);
}

}  // namespace engine
