/*
 * Renders sound recipes to 16-bit samples and measures the result instead of comparing it with
 * stored audio. Recipes come from the asset folder or from inline JSON, then pass through
 * rendering and PCM conversion to checks on peak level, edges and loop seams. The remaining tests
 * cover the parser's error messages and the conversion of pitch names to frequencies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sound/SoundRecipe.h"
#include "sound/SoundRender.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFullScale = 32767;

std::vector<std::string> RecipePaths() {
    std::vector<std::string> paths;
    for (const auto& e : fs::directory_iterator(fs::path(SHELTER_SOURCE_DIR) / "assets" / "Sounds"))
        if (e.path().string().ends_with(".sound.json")) paths.push_back(e.path().string());
    // Directory iteration has no specified order; sorting keeps the order of runs and failures
    // stable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

int Peak(const std::vector<std::int16_t>& pcm) {
    int peak = 0;
    // Widening to int first matters for -32768, whose absolute value doesn't fit in 16 bits.
    for (auto s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

/// The largest step between neighbouring samples of one channel within `span` frames either side
/// of the loop's seam: the jump across the seam must look like one of these.
int LocalStep(const std::vector<std::int16_t>& pcm, int channels, int channel, std::size_t span = 64) {
    // With the default span this compares 63 pairs at each end and leaves out the seam itself. The
    // clip needs at least `span` frames, or the unsigned frames - f - 1 wraps around.
    const std::size_t frames = pcm.size() / channels;
    int step = 0;
    auto at = [&](std::size_t f) { return static_cast<int>(pcm[f * channels + channel]); };
    for (std::size_t f = 1; f < span; ++f) {
        step = std::max(step, std::abs(at(f) - at(f - 1)));
        step = std::max(step, std::abs(at(frames - f) - at(frames - f - 1)));
    }
    return step;
}

TEST(SoundRender, EveryRecipeRendersBelowFullScaleWithoutClicksAtItsEdgesOrSeams) {
    auto paths = RecipePaths();
    // Keeps the loop from passing with few or no recipes, for instance when the folder is wrong.
    ASSERT_GE(paths.size(), 15u);
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        std::string error;
        auto recipe = sound::LoadRecipe(path, error);
        ASSERT_TRUE(recipe) << error;
        sound::SampleBuffer buffer = sound::Render(*recipe);
        auto pcm = sound::ToPcm16(buffer);
        // Also gives LocalStep the 64 frames it reads at each end.
        ASSERT_GT(buffer.Frames(), 100u);

        int peak = Peak(pcm);
        EXPECT_LT(peak, kFullScale);
        // Converts the peak back to decibels: 16422 of 32767 is about -6 dB.
        EXPECT_NEAR(20 * std::log10(peak / double(kFullScale)), recipe->PeakDb, 0.2);

        const int ch = buffer.Channels;
        for (int c = 0; c < ch; ++c) {
            // Samples are interleaved, so the last frame starts at size - ch. In a stereo clip of
            // 200 samples, channel 1 ends at index 199.
            int first = pcm[c], last = pcm[pcm.size() - ch + c];
            if (recipe->Loop == sound::LoopMode::None) {
                // Integer division makes the limit 163, about half a percent of full scale: a
                // one-shot must start and end near silence or it clicks.
                EXPECT_LT(std::abs(first), kFullScale / 200);
                EXPECT_LT(std::abs(last), kFullScale / 200);
            } else {
                // Played round, the last sample leads into the first like any other pair.
                EXPECT_LE(std::abs(last - first), 2 * LocalStep(pcm, ch, c) + 2) << "channel " << c;
            }
        }
    }
}

TEST(SoundRender, ABreezeLoopsSeamlesslyWhereACutWouldJump) {
    std::string error;
    auto recipe = sound::ParseRecipe(
        R"({"length": 4, "loop": "crossfade", "crossfade": 0.5, "layers": [{"wave": "noise", "continuous": true,
            "filter": {"type": "lowpass", "cutoff": 300, "wobble_rate": 0.3, "wobble_depth": 0.5}}]})",
        "breeze.sound.json", error);
    ASSERT_TRUE(recipe) << error;
    auto pcm = sound::ToPcm16(sound::Render(*recipe));
    // One channel for exactly four seconds, 176400 samples: the crossfade must not change the
    // loop's length.
    EXPECT_EQ(pcm.size(), 4u * 44100);
    EXPECT_LE(std::abs(pcm.back() - pcm.front()), 2 * LocalStep(pcm, 1, 0) + 2);
    pcm.resize(pcm.size() / 3);  // a loop cut a third of the way in, without the crossfade
    // The control case: the same bound, measured again at the new end, must be exceeded, which
    // shows that it can detect a jump.
    EXPECT_GT(std::abs(pcm.back() - pcm.front()), 2 * LocalStep(pcm, 1, 0) + 2);
}

TEST(SoundRender, ALoudRecipeIsStillNormalisedToItsPeak) {
    std::string error;
    auto recipe = sound::ParseRecipe(
        R"({"peak_db": -6, "layers": [{"wave": "square", "gain_db": 40, "notes": [{"pitch": "C4", "length": 0.2},
            {"at": 0.05, "pitch": [60, 90, 120], "length": 0.2}]}]})",
        "loud.sound.json", error);
    ASSERT_TRUE(recipe) << error;
    auto pcm = sound::ToPcm16(sound::Render(*recipe));
    // A 40 dB gain multiplies the amplitude by 100, and the two notes overlap from 0.05 to 0.2
    // seconds, yet the peak must land near 16416, which is -6 dB.
    EXPECT_NEAR(Peak(pcm), kFullScale * 0.501, 40);
}

TEST(SoundRender, ABadRecipeNamesTheFileAndThePlace) {
    struct Case {
        const char* Json;
        // Text the error must contain besides the file name: a path into the JSON, or a phrase
        // from the message.
        const char* Place;
    };
    const Case cases[] = {
        {R"({"layers": [{"wave": "sine", "notes": [{"pitch": "H4"}]}]})", "layers[0].notes[0].pitch"},
        {R"({"layers": [{"wave": "sine", "notes": [{"pitch": "C4", "atack": 1}]}]})", "unknown key 'atack'"},
        {R"({"layers": [{"wave": "kazoo", "notes": []}]})", "layers[0].wave"},
        {R"({"loop": "wrap", "layers": [{"wave": "noise", "continuous": true}]})", ".length"},
        {R"({"layers": [{"score": "C4:2 E4:x"}]})", "layers[0].score"},
        {R"({"layers": [{"notes": [{"pitch": "C4", "bend": [[0.2, 1], [0.1, 0]]}]}]})", "bend[1]"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"wave": 3, "notes": [{"pitch": "C4"}]}]})", "layers[0].wave"},
        {R"({"layers": [{"notes": [{"pitch": "C4"}], "repeat": {"count": 9000, "every": 100}}]})", "ten minutes"},
        {R"({"layers": [)", "bad.sound.json"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(sound::ParseRecipe(c.Json, "bad.sound.json", error)) << c.Json;
        EXPECT_NE(error.find("bad.sound.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Place), std::string::npos) << error;
    }
}

TEST(SoundRender, PitchNamesFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(*sound::PitchToHz("A4"), 440.f);
    // C4 lies nine semitones below A4, so 440 * 2^(-9/12) = 261.63. F#5 lies nine above, giving
    // 739.99.
    EXPECT_NEAR(*sound::PitchToHz("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(*sound::PitchToHz("F#5"), 739.99f, 0.01f);
    EXPECT_EQ(*sound::PitchToHz("Bb3"), *sound::PitchToHz("A#3"));
    // A name needs a capital letter from A to G and a single octave digit; a missing octave, a
    // second digit or a lower-case letter is refused.
    for (const char* bad : {"", "A", "H4", "C#", "C44", "c4"}) EXPECT_FALSE(sound::PitchToHz(bad)) << bad;
}

}  // namespace
