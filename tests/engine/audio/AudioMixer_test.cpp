/*
 * Checks the mixer's arithmetic without a sound device: decibels become a linear gain, volumes are
 * set by exposed name, and a group's gain combines its own volume with those of its ancestors up
 * to Master.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(AudioMixer, ConvertsDecibelsToGain) {
    struct Case {
        float Db, Gain, Tolerance;
    };
    // Gain is 10^(dB/20), so -20 gives 0.1, but it is capped at 1 above 0 dB and is exactly 0 from
    // -80 down, where the formula would still give 0.0001. A tolerance of 0 demands an exact
    // result.
    const Case cases[] = {
        {0, 1, 0},          {-6, 0.501f, 0.001f}, {-20, 0.1f, 1e-6f},
        {-80, 0, 0},        {-200, 0, 0},         {12, 1, 0},
        {-79.9f, 1.012e-4f, 1e-6f},
        {-std::numeric_limits<float>::infinity(), 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(engine::AudioMixer::DecibelsToGain(c.Db), c.Gain, c.Tolerance) << c.Db << " dB";
}

TEST(AudioMixer, ExposesEachGroupsVolumeClampedToTheRange) {
    engine::AudioMixer mixer;
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -12));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -12.f);
    mixer.SetFloat("MusicVolume", 6);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), 0.f);
    mixer.SetFloat("MusicVolume", -120);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.f);
    EXPECT_EQ(mixer.GroupGain("Music"), 0.f);

    // Taken after the accepted writes, so the refused ones below must leave the version unchanged.
    auto before = mixer.Version();
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.f);
    EXPECT_FALSE(mixer.SetFloat("Volume", -3));
    EXPECT_FALSE(mixer.SetFloat("BananaVolume", -3));
    EXPECT_FALSE(mixer.GetFloat("Music"));
    EXPECT_EQ(mixer.Version(), before);
}

TEST(AudioMixer, AGroupIsAsLoudAsEveryGroupAboveItAllows) {
    engine::AudioMixer mixer;
    ASSERT_TRUE(mixer.AddGroup("Voices", "Sfx"));
    EXPECT_FALSE(mixer.AddGroup("Voices", "Master"));
    EXPECT_FALSE(mixer.AddGroup("Birds", "Nowhere"));

    mixer.SetFloat("MasterVolume", -6);
    mixer.SetFloat("SfxVolume", -6);
    // Decibels add along the chain: -6 and -6 make -12, a gain of about 0.251.
    EXPECT_NEAR(mixer.GroupGain("Voices"), 0.2512f, 0.001f);
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.501f, 0.001f);
    EXPECT_NEAR(mixer.GroupGain("NoSuchGroup"), 0.501f, 0.001f);  // plays as Master

    mixer.SetFloat("MasterVolume", -80);
    EXPECT_EQ(mixer.GroupGain("Voices"), 0.f);
}

}  // namespace
