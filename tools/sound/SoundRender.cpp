/*
 * Turns a parsed recipe into interleaved float samples, converts them to 16-bit integers and
 * writes them as a WAV. Render lays out the notes of each layer, sizes one shared buffer to hold
 * them and adds each note into it. Echo, reverb and then the loop join or trim work on that same
 * buffer in place; scaling to the peak comes last because the earlier steps change the level.
 * Chance comes only from generators seeded by the recipe and the layer's index, so the order in
 * which numbers are drawn is part of the result.
 */
#include "sound/SoundRender.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "sound/Biquad.h"
#include "sound/Reverb.h"

namespace sound {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kMinAttack = 0.002f;
// The envelope, the rendered length of a note and the span in Render all apply this same floor, so
// they agree on where a note ends.
constexpr float kMinRelease = 0.005f;
constexpr int kCoefficientStep = 16;  // samples between recomputing moving filters

/// A small seeded generator, so a recipe renders the same every time.
class Random {
public:
    explicit Random(std::uint32_t seed) : _state(seed * 2654435761u + 0x9E3779B9u) {
        // The shifts and xors in Next can never leave zero, so a zero state would give zeros for
        // ever.
        if (_state == 0) _state = 1;
    }
    std::uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    // The top 24 bits fit a float exactly, so the result can be 0 but stays just below 1.
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.f; }  // 0..1
    float Signed() { return Unit() * 2 - 1; }

private:
    std::uint32_t _state;
};

// Level while the note is held: a rise to 1, then an exponential fall towards Sustain. After Decay
// seconds about 0.7% of the gap is left (exp(-5)), so Sustain 0.7 has come down to about 0.702.
float HeldLevel(const EnvelopeSettings& e, float t) {
    float attack = std::max(e.Attack, kMinAttack);
    if (t < attack) {
        float x = t / attack;
        return x * x * (3 - 2 * x);  // an S-curve: no corner where the note begins
    }
    float d = t - attack;
    if (e.Decay <= 0) return e.Sustain;
    return e.Sustain + (1 - e.Sustain) * std::exp(-5 * d / e.Decay);
}

// The release starts from whatever level was reached at `held`, so a note shorter than its attack
// doesn't jump. The fall is squared: halfway through the release a quarter of that level is left.
float EnvelopeLevel(const EnvelopeSettings& e, float t, float held) {
    if (t < held) return HeldLevel(e, t);
    float release = std::max(e.Release, kMinRelease);
    float x = (t - held) / release;
    if (x >= 1) return 0;
    return HeldLevel(e, held) * (1 - x) * (1 - x);
}

// Correction that rounds off the saw's jump, nonzero only within one step of the wrap. It is -1 at
// phase 0 and nears +1 just before phase 1, so the saw, which would leap from 1 to -1, passes
// through 0 instead.
float PolyBlep(float phase, float step) {
    if (phase < step) {
        float x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        float x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

// One pitch of a chord. Freq stays the unbent pitch; Phase counts in cycles, 0..1, and carries
// over from sample to sample so that bends and vibrato change the pitch without a jump.
struct Voice {
    float Freq = 0;
    float Phase = 0;
};

// Returns the sample at the current phase and then advances it, so each call moves the voice on by
// one sample.
float Oscillate(const Layer& layer, Voice& voice, float freq, float sampleRate, Random& noise) {
    float step = freq / sampleRate;
    float p = voice.Phase;
    voice.Phase += step;
    voice.Phase -= std::floor(voice.Phase);
    switch (layer.Shape) {
        case Wave::Sine: {
            if (layer.Harmonics.empty()) return std::sin(kTwoPi * p);
            float sum = 0;
            for (size_t k = 0; k < layer.Harmonics.size(); ++k) {
                float partial = static_cast<float>(k + 1);
                // Partials too near half the sample rate would fold back as false tones. At 44100
                // the limit is 19845 Hz, so a 440 Hz note keeps at most 45 partials. They only
                // rise, so the first one over ends the sum.
                if (freq * partial >= sampleRate * 0.45f) break;
                sum += layer.Harmonics[k] * std::sin(kTwoPi * partial * p);
            }
            return sum;
        }
        case Wave::Triangle: return 1 - 4 * std::abs(p - 0.5f);
        // Dividing by tanh(Softness) brings the peaks back to 1 whatever the hardness.
        case Wave::Square: return std::tanh(layer.Softness * std::sin(kTwoPi * p)) / std::tanh(layer.Softness);
        case Wave::Saw: return 2 * p - 1 - PolyBlep(p, step);
        case Wave::Noise: return noise.Signed();
    }
    return 0;
}

// The sweep is even in octaves: from 1000 to 4000 Hz it passes 2000 at half the held length, then
// stays at its end through the release. The wobble runs on the sound's own time, so notes that
// overlap wander together.
float FilterCutoff(const FilterSettings& f, float noteTime, float noteLength, float absoluteTime) {
    float cutoff = f.Cutoff;
    if (f.CutoffEnd > 0 && noteLength > 0)
        cutoff *= std::pow(f.CutoffEnd / f.Cutoff, std::clamp(noteTime / noteLength, 0.f, 1.f));
    if (f.WobbleDepth > 0) cutoff *= std::exp2(f.WobbleDepth * std::sin(kTwoPi * f.WobbleRate * absoluteTime));
    return cutoff;
}

/// Renders one note of a layer (every pitch of a chord) and adds it into the mix at its place.
void RenderNote(const Layer& layer, const Note& note, SampleBuffer& out, Random& noise) {
    const float rate = static_cast<float>(out.SampleRate);
    const float held = static_cast<float>(note.Length);
    const float release = std::max(layer.Envelope.Release, kMinRelease);
    const auto start = static_cast<std::size_t>(std::llround(note.At * rate));
    const auto length = static_cast<std::size_t>(std::ceil((held + release) * rate));
    const std::size_t frames = out.Frames();
    if (start >= frames) return;
    // Cuts a note that runs past the buffer; the return above keeps this subtraction from going
    // below zero.
    const std::size_t count = std::min(length, frames - start);

    std::vector<Voice> voices;
    // Noise ignores pitch, so a chord would only stack more noise; one voice is enough.
    if (layer.Shape == Wave::Noise || note.Freqs.empty()) voices.push_back({0, 0});
    else
        for (float f : note.Freqs) voices.push_back({f, 0});
    // Keeps a chord about as loud as a single note, as unrelated tones add in power: three pitches
    // get 0.577 each.
    const float chordGain = 1 / std::sqrt(static_cast<float>(voices.size()));

    std::vector<Biquad> formants(layer.Formants.size());
    Biquad filter;
    const bool moving = layer.Filter.CutoffEnd > 0 || layer.Filter.WobbleDepth > 0;

    float pan = std::clamp(layer.Pan + note.Pan, -1.f, 1.f);
    // Equal-power panning: the squares of the two gains always sum to 2. The centre gives 1 on
    // both sides, matching mono, and a hard pan gives 1.414 on one side and 0 on the other.
    float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    float gains[2] = {std::cos(angle) * std::numbers::sqrt2_v<float>, std::sin(angle) * std::numbers::sqrt2_v<float>};
    float amplitude = layer.Gain * note.Velocity * chordGain;

    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        // Coefficients are refreshed every 16 samples rather than each one, to save work; a filter
        // with no sweep or wobble is set only at the first sample.
        if (i % kCoefficientStep == 0) {
            for (size_t k = 0; k < formants.size(); ++k) {
                const Formant& f = layer.Formants[k];
                formants[k].Set(FilterType::Bandpass, f.Path.Empty() ? f.Freq : f.Path.At(t), f.Q, rate);
            }
            if (layer.Filter.Type != FilterType::None && (i == 0 || moving))
                filter.Set(layer.Filter.Type, FilterCutoff(layer.Filter, t, held, static_cast<float>(note.At) + t),
                           layer.Filter.Q, rate);
        }
        float semis = note.Bend.At(t);
        if (layer.VibratoDepth > 0) semis += layer.VibratoDepth * std::sin(kTwoPi * layer.VibratoRate * t);
        float ratio = std::exp2(semis / 12);
        float s = 0;
        for (Voice& v : voices) s += Oscillate(layer, v, v.Freq * ratio, rate, noise);
        if (!formants.empty()) {
            float shaped = 0;
            for (size_t k = 0; k < formants.size(); ++k) shaped += layer.Formants[k].Gain * formants[k].Process(s);
            s = shaped;
        }
        if (layer.Filter.Type != FilterType::None) s = filter.Process(s);
        // Starts at full level and only dips: a depth of 0.4 swings between 1 and 0.6.
        if (layer.TremoloDepth > 0)
            s *= 1 - layer.TremoloDepth * (0.5f - 0.5f * std::cos(kTwoPi * layer.TremoloRate * t));
        // The envelope comes after the filters, so their ringing is faded out with the note too.
        s *= amplitude * EnvelopeLevel(layer.Envelope, t, held);
        float* frame = &out.Samples[(start + i) * out.Channels];
        if (out.Channels == 1) frame[0] += s;
        else
            for (int c = 0; c < 2; ++c) frame[c] += s * gains[c];
    }
}

/// The layer's notes with its repeats laid out, each copy nudged by the layer's own chance.
std::vector<Note> LaidOutNotes(const Layer& layer, double total, Random& chance) {
    std::vector<Note> notes;
    if (layer.Continuous) {
        Note n;
        if (!layer.Notes.empty()) n = layer.Notes.front();
        n.At = 0;
        // Leaves room for the release, so the bed ends within `total`. Only the first note is
        // used, for its pitch and the like, and repeats are ignored.
        n.Length = std::max(0.0, total - std::max(layer.Envelope.Release, kMinRelease));
        notes.push_back(n);
        return notes;
    }
    for (int r = 0; r < layer.Repeat.Count; ++r) {
        // The four draws are made once per copy, so its notes move together and keep their rhythm.
        // They are made even when a jitter is 0, so turning one on leaves the others' values as
        // they were.
        double offset = r * layer.Repeat.Every + layer.Repeat.Jitter * chance.Signed();
        float pitch = std::exp2(layer.Repeat.PitchJitter * chance.Signed() / 12);
        float gain = 1 - layer.Repeat.GainJitter * chance.Unit();
        float pan = layer.Repeat.PanJitter * chance.Signed();
        for (Note n : layer.Notes) {
            // An early copy must not start before 0, since RenderNote turns the time into an
            // unsigned index.
            n.At = std::max(0.0, n.At + offset);
            for (float& f : n.Freqs) f *= pitch;
            n.Velocity *= gain;
            n.Pan = std::clamp(n.Pan + pan, -1.f, 1.f);
            notes.push_back(std::move(n));
        }
    }
    return notes;
}

double EffectsTail(const Recipe& r) {
    double tail = 0;
    if (r.Delay.Mix > 0) {
        double repeats = r.Delay.Feedback > 0 ? std::ceil(std::log(0.001) / std::log(r.Delay.Feedback)) : 1;
        tail += r.Delay.Time * std::min(repeats, 20.0);
    }
    if (r.Reverb.Mix > 0) tail += 0.4 + 3.0 * r.Reverb.Size;
    return std::min(tail, 8.0);
}

void ApplyDelay(const DelaySettings& d, SampleBuffer& buffer) {
    if (d.Mix <= 0) return;
    // At least one frame, as the line can't be empty and `lag` is the divisor that wraps `pos`.
    const auto lag = static_cast<std::size_t>(std::max(1.f, std::round(d.Time * static_cast<float>(buffer.SampleRate))));
    const std::size_t frames = buffer.Frames();
    for (int c = 0; c < buffer.Channels; ++c) {
        std::vector<float> line(lag, 0.f);
        std::size_t pos = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            float& s = buffer.Samples[i * buffer.Channels + c];
            float echoed = line[pos];
            // Stored before the echo is mixed into `s`, so Mix sets only how loud the echoes are
            // and Feedback alone how they fade: Mix, Mix * Feedback, and so on.
            line[pos] = s + d.Feedback * echoed;
            pos = (pos + 1) % lag;
            s += d.Mix * echoed;
        }
    }
}

// The reverb reads every channel; it must see the dry mix, so it runs on a copy per channel.
void ApplyReverb(const ReverbSettings& settings, SampleBuffer& buffer) {
    if (settings.Mix <= 0) return;
    SampleBuffer dry = buffer;
    const std::size_t frames = buffer.Frames();
    for (int c = 0; c < buffer.Channels; ++c) {
        // Each channel has its own reverb, fed the same average of the dry channels; only the
        // channel number passed in differs.
        Reverb reverb(settings.Size, settings.Damping, buffer.SampleRate, c);
        for (std::size_t i = 0; i < frames; ++i) {
            float in = 0;
            for (int k = 0; k < buffer.Channels; ++k) in += dry.Samples[i * buffer.Channels + k];
            in /= static_cast<float>(buffer.Channels);
            buffer.Samples[i * buffer.Channels + c] += settings.Mix * reverb.Process(in);
        }
    }
}

/// Folds everything past the loop's end back over its start: what rang on at the end is heard as
/// the loop begins again, as it would in an endless performance.
void WrapLoop(SampleBuffer& buffer, std::size_t loopFrames) {
    const int ch = buffer.Channels;
    // The modulo lets a tail longer than the loop wrap round several times. Whole frames are
    // counted, so channels stay in place; `loopFrames` must be above 0.
    for (std::size_t i = loopFrames * ch; i < buffer.Samples.size(); ++i) buffer.Samples[i % (loopFrames * ch)] += buffer.Samples[i];
    buffer.Samples.resize(loopFrames * ch);
}

/// Blends the part past the loop's end into its start with equal power, for uncorrelated beds.
void CrossfadeLoop(SampleBuffer& buffer, std::size_t loopFrames, std::size_t fadeFrames) {
    const int ch = buffer.Channels;
    for (std::size_t i = 0; i < fadeFrames; ++i) {
        float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(fadeFrames);
        // The start fades in while the part past the end fades out, so the first frame is nearly
        // the one that follows the loop's last and the seam is smooth. Halfway, both gains are
        // 0.707.
        float in = std::sin(x * std::numbers::pi_v<float> / 2), out = std::cos(x * std::numbers::pi_v<float> / 2);
        for (int c = 0; c < ch; ++c) {
            float& s = buffer.Samples[i * ch + c];
            s = s * in + buffer.Samples[(loopFrames + i) * ch + c] * out;
        }
    }
    buffer.Samples.resize(loopFrames * ch);
}

/// Cuts a one-shot's silent tail and closes it with a short fade, so it ends at zero.
void TrimAndSeal(SampleBuffer& buffer) {
    const int ch = buffer.Channels;
    float peak = 0;
    for (float s : buffer.Samples) peak = std::max(peak, std::abs(s));
    std::size_t last = 0;
    // Finds the frame after the last one above the threshold; a silent buffer leaves 0.
    for (std::size_t i = 0; i < buffer.Samples.size(); ++i)
        if (std::abs(buffer.Samples[i]) > peak * 1e-3f) last = i / ch + 1;  // -60 dB: below it only the room is heard
    // 10 ms, 441 frames at 44100. The closing fade has the same length, so it falls mostly on the
    // quiet part kept after `last`.
    const std::size_t pad = static_cast<std::size_t>(buffer.SampleRate / 100);
    buffer.Samples.resize(std::min(buffer.Frames(), last + pad) * ch);
    const std::size_t frames = buffer.Frames();
    const std::size_t fadeIn = std::min<std::size_t>(frames, buffer.SampleRate / 1000);
    const std::size_t fadeOut = std::min<std::size_t>(frames, pad);
    for (std::size_t i = 0; i < fadeIn; ++i)
        for (int c = 0; c < ch; ++c) buffer.Samples[i * ch + c] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        for (int c = 0; c < ch; ++c)
            buffer.Samples[(frames - 1 - i) * ch + c] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

// One gain for all channels keeps their balance; -3 dB gives a peak of 0.708. Silence is left
// alone, as there is no peak to divide by.
void Normalise(SampleBuffer& buffer, float peakDb) {
    float peak = 0;
    for (float s : buffer.Samples) peak = std::max(peak, std::abs(s));
    if (peak <= 0) return;
    float gain = std::pow(10.f, peakDb / 20) / peak;
    for (float& s : buffer.Samples) s *= gain;
}

}  // namespace

SampleBuffer Render(const Recipe& recipe) {
    SampleBuffer out;
    out.Channels = recipe.Channels;
    out.SampleRate = recipe.SampleRate;

    // The span to render: the loop plus what must be joined back, or every note until it has rung out.
    double end = recipe.Length;
    if (recipe.Loop == LoopMode::Crossfade) end += recipe.CrossfadeSeconds;
    // Notes are laid out before the buffer is sized because jitter moves them; the same positions
    // then serve for rendering.
    std::vector<std::vector<Note>> laidOut;
    for (size_t i = 0; i < recipe.Layers.size(); ++i) {
        // Each layer has its own generator, so changing the repeats of one doesn't disturb the
        // others.
        Random chance(recipe.Seed + 7919 * static_cast<std::uint32_t>(i));
        laidOut.push_back(LaidOutNotes(recipe.Layers[i], end, chance));
    }
    double span = end;
    // A crossfade needs only the loop and its fade, so later sound is cut. Otherwise the span
    // grows until the notes and effects have rung out, which gives Wrap its tail to fold back.
    if (recipe.Loop != LoopMode::Crossfade) {
        for (size_t i = 0; i < recipe.Layers.size(); ++i)
            for (const Note& n : laidOut[i])
                span = std::max(span, n.At + n.Length + std::max(recipe.Layers[i].Envelope.Release, kMinRelease));
        span += EffectsTail(recipe);
    }
    // A one-shot with a set length is cut there, even if notes still ring.
    if (recipe.Loop == LoopMode::None && recipe.Length > 0) span = recipe.Length;
    // The spare frame covers rounding: CrossfadeLoop rounds loop and fade separately, and their
    // sum may pass the rounded-up span.
    const auto frames = static_cast<std::size_t>(std::ceil(span * recipe.SampleRate)) + 1;
    out.Samples.assign(frames * out.Channels, 0.f);

    for (size_t i = 0; i < recipe.Layers.size(); ++i) {
        // One generator serves the whole layer, so successive noise notes differ.
        Random noise(recipe.Seed * 31 + 17 * static_cast<std::uint32_t>(i) + 1);
        for (const Note& n : laidOut[i]) RenderNote(recipe.Layers[i], n, out, noise);
    }
    ApplyDelay(recipe.Delay, out);
    ApplyReverb(recipe.Reverb, out);

    const auto loopFrames = static_cast<std::size_t>(std::llround(recipe.Length * recipe.SampleRate));
    switch (recipe.Loop) {
        case LoopMode::None: TrimAndSeal(out); break;
        case LoopMode::Wrap: WrapLoop(out, loopFrames); break;
        case LoopMode::Crossfade:
            CrossfadeLoop(out, loopFrames, static_cast<std::size_t>(std::llround(recipe.CrossfadeSeconds * recipe.SampleRate)));
            break;
    }
    Normalise(out, recipe.PeakDb);
    return out;
}

std::vector<std::int16_t> ToPcm16(const SampleBuffer& buffer) {
    std::vector<std::int16_t> pcm(buffer.Samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        // Clamping first keeps the cast in range; full scale becomes 32766 either way.
        float s = std::clamp(buffer.Samples[i], -1.f, 1.f) * 32766.f;
        pcm[i] = static_cast<std::int16_t>(std::lround(s));
    }
    return pcm;
}

namespace {
// Writes the low byte first, as WAV requires, whatever the machine's own byte order.
void Put32(std::ofstream& out, std::uint32_t v) {
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    out.write(b, 2);
}
}  // namespace

bool WriteWav(const std::string& path, int channels, int sampleRate, const std::vector<std::int16_t>& samples,
              std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot write the file";
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the 44-byte header: one second of stereo at 44100
    // has 176400 data bytes, so 176436 is written.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    if (!out) {
        error = path + ": writing failed";
        return false;
    }
    return true;
}

}  // namespace sound
