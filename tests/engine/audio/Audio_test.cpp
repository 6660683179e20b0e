#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

/// A folder of short tones written as WAV files, and a count of the log lines meanwhile.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_dir);
        _logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view) {
            if (level != engine::LogLevel::Info) ++Problems;
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_logId);
        fs::remove_all(_dir);
    }

    std::string Tone(const std::string& name, double seconds) {
        const int rate = 44100;
        const auto frames = static_cast<std::uint32_t>(seconds * rate);
        std::string path = (_dir / name).string();
        std::ofstream out(path, std::ios::binary);
        auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4), put32(36 + frames * 2), out.write("WAVEfmt ", 8), put32(16);
        put16(1), put16(1), put32(rate), put32(rate * 2), put16(2), put16(16);
        out.write("data", 4), put32(frames * 2);
        for (std::uint32_t i = 0; i < frames; ++i) put16(static_cast<std::uint16_t>(std::lround(8000 * std::sin(i * 0.06))));
        return path;
    }

    /// Runs frames until `done` holds or a second has passed; the device plays in real time.
    template <class F>
    bool RunUntil(engine::Audio& audio, F done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            audio.Update(0.005f);
        }
        return done();
    }

    int Problems = 0;

private:
    fs::path _dir;
    int _logId = 0;
};

TEST_F(AudioTest, PlaysAndStopsAndFreesTheSourceOfAFinishedSound) {
    engine::Audio audio;
    if (!audio.IsAudible()) GTEST_SKIP() << "no device, not even the null one";
    auto blip = audio.Clip(Tone("blip.wav", 0.02));
    auto hum = audio.Clip(Tone("hum.wav", 5));
    ASSERT_TRUE(blip && hum);
    EXPECT_EQ(audio.Clip(blip->Path()), blip);  // cached by path

    engine::SoundHandle short1 = audio.Play(blip, {.Group = "UI", .Pitch = 1.5f});
    engine::SoundHandle long1 = audio.Play(hum, {.Volume = 0.5f, .Position = glm::vec3(3, 0, 0)});
    ASSERT_TRUE(short1 && long1);
    EXPECT_TRUE(audio.IsPlaying(long1));
    EXPECT_TRUE(RunUntil(audio, [&] { return !audio.IsPlaying(short1); }));
    EXPECT_TRUE(audio.IsPlaying(long1));

    audio.Stop(long1);
    EXPECT_FALSE(audio.IsPlaying(long1));
    audio.Stop(long1);  // twice, and a handle that never was, are harmless
    audio.Stop(engine::SoundHandle{7, 99});
    EXPECT_EQ(Problems, 0);
}

TEST_F(AudioTest, AFullPoolReusesTheOldestOneShotAndNeverALoop) {
    engine::Audio audio({.Sources = 3});
    if (!audio.IsAudible()) GTEST_SKIP() << "no device, not even the null one";
    ASSERT_EQ(audio.PoolSize(), 3u);
    auto hum = audio.Clip(Tone("hum.wav", 5));

    engine::SoundHandle loop = audio.Play(hum, {.Loop = true});
    engine::SoundHandle first = audio.Play(hum);
    engine::SoundHandle second = audio.Play(hum);
    engine::SoundHandle third = audio.Play(hum);
    ASSERT_TRUE(third);
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_FALSE(audio.IsPlaying(first));  // taken over: its handle is stale
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_TRUE(audio.IsPlaying(third));
    audio.Stop(first);  // a stale handle must not stop the sound that took its source
    EXPECT_TRUE(audio.IsPlaying(third));

    audio.StopAll();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(audio.Play(hum, {.Loop = true}));
    EXPECT_FALSE(audio.Play(hum));  // only loops left: refused, with one warning
    EXPECT_FALSE(audio.Play(hum));
    EXPECT_EQ(Problems, 1);
}

TEST_F(AudioTest, MusicCrossfadesAndFollowsTheMixer) {
    engine::Audio audio;
    if (!audio.IsAudible()) GTEST_SKIP() << "no device, not even the null one";
    auto day = audio.Clip(Tone("day.wav", 1));
    auto night = audio.Clip(Tone("night.wav", 1));

    engine::SoundHandle a = audio.CrossfadeMusic(day, 0);
    EXPECT_EQ(audio.CrossfadeMusic(day, 2), a);  // the same track keeps playing
    engine::SoundHandle b = audio.CrossfadeMusic(night, 0.5f);
    EXPECT_NE(a, b);
    audio.Update(0.25f);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    EXPECT_NEAR(audio.Gain(a), 0.5f, 1e-4f);
    EXPECT_NEAR(audio.Gain(b), 0.5f, 1e-4f);
    audio.Update(0.3f);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    EXPECT_EQ(audio.Music(), b);

    EXPECT_FLOAT_EQ(audio.Gain(b), 1);

    audio.Mixer().SetFloat("MasterVolume", -6);
    audio.Update(0.016f);
    EXPECT_NEAR(audio.Gain(b), 0.501f, 0.001f);
    audio.Mixer().SetFloat("MusicVolume", -80);
    audio.Update(0.016f);
    EXPECT_EQ(audio.Gain(b), 0.f);
    EXPECT_TRUE(audio.IsPlaying(b));  // silent, but still going, to come back when turned up
    EXPECT_EQ(Problems, 0);
}

// A long loop is played from its file in pieces: it holds no buffer of its own, keeps playing past
// the second its first pieces last, and a long clip that doesn't loop still ends and frees its source.
TEST_F(AudioTest, LongClipsStreamFromTheirFilesAndLoopOrEnd) {
    engine::Audio audio;
    if (!audio.IsAudible()) GTEST_SKIP() << "no device, not even the null one";
    auto music = audio.Clip(Tone("music.wav", 9));
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->Streamed());
    EXPECT_EQ(music->Buffer(), 0u);
    EXPECT_FALSE(audio.Clip(Tone("tap.wav", 0.1))->Streamed());

    engine::SoundHandle loop = audio.CrossfadeMusic(music, 0);
    ASSERT_TRUE(loop);
    for (int i = 0; i < 300; ++i) {  // 1.5 s, half again what the queued pieces hold
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.Update(0.005f);
    }
    EXPECT_TRUE(audio.IsPlaying(loop));

    audio.StopAll();
    engine::SoundHandle once = audio.Play(music, {.Pitch = 4});  // nine seconds played in about two
    ASSERT_TRUE(once);
    bool ended = false;
    for (int i = 0; i < 800 && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.Update(0.005f);
        ended = !audio.IsPlaying(once);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(Problems, 0);
}

TEST_F(AudioTest, WithoutADeviceEveryCallIsHarmlessAndBadFilesStillReportOnce) {
    engine::Audio audio({.Silent = true});
    EXPECT_FALSE(audio.IsAudible());
    auto clip = audio.Clip(Tone("blip.wav", 0.05));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Seconds(), 0.05, 0.001);
    engine::SoundHandle h = audio.Play(clip, {.Loop = true});
    EXPECT_FALSE(h);
    EXPECT_FALSE(audio.IsPlaying(h));
    audio.Stop(h);
    audio.Fade(h, 0, 1, true);
    audio.CrossfadeMusic(clip, 1);
    audio.SetListener({1, 2, 3}, {0, 0, -1});
    audio.Mixer().SetFloat("SfxVolume", -10);
    audio.Update(0.1f);
    audio.StopAll();
    EXPECT_EQ(Problems, 0);

    EXPECT_FALSE(audio.Play("/nonexistent/mew.wav"));
    EXPECT_FALSE(audio.Play("/nonexistent/mew.wav"));
    EXPECT_EQ(Problems, 1);
}

}  // namespace

// Run on its own (as the test runner does), the device search below is the sound library's first:
// on a machine without a sound card it must end in the game's one line and nothing else.
TEST(AudioDeviceSearch, WithoutASoundCardSaysSoInOneLineAndPrintsNothingElse) {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    const std::string before = drivers ? drivers : "";
    ::setenv("ALSOFT_DRIVERS", "alsa", 1);
    std::vector<std::string> lines;
    int id = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    testing::internal::CaptureStderr();
    bool open = false;
    {
        engine::AudioDevice device;
        open = device.IsOpen();
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    engine::Log::RemoveListener(id);
    if (drivers) ::setenv("ALSOFT_DRIVERS", before.c_str(), 1); else ::unsetenv("ALSOFT_DRIVERS");
    if (open) GTEST_SKIP() << "a sound device opened, or the library had already chosen the null one";

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no sound device, sound off"), std::string::npos) << lines[0];
    // The sound libraries' own failures stay off the terminal.
    EXPECT_EQ(printed, "");
}
