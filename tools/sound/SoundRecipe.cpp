/*
 * Turns the JSON text of a sound into a Recipe, or into one line saying where and why it was
 * refused. LoadRecipe reads the file and hands it to ParseRecipe, which calls ReadRecipe and
 * through it the readers for layers, notes, scores and effects. Each reader is told its place in
 * the file, and the first problem is thrown by Fail and caught in ParseRecipe. The tempo is read
 * before any length in beats, because Context carries the seconds per beat down to the readers.
 * Wrong values are refused, never corrected.
 */
#include "sound/SoundRecipe.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

using Json = nlohmann::json;

/// A recipe problem: the place in the file and what is wrong there.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns, so callers may use a value right after the check that guards it. The place is a
// path such as "hit.json.layers[0].pan".
[[noreturn]] void Fail(const std::string& place, const std::string& what) {
    throw RecipeError(place + ": " + what);
}

// Call this before reading from an object: it also proves that the value is one. A misspelt key
// would otherwise go unnoticed and leave its default in force.
void CheckKeys(const Json& object, const std::string& place, std::initializer_list<const char*> allowed) {
    if (!object.is_object()) Fail(place, "expected an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (!known) Fail(place, "unknown key '" + it.key() + "'");
    }
}

// Only a missing key gives the fallback; one that is present with another type, null included, is
// an error. The range is tested on the double, before narrowing, because a huge double has no
// float value.
float Number(const Json& object, const char* key, const std::string& place, float fallback, float lo, float hi) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(place + "." + key, "expected a number");
    double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi)
        Fail(place + "." + key, "must be between " + std::to_string(lo) + " and " + std::to_string(hi));
    return static_cast<float>(v);
}

std::string Text(const Json& object, const char* key, const std::string& place, const char* fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) Fail(place + "." + key, "expected text");
    return it->get<std::string>();
}

// Only true and false will do; 0, 1 and "true" in quotes are refused.
bool Flag(const Json& object, const char* key, const std::string& place) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) Fail(place + "." + key, "expected true or false");
    return it->get<bool>();
}

// Takes either form: 440 and "A4" give the same result.
float Pitch(const Json& value, const std::string& place) {
    if (value.is_number()) {
        double hz = value.get<double>();
        if (!(hz > 0 && hz < 20000)) Fail(place, "a frequency must be between 0 and 20000 Hz");
        return static_cast<float>(hz);
    }
    if (!value.is_string()) Fail(place, "expected a pitch name or a frequency");
    auto hz = PitchToHz(value.get<std::string>());
    if (!hz) Fail(place, "'" + value.get<std::string>() + "' is not a pitch");
    return *hz;
}

// A single pitch becomes a list of one, so callers handle a note and a chord alike, and the result
// is never empty.
std::vector<float> Pitches(const Json& value, const std::string& place) {
    std::vector<float> freqs;
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) freqs.push_back(Pitch(value[i], place + "[" + std::to_string(i) + "]"));
        if (freqs.empty()) Fail(place, "a chord needs at least one pitch");
    } else {
        freqs.push_back(Pitch(value, place));
    }
    return freqs;
}

// Keeps the times in order, which Curve::At relies on. Two points may share a time, which makes a
// step. An empty list is accepted, and such a curve reads as 0.
Curve ReadCurve(const Json& value, const std::string& place, float lo, float hi) {
    if (!value.is_array()) Fail(place, "expected a list of [seconds, value] points");
    Curve curve;
    double last = -1;
    for (size_t i = 0; i < value.size(); ++i) {
        const Json& p = value[i];
        std::string at = place + "[" + std::to_string(i) + "]";
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) Fail(at, "expected [seconds, value]");
        // Checked as read: a double beyond a float's range has no float value.
        double t = p[0].get<double>(), v = p[1].get<double>();
        if (!(t >= last)) Fail(at, "times must not go back");
        if (!(t <= 100000)) Fail(at, "a time must be at most 100000 seconds");
        if (!(v >= lo && v <= hi)) Fail(at, "value out of range");
        curve.Points.emplace_back(static_cast<float>(t), static_cast<float>(v));
        last = t;
    }
    return curve;
}

struct Context {
    // The default of 1 matches a tempo of 60.
    double BeatSeconds = 1;
};

// The fallbacks are the struct's own defaults, so those are set in one place. These times are not
// scaled by the tempo.
EnvelopeSettings ReadEnvelope(const Json& j, const std::string& place) {
    CheckKeys(j, place, {"attack", "decay", "sustain", "release"});
    EnvelopeSettings e;
    e.Attack = Number(j, "attack", place, e.Attack, 0, 30);
    e.Decay = Number(j, "decay", place, e.Decay, 0, 30);
    e.Sustain = Number(j, "sustain", place, e.Sustain, 0, 1);
    e.Release = Number(j, "release", place, e.Release, 0, 30);
    return e;
}

FilterSettings ReadFilter(const Json& j, const std::string& place) {
    CheckKeys(j, place, {"type", "cutoff", "cutoff_end", "q", "wobble_rate", "wobble_depth"});
    FilterSettings f;
    // An object without a type is a lowpass; a layer without a filter object never gets here.
    auto type = Text(j, "type", place, "lowpass");
    if (type == "lowpass") f.Type = FilterType::Lowpass;
    else if (type == "highpass") f.Type = FilterType::Highpass;
    else if (type == "bandpass") f.Type = FilterType::Bandpass;
    else Fail(place + ".type", "unknown filter '" + type + "' (lowpass, highpass, bandpass)");
    f.Cutoff = Number(j, "cutoff", place, f.Cutoff, 10, 20000);
    f.CutoffEnd = Number(j, "cutoff_end", place, 0, 0, 20000);
    f.Q = Number(j, "q", place, f.Q, 0.1f, 40);
    f.WobbleRate = Number(j, "wobble_rate", place, 0, 0, 50);
    f.WobbleDepth = Number(j, "wobble_depth", place, 0, 0, 4);
    return f;
}

void ReadRepeat(const Json& j, const std::string& place, const Context& ctx, RepeatSettings& r) {
    CheckKeys(j, place, {"count", "every", "jitter", "pitch_jitter", "gain_jitter", "pan_jitter"});
    // Fractions are cut off, so 2.9 gives 2. The default of 1 plays the notes once.
    r.Count = static_cast<int>(Number(j, "count", place, 1, 1, 10000));
    // Given in beats and stored in seconds: at tempo 120, 0.5 becomes 0.25. The jitters of pitch,
    // gain and pan are not times and stay as written.
    r.Every = Number(j, "every", place, 0, 0, 100000) * ctx.BeatSeconds;
    r.Jitter = Number(j, "jitter", place, 0, 0, 1000) * ctx.BeatSeconds;
    r.PitchJitter = Number(j, "pitch_jitter", place, 0, 0, 24);
    r.GainJitter = Number(j, "gain_jitter", place, 0, 0, 1);
    r.PanJitter = Number(j, "pan_jitter", place, 0, 0, 1);
}

Note ReadNote(const Json& j, const std::string& place, const Context& ctx, bool pitched) {
    CheckKeys(j, place, {"at", "length", "pitch", "velocity", "pan", "bend", "glide_to"});
    Note n;
    n.At = Number(j, "at", place, 0, 0, 100000) * ctx.BeatSeconds;
    n.Length = Number(j, "length", place, 0.1f, 0, 100000) * ctx.BeatSeconds;
    n.Velocity = Number(j, "velocity", place, 1, 0, 4);
    n.Pan = Number(j, "pan", place, 0, -1, 1);
    // Noise may leave out the pitch, as it has none to follow; the other waves may not.
    if (j.contains("pitch")) n.Freqs = Pitches(j["pitch"], place + ".pitch");
    else if (pitched) Fail(place, "a note of a pitched wave needs a 'pitch'");
    if (j.contains("bend")) n.Bend = ReadCurve(j["bend"], place + ".bend", -48, 48);
    // Read after the bend and written over it, so a note with both keeps only the glide.
    if (j.contains("glide_to")) {
        if (n.Freqs.empty()) Fail(place + ".glide_to", "a glide needs a 'pitch' to start from");
        float to = Pitch(j["glide_to"], place + ".glide_to");
        // The distance in semitones: from 220 to 440 Hz is 12 * log2(2) = 12, and a fall is
        // negative. It is measured from the first pitch, and the one bend serves the whole chord.
        float semis = 12 * std::log2(to / n.Freqs[0]);
        n.Bend.Points = {{0.f, 0.f}, {static_cast<float>(n.Length), semis}};
    }
    return n;
}

// A score is a line of tokens: "C4+E4+G4:2" is a chord held two beats, "-:1" a rest of a beat,
// "E5:1@0.6" a softer note; "|" marks bars for the reader and means nothing.
void ReadScore(const Json& j, const std::string& place, const Context& ctx, double startBeats, float legato, Layer& layer) {
    std::string text;
    if (j.is_string()) text = j.get<std::string>();
    else if (j.is_array()) {
        // The lines are joined with a space, so the last note of one and the first of the next
        // cannot run together. Time carries on from line to line.
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_string()) Fail(place + "[" + std::to_string(i) + "]", "expected a line of notes");
            text += j[i].get<std::string>() + " ";
        }
    } else {
        Fail(place, "expected a line of notes or a list of lines");
    }
    std::istringstream in(text);
    std::string token;
    // The position is kept in beats and turned into seconds only when a note is stored.
    double beat = startBeats;
    while (in >> token) {
        if (token == "|") continue;
        // A bare "E5" lasts one beat at full velocity.
        std::string pitches = token, beats = "1", velocity = "1";
        if (auto at = pitches.find('@'); at != std::string::npos) {
            velocity = pitches.substr(at + 1);
            pitches.resize(at);
        }
        if (auto colon = pitches.find(':'); colon != std::string::npos) {
            beats = pitches.substr(colon + 1);
            pitches.resize(colon);
        }
        double length = 0;
        float vel = 1;
        // stod and stof stop at the first character they cannot use, so the count of used
        // characters is compared with the length to refuse "2x". An empty or overflowing number
        // throws by itself and ends in the same message.
        try {
            size_t used = 0;
            length = std::stod(beats, &used);
            if (used != beats.size() || !(length > 0)) throw std::invalid_argument("");
            vel = std::stof(velocity, &used);
            if (used != velocity.size() || !(vel >= 0 && vel <= 4)) throw std::invalid_argument("");
        } catch (const std::exception&) {
            Fail(place, "bad length or velocity in '" + token + "'");
        }
        // A rest stores nothing but still moves the position at the end of the loop.
        if (pitches != "-") {
            Note n;
            n.At = beat * ctx.BeatSeconds;
            // Legato shortens the sound, not the step to the next note: at tempo 120 with 0.9,
            // "C4:2" sounds for 0.9 seconds and the next note starts after 1.
            n.Length = length * legato * ctx.BeatSeconds;
            n.Velocity = vel;
            std::istringstream names(pitches);
            std::string name;
            // "C4+E4+G4" gives one note with three frequencies. A token like ":1" yields no name
            // at all and is refused after the loop.
            while (std::getline(names, name, '+')) {
                auto hz = PitchToHz(name);
                if (!hz) Fail(place, "'" + name + "' in '" + token + "' is not a pitch");
                n.Freqs.push_back(*hz);
            }
            if (n.Freqs.empty()) Fail(place, "no pitch in '" + token + "'");
            layer.Notes.push_back(std::move(n));
        }
        beat += length;
    }
}

// Notes from "notes" and from "score" go into the same list, so a layer may use either or both.
// The checks at the end therefore wait until both are read.
Layer ReadLayer(const Json& j, const std::string& place, const Context& ctx) {
    CheckKeys(j, place,
              {"wave", "softness", "harmonics", "filter", "formants", "envelope", "gain_db", "pan", "vibrato", "tremolo",
               "continuous", "notes", "score", "start", "legato", "repeat"});
    Layer layer;
    auto wave = Text(j, "wave", place, "sine");
    if (wave == "sine") layer.Shape = Wave::Sine;
    else if (wave == "triangle") layer.Shape = Wave::Triangle;
    else if (wave == "square") layer.Shape = Wave::Square;
    else if (wave == "saw") layer.Shape = Wave::Saw;
    else if (wave == "noise") layer.Shape = Wave::Noise;
    else Fail(place + ".wave", "unknown wave '" + wave + "' (sine, triangle, square, saw, noise)");
    layer.Softness = Number(j, "softness", place, layer.Softness, 0.5f, 50);
    if (j.contains("harmonics")) {
        const Json& h = j["harmonics"];
        if (!h.is_array() || h.empty()) Fail(place + ".harmonics", "expected a list of amplitudes");
        for (size_t i = 0; i < h.size(); ++i) {
            std::string at = place + ".harmonics[" + std::to_string(i) + "]";
            if (!h[i].is_number()) Fail(at, "expected a number");
            double amplitude = h[i].get<double>();
            if (!(amplitude >= -10 && amplitude <= 10)) Fail(at, "must be between -10 and 10");
            layer.Harmonics.push_back(static_cast<float>(amplitude));
        }
    }
    if (j.contains("filter")) layer.Filter = ReadFilter(j["filter"], place + ".filter");
    if (j.contains("formants")) {
        const Json& f = j["formants"];
        if (!f.is_array()) Fail(place + ".formants", "expected a list");
        for (size_t i = 0; i < f.size(); ++i) {
            std::string at = place + ".formants[" + std::to_string(i) + "]";
            CheckKeys(f[i], at, {"freq", "path", "q", "gain"});
            Formant formant;
            formant.Freq = Number(f[i], "freq", at, formant.Freq, 20, 20000);
            if (f[i].contains("path")) formant.Path = ReadCurve(f[i]["path"], at + ".path", 20, 20000);
            formant.Q = Number(f[i], "q", at, formant.Q, 0.1f, 40);
            formant.Gain = Number(f[i], "gain", at, formant.Gain, 0, 10);
            layer.Formants.push_back(formant);
        }
    }
    if (j.contains("envelope")) layer.Envelope = ReadEnvelope(j["envelope"], place + ".envelope");
    // Decibels become a plain factor: 0 gives 1, 20 gives 10 and -6 gives about 0.5.
    layer.Gain = std::pow(10.f, Number(j, "gain_db", place, 0, -80, 40) / 20.f);
    layer.Pan = Number(j, "pan", place, 0, -1, 1);
    if (j.contains("vibrato")) {
        CheckKeys(j["vibrato"], place + ".vibrato", {"rate", "depth"});
        // These fallbacks apply only when the object is there, so an empty "vibrato" already
        // switches it on with 5 and 0.1. Without the object the layer keeps its own defaults;
        // tremolo works the same way.
        layer.VibratoRate = Number(j["vibrato"], "rate", place + ".vibrato", 5, 0, 50);
        layer.VibratoDepth = Number(j["vibrato"], "depth", place + ".vibrato", 0.1f, 0, 12);
    }
    if (j.contains("tremolo")) {
        CheckKeys(j["tremolo"], place + ".tremolo", {"rate", "depth"});
        layer.TremoloRate = Number(j["tremolo"], "rate", place + ".tremolo", 5, 0, 200);
        layer.TremoloDepth = Number(j["tremolo"], "depth", place + ".tremolo", 0.5f, 0, 1);
    }
    layer.Continuous = Flag(j, "continuous", place);
    bool pitched = layer.Shape != Wave::Noise;
    if (j.contains("notes")) {
        const Json& notes = j["notes"];
        if (!notes.is_array()) Fail(place + ".notes", "expected a list");
        for (size_t i = 0; i < notes.size(); ++i)
            layer.Notes.push_back(ReadNote(notes[i], place + ".notes[" + std::to_string(i) + "]", ctx, pitched));
    }
    if (j.contains("score")) {
        // Read only along with a score. The start is passed on in beats, because ReadScore does
        // the conversion.
        float legato = Number(j, "legato", place, 0.9f, 0.05f, 1);
        ReadScore(j["score"], place + ".score", ctx, Number(j, "start", place, 0, 0, 100000), legato, layer);
    }
    if (j.contains("repeat")) ReadRepeat(j["repeat"], place + ".repeat", ctx, layer.Repeat);
    // Of all layers, only continuous noise may have no notes. A score made of rests alone counts
    // as having none.
    if (layer.Continuous && pitched && layer.Notes.empty()) Fail(place, "a continuous pitched layer needs a note for its pitch");
    if (!layer.Continuous && layer.Notes.empty()) Fail(place, "the layer has no notes");
    return layer;
}

Recipe ReadRecipe(const Json& j, const std::string& place) {
    CheckKeys(j, place,
              {"description", "channels", "length", "loop", "crossfade", "peak_db", "tempo", "seed", "layers", "delay",
               "reverb"});
    Recipe r;
    r.Channels = static_cast<int>(Number(j, "channels", place, 1, 1, 2));
    r.Tempo = Number(j, "tempo", place, 60, 10, 400);
    // One beat in seconds: 120 gives 0.5. It must stand before the length and the layers, which
    // are converted with it.
    Context ctx{60.0 / r.Tempo};
    r.Length = Number(j, "length", place, 0, 0, 100000) * ctx.BeatSeconds;
    auto loop = Text(j, "loop", place, "none");
    if (loop == "none") r.Loop = LoopMode::None;
    else if (loop == "wrap") r.Loop = LoopMode::Wrap;
    else if (loop == "crossfade") r.Loop = LoopMode::Crossfade;
    else Fail(place + ".loop", "unknown loop '" + loop + "' (none, wrap, crossfade)");
    // The length falls back to 0, so a loop has to name one.
    if (r.Loop != LoopMode::None && r.Length <= 0) Fail(place + ".length", "a loop needs a length");
    r.CrossfadeSeconds = Number(j, "crossfade", place, 1, 0.01f, 30);
    // A loop of 4 seconds allows at most 2. As the fallback is 1 second, a crossfaded loop shorter
    // than 2 seconds has to give its own value.
    if (r.Loop == LoopMode::Crossfade && r.CrossfadeSeconds > r.Length / 2) Fail(place + ".crossfade", "longer than half the loop");
    r.PeakDb = Number(j, "peak_db", place, -3, -40, -0.5f);
    // The upper limit lies below 2 to the power 32, so the conversion to 32 bits cannot overflow.
    r.Seed = static_cast<std::uint32_t>(Number(j, "seed", place, 1, 0, 4e9f));
    if (j.contains("delay")) {
        CheckKeys(j["delay"], place + ".delay", {"time", "feedback", "mix"});
        r.Delay.Time = Number(j["delay"], "time", place + ".delay", 0.25f, 0.001f, 5);
        r.Delay.Feedback = Number(j["delay"], "feedback", place + ".delay", 0.3f, 0, 0.95f);
        r.Delay.Mix = Number(j["delay"], "mix", place + ".delay", 0.2f, 0, 1);
    }
    if (j.contains("reverb")) {
        CheckKeys(j["reverb"], place + ".reverb", {"size", "damping", "mix"});
        r.Reverb.Size = Number(j["reverb"], "size", place + ".reverb", 0.5f, 0, 1);
        r.Reverb.Damping = Number(j["reverb"], "damping", place + ".reverb", 0.5f, 0, 1);
        r.Reverb.Mix = Number(j["reverb"], "mix", place + ".reverb", 0.2f, 0, 1);
    }
    // The key is looked for first, because indexing a constant JSON object by a missing key is
    // undefined in this library.
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        Fail(place + ".layers", "expected a list of at least one layer");
    for (size_t i = 0; i < j["layers"].size(); ++i)
        r.Layers.push_back(ReadLayer(j["layers"][i], place + ".layers[" + std::to_string(i) + "]", ctx));
    // Rendering keeps the whole sound in memory; nothing in a game needs more than minutes.
    constexpr double kLongestSeconds = 600;
    // Checked in seconds, after the tempo: 1000 beats pass at tempo 120, as 500 seconds, but not
    // at 60.
    if (r.Length > kLongestSeconds) Fail(place + ".length", "longer than ten minutes");
    for (size_t i = 0; i < r.Layers.size(); ++i) {
        const Layer& layer = r.Layers[i];
        // How much later the last repeat can start, with the jitter counted in full. Four repeats
        // every 2 seconds with a jitter of 0.5 add 6.5, so a note at 10 lasting 1 ends by 17.5.
        // Releases and echoes are not counted.
        double repeats = (layer.Repeat.Count - 1) * layer.Repeat.Every + layer.Repeat.Jitter;
        for (const Note& n : layer.Notes)
            if (n.At + n.Length + repeats > kLongestSeconds)
                Fail(place + ".layers[" + std::to_string(i) + "]", "its notes run past ten minutes");
    }
    return r;
}

// Gives "hit" for "sounds/hit.sound.json". The longer suffix is tried first, as ".json" alone
// would leave "hit.sound". A file named just ".json" keeps its name, so the stem does not become
// empty there.
std::string StemOf(const std::string& source) {
    auto slash = source.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? source : source.substr(slash + 1);
    for (const char* suffix : {".sound.json", ".json"}) {
        std::string s(suffix);
        if (stem.size() > s.size() && stem.compare(stem.size() - s.size(), s.size(), s) == 0) {
            stem.resize(stem.size() - s.size());
            break;
        }
    }
    return stem;
}

}  // namespace

// Before the first point and after the last, the end values hold; between points the value moves
// in a straight line. With points (0, 0) and (2, 12), time 0.5 gives 3.
float Curve::At(float t) const {
    if (Points.empty()) return 0;
    if (t <= Points.front().first) return Points.front().second;
    // Points at or before t are passed over, so with (0, 1), (0.5, 1), (0.5, 2) the value at 0.5
    // is already 2.
    for (size_t i = 1; i < Points.size(); ++i) {
        auto [t1, v1] = Points[i];
        if (t < t1) {
            auto [t0, v0] = Points[i - 1];
            float span = t1 - t0;
            return span > 0 ? v0 + (v1 - v0) * (t - t0) / span : v1;
        }
    }
    return Points.back().second;
}

// Accepts a capital letter, an optional # or b, an optional minus and exactly one digit, such as
// "C4", "F#3" or "Bb-1". Anything else gives no value, and the caller words the error.
std::optional<float> PitchToHz(const std::string& name) {
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return std::nullopt;
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitones[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') semitone++, i++;
    else if (name[i] == 'b') semitone--, i++;
    // "C#" ends here, having no octave.
    if (i >= name.size()) return std::nullopt;
    bool negative = name[i] == '-';
    if (negative) i++;
    // The length is compared first, so for "C-" the missing digit is never read. It also refuses
    // extra characters, as in "C10".
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = (name[i] - '0') * (negative ? -1 : 1);
    // A4 gives 5 * 12 + 9 = 69, and so exactly 440 Hz; each step of 12 doubles the frequency. A
    // flat or sharp may cross the octave: Cb4 gives 59, the same as B3.
    int midi = (octave + 1) * 12 + semitone;
    return 440.f * std::pow(2.f, (midi - 69) / 12.f);
}

// The error is written only on failure. The recipe's name comes from the source's file name, not
// from the text. Other kinds of exception, such as running out of memory, pass through to the
// caller.
std::optional<Recipe> ParseRecipe(const std::string& text, const std::string& source, std::string& error) {
    try {
        Json j = Json::parse(text);
        Recipe r = ReadRecipe(j, source);
        r.Name = StemOf(source);
        return r;
    } catch (const RecipeError& e) {
        error = e.what();
    } catch (const Json::exception& e) {
        error = source + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<Recipe> LoadRecipe(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file arrives as empty text and is refused by the JSON parser.
    text << in.rdbuf();
    return ParseRecipe(text.str(), path, error);
}

}  // namespace sound
