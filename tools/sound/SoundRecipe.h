#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A recipe file (assets/Sounds/NAME.sound.json) becomes NAME.wav at build time. Its keys:
//   channels 1|2, tempo (beats a minute; 60 makes beats seconds), length (beats), peak_db (-3),
//   loop "none"|"wrap"|"crossfade", crossfade (seconds), seed, delay {time, feedback, mix},
//   reverb {size, damping, mix}, layers [...].
// A layer: wave sine|triangle|square|saw|noise, softness (square), harmonics [amplitudes],
//   filter {type, cutoff, cutoff_end, q, wobble_rate, wobble_depth}, formants [{freq|path, q, gain}],
//   envelope {attack, decay, sustain, release} (seconds), gain_db, pan, vibrato {rate, depth},
//   tremolo {rate, depth}, continuous, notes [{at, length, pitch, velocity, pan, bend, glide_to}],
//   score "C4+E4:2 -:1 G4:1@0.7 | ..." with start and legato, repeat {count, every, jitter,
//   pitch_jitter, gain_jitter, pan_jitter}. Times of notes are in beats; curves are
//   [[seconds, value], ...] from the note's start. An unknown key is an error.
namespace sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };
enum class LoopMode {
    None,       // a one-shot: silence before and after
    Wrap,       // the tail that rings past the end is laid over the start (music)
    Crossfade,  // the part past the end fades into the start (beds of noise, ambience)
};

/// A value that moves through a note: points of (seconds from the note's start, value), linear between.
struct Curve {
    std::vector<std::pair<float, float>> Points;
    bool Empty() const { return Points.empty(); }
    float At(float t) const;
};

struct EnvelopeSettings {
    float Attack = 0.005f;
    float Decay = 0.08f;
    float Sustain = 0.7f;
    float Release = 0.1f;
};

struct FilterSettings {
    FilterType Type = FilterType::None;
    float Cutoff = 1000;
    float CutoffEnd = 0;  // 0: no sweep; otherwise the cutoff moves to this over the note
    float Q = 0.707f;
    float WobbleRate = 0;   // Hz of a slow wander of the cutoff
    float WobbleDepth = 0;  // octaves
};

/// A resonance that gives a voice its vowel; its frequency may follow a curve through the note.
struct Formant {
    float Freq = 800;
    Curve Path;
    float Q = 5;
    float Gain = 1;
};

struct Note {
    double At = 0;      // seconds
    double Length = 0;  // seconds the note is held, before its release
    std::vector<float> Freqs;  // one for a note, more for a chord; empty for noise
    float Velocity = 1;
    float Pan = 0;
    Curve Bend;  // semitones
};

/// Copies of the layer's notes laid one after another, each nudged by a little chance.
struct RepeatSettings {
    int Count = 1;
    double Every = 0;
    double Jitter = 0;
    float PitchJitter = 0;  // semitones
    float GainJitter = 0;   // fraction of the velocity
    float PanJitter = 0;
};

struct Layer {
    Wave Shape = Wave::Sine;
    float Softness = 3;  // for the square: how hard its edges are (higher is harder)
    std::vector<float> Harmonics;  // amplitudes of partials 1, 2, 3... for sine layers
    FilterSettings Filter;
    std::vector<Formant> Formants;
    EnvelopeSettings Envelope;
    float Gain = 1;
    float Pan = 0;
    float VibratoRate = 0, VibratoDepth = 0;  // Hz, semitones
    float TremoloRate = 0, TremoloDepth = 0;  // Hz, 0..1
    bool Continuous = false;  // one note that spans the whole sound (a bed of wind)
    std::vector<Note> Notes;
    RepeatSettings Repeat;
};

struct DelaySettings {
    float Time = 0, Feedback = 0, Mix = 0;
};
struct ReverbSettings {
    float Size = 0, Damping = 0.5f, Mix = 0;
};

/// How a sound is made: layers of notes through envelopes and filters, mixed, with echoes,
/// normalised to a peak level.
struct Recipe {
    std::string Name;
    int Channels = 1;
    int SampleRate = 44100;
    double Length = 0;  // seconds; 0 means until the last note has rung out
    LoopMode Loop = LoopMode::None;
    double CrossfadeSeconds = 1;
    float PeakDb = -3;
    float Tempo = 60;
    std::uint32_t Seed = 1;
    std::vector<Layer> Layers;
    DelaySettings Delay;
    ReverbSettings Reverb;
};

/// Reads a recipe from JSON text. On a problem returns none and sets `error` to one line naming
/// the source and the place in it.
std::optional<Recipe> ParseRecipe(const std::string& text, const std::string& source, std::string& error);
std::optional<Recipe> LoadRecipe(const std::string& path, std::string& error);

/// A pitch name such as "C4", "F#5" or "Bb3" in Hz (A4 = 440); none when it isn't one.
std::optional<float> PitchToHz(const std::string& name);

}  // namespace sound
