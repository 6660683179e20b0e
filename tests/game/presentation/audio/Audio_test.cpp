/*
 * Drives the game's sounds from switch to speaker on a silent audio device: the service mutes
 * mixer groups and hands out pooled sources, and spawners, keys, events and animator states ask it
 * for sounds. The fixture builds a scene, the pool and the services around half-second silent
 * clips, and tests advance time with Frames. Most results are read as mixer levels or as the
 * number of sources out of the pool. The last test leaves the fixture aside and plays the shipped
 * sound table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/Toggle.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/pools/PoolClasses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/audio/AudioAnimatorSpawner.h"
#include "game/presentation/audio/AudioClasses.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/audio/AudioSourceShell.h"
#include "game/presentation/audio/AudioToggleWidget.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progress/ProgressEvents.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

using namespace Tessarn;
namespace fs = std::filesystem;

namespace {

const ServiceRegistration kAudioServices[] = {
    {"GameStatisticService", {}, &Tessarn::MakeService<GameStatisticService>},
    {"AudioService", {}, &Tessarn::MakeService<AudioService>},
};

/// A mono 16-bit WAV of silence lasting `seconds`.
std::string Wav(double seconds) {
    // Two bytes per frame: half a second gives 4000 frames and 8000 bytes, so the size written
    // after RIFF is 8036.
    const std::uint32_t rate = 8000, frames = static_cast<std::uint32_t>(seconds * rate), bytes = frames * 2;
    std::string out;
    // Copies the integer as it lies in memory, which suits the format on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    // The format block in its fixed order: block length 16, PCM, one channel, sample rate, bytes
    // per second, bytes per frame and bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(bytes);
    out.append(bytes, '\0');
    return out;
}

/// A scene with the shared pool, silent sound, the statistics and the audio service started.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        assets.Write("SettingsLinker.json", "{}");
        // The pool counts its sources under this template's path, the same one OutOfPool asks for.
        assets.Write("Audio/AudioSource.json", R"({"name": "AudioSource", "components": {"AudioSourceShell": {}}})");
        assets.Write("Sounds/short.wav", Wav(0.5));
        assets.Write("Audio/Shells/short.json", R"({"Name": "short", "Clip": "Sounds/short.wav", "Group": "UI"})");
        assets.Write("Audio/Shells/other.json", R"({"Name": "other", "Clip": "Sounds/short.wav", "Group": "Sfx"})");
        assets.Write("Audio/Shells/loop.json",
                     R"({"Name": "loop", "Clip": "Sounds/short.wav", "Group": "Music", "IsLooping": true})");
        // Has no clip on purpose, for the test of missing clips.
        assets.Write("Audio/Shells/silent.json", R"({"Name": "silent", "Group": "Sfx"})");
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = assets.Root();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<engine::Audio>(engine::Audio::Settings{.Sources = 4, .Silent = true}));
        // Classes are registered before anything is created from a template, since templates name
        // their components by class.
        engine::RegisterUiClasses(app->Classes());
        RegisterPoolClasses(app->Classes());
        RegisterAudioClasses(app->Classes());
        app->Scenes().Register("Core", 0, [](engine::Scene& s) { s.CreateObject("World"); });
        app->Scenes().Load("Core");
        CommonLocalPool::CreateInstance(true);
        // The music's start level, to be restored on unmute.
        Mixer().SetFloat("MusicVolume", -6);
        auto& locator = app->Install(std::make_unique<ServiceLocator>());
        // The services start after the music level is set. They silence the mixer, and unmuting
        // brings back the level found at start, so a level set later would not be the one
        // restored.
        locator.Init(kAudioServices);
        locator.OnStart();
        audio = Get::Service<AudioService>();
        statistic = &Get::Service<GameStatisticService>()->GeneralStatistic();
    }
    engine::AudioMixer& Mixer() { return app->Get<engine::Audio>().Mixer(); }
    // Dereferences the level unchecked, so the name must be a parameter the mixer has.
    float Db(const char* param) { return *Mixer().GetFloat(param); }
    // Stands for the end of loading. The service applies the saved switches on this event, so a
    // test sets the statistic's fields before calling it.
    void LoadProgress() { EventBuses::Current().Service.Publish(EventProgressLoaded{}); }
    void Frames(int n) {
        // Each frame is a tenth of a second, so a half-second clip is still playing after four
        // frames and over after six.
        for (int i = 0; i < n; ++i) app->RunFrame(0.1, false);
    }
    int OutOfPool() { return CommonLocalPool::Instance()->GetSpawnedCount("Audio/AudioSource"); }
    // Starts nothing by itself, so the counts depend on the test's own calls. Pass an empty shell
    // when the test fills RandomShells instead.
    AudioSceneSpawner& Spawner(const std::string& shell) {
        auto& object = app->Scenes().Active()->CreateObject("Spawner");
        auto& spawner = object.AddComponent<AudioSceneSpawner>();
        spawner.PlayOnEnable = false;
        spawner.Shell = shell;
        return spawner;
    }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    // Declared after the device and the assets, so it is destroyed before them. The two pointers
    // below are borrowed from its services and are valid only while it lives.
    std::unique_ptr<engine::Application> app;
    AudioService* audio = nullptr;
    GeneralStatistic* statistic = nullptr;
};

}  // namespace

TEST_F(AudioTest, SilentUntilTheProgressLoadsThenAsTheSavedSwitchesSay) {
    for (const char* param : {"SfxVolume", "MusicVolume", "AmbientVolume", "GuiVolume", "MergeVolume"})
        EXPECT_EQ(Db(param), engine::AudioMixer::kSilentDb) << param;
    EXPECT_TRUE(audio->GetMute(AudioGroup::UI));

    // One saved switch covers effects, ambience and merge sounds, while the interface has its own
    // and stays audible.
    statistic->SfxMute = true;
    LoadProgress();
    EXPECT_TRUE(audio->GetMute(AudioGroup::Sfx));
    EXPECT_TRUE(audio->GetMute(AudioGroup::Ambient));
    EXPECT_TRUE(audio->GetMute(AudioGroup::Merge));
    EXPECT_FALSE(audio->GetMute(AudioGroup::UI));
    EXPECT_EQ(Db("GuiVolume"), 0);
    // Unmuting restores the level the mixer had at start, not 0 dB.
    EXPECT_EQ(Db("MusicVolume"), -6);
    EXPECT_EQ(Db("AmbientVolume"), engine::AudioMixer::kSilentDb);
    // Applying what is saved writes nothing back.
    sim.Device.Data->Flush();
    EXPECT_FALSE(sim.Device.Data->Read("generalStatistic.bin").has_value());
}

TEST_F(AudioTest, TheSoundSwitchMutesEveryEffectGroupAndRecordsEffectsAndInterface) {
    LoadProgress();
    auto& object = app->Scenes().Active()->CreateObject("Settings");
    auto& sfx = object.AddComponent<engine::Toggle>();
    auto& music = object.AddComponent<engine::Toggle>();
    // Switched off before the widget is added, so its toggles can be set before it wakes.
    object.SetActive(false);
    auto& widget = object.AddComponent<AudioToggleWidget>();
    widget.SfxToggle = engine::Ref<engine::Toggle>(&sfx);
    widget.MusicToggle = engine::Ref<engine::Toggle>(&music);
    statistic->MusicMute = true;
    audio->ToggleMute(AudioGroup::Music, true, false);
    // Waking copies the mute state into the toggles the other way round: a toggle is on when its
    // group is not muted.
    object.SetActive(true);
    EXPECT_TRUE(sfx.IsOn);
    EXPECT_FALSE(music.IsOn);

    // Four groups fall silent, but the statistic is checked for two: ambience and merge take their
    // state from the effects switch at the next load.
    widget.ToggleSFX(false);
    for (AudioGroup g : {AudioGroup::Sfx, AudioGroup::UI, AudioGroup::Ambient, AudioGroup::Merge})
        EXPECT_TRUE(audio->GetMute(g));
    EXPECT_TRUE(statistic->SfxMute);
    EXPECT_TRUE(statistic->UiMute);
    widget.ToggleMusic(true);
    EXPECT_FALSE(statistic->MusicMute);
    EXPECT_EQ(Db("MusicVolume"), -6);
    // Each switch reaches the statistics file at once, so closing the game keeps it.
    sim.Device.Data->Flush();
    // A missing file becomes empty text, so the search below fails with a message instead of
    // reading an empty optional.
    const std::string saved = sim.Device.Data->Read("generalStatistic.bin").value_or("");
    EXPECT_NE(saved.find("\"SfxMute\": true"), std::string::npos) << saved.substr(0, 400);

    // After a restart ambient and merge sounds follow the effects switch again.
    audio->ToggleMute(AudioGroup::Ambient, false, true);
    LoadProgress();
    EXPECT_TRUE(audio->GetMute(AudioGroup::Ambient));
    EXPECT_TRUE(audio->GetMute(AudioGroup::Merge));
}

TEST_F(AudioTest, AOneShotReturnsToThePoolAfterItsClipAndALoopStaysUntilReleased) {
    auto clip = AudioService::LoadClip("Sounds/short.wav");
    ASSERT_TRUE(clip);
    AudioSourceShell* once = audio->Play(clip, glm::vec3(0), AudioGroup::UI);
    AudioSourceShell* loop = audio->Play(clip, glm::vec3(0), AudioGroup::Music, true, 1, false, true);
    AudioSourceShell* plain = audio->Play(clip);
    ASSERT_TRUE(once && loop && plain);
    // The group UI goes out through the mixer group named Gui.
    EXPECT_EQ(once->OutputGroup(), "Gui");
    // A sound of no group plays past every switch.
    EXPECT_EQ(plain->OutputGroup(), "");
    EXPECT_EQ(OutOfPool(), 3);
    // 0.4 seconds have passed, less than the clip's 0.5, so the three sources are still out.
    Frames(4);
    EXPECT_EQ(OutOfPool(), 3);
    // 0.6 seconds in total: the two one-shots have gone back and the loop remains.
    Frames(2);
    EXPECT_EQ(OutOfPool(), 1);
    Frames(20);
    EXPECT_EQ(OutOfPool(), 1);
    // A loop has no end that would return it, so whoever started it has to release it.
    ObjectPoolExtensions::Release(*loop);
    EXPECT_EQ(OutOfPool(), 0);
    // The next sound reuses a pooled source.
    AudioSourceShell* next = audio->Play(clip);
    // The order in which the pool hands sources out is left open. The old pointers are compared,
    // not used, because those sources were returned.
    EXPECT_TRUE(next == once || next == loop || next == plain);
}

TEST_F(AudioTest, MissingShellsAndClipsAreLoggedAndPlayNothing) {
    support::ErrorLog log;
    EXPECT_EQ(audio->Play(nullptr, glm::vec3(1, 2, 3)), nullptr);
    // Loading succeeds even without a clip; the shell is turned down when it is played.
    auto silent = AudioService::LoadShell("Audio/Shells/silent");
    ASSERT_TRUE(silent);
    // Played with and without a position, as the two calls log different messages: the first names
    // the position, the second does not.
    EXPECT_EQ(audio->Play(silent.TryGet(), glm::vec3(0)), nullptr);
    EXPECT_EQ(audio->Play(silent.TryGet()), nullptr);
    // An ASSERT, because the lines are indexed next and a shorter list would be read past its end.
    ASSERT_EQ(log.Lines.size(), 3u);
    EXPECT_NE(log.Lines[0].find("No shell set, could not play audio at pos (1.0"), std::string::npos);
    EXPECT_NE(log.Lines[1].find("No clip set for audio clip shell silent! Position: "), std::string::npos);
    EXPECT_NE(log.Lines[2].find("No clip set for audio clip shell silent!"), std::string::npos);
    // Comes after the lines were counted, so whatever this path may log does not disturb the
    // check.
    EXPECT_EQ(AudioService::LoadClip("../secret.wav"), engine::Shared<engine::AudioClip>());
}

TEST_F(AudioTest, ASoundAboveTheGroundPlaysWhereTheViewMeetsTheGround) {
    auto& cameraObject = app->Scenes().Active()->CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::CameraComponent>();
    camera.LookAt(glm::vec3(0), 0, 45, 20);
    // Read after LookAt, which turns the camera.
    const glm::vec3 f = cameraObject.GetTransform().Forward();
    AudioSourceShell* shell = audio->Play(AudioService::LoadClip("Sounds/short.wav"), glm::vec3(1, 10, 2), AudioGroup::Sfx);
    ASSERT_NE(shell, nullptr);
    const glm::vec3 at = shell->GetTransform().Position();
    // The sound's height of 10 is multiplied by the x and z parts of the camera's forward
    // direction and added to its position, while y drops to 0.
    EXPECT_NEAR(at.x, 1 + 10 * f.x, 1e-4);
    EXPECT_NEAR(at.y, 0, 1e-4);
    EXPECT_NEAR(at.z, 2 + 10 * f.z, 1e-4);
}

TEST_F(AudioTest, AnExcludingSpawnerAlternatesAndWithOneShellFindsNothingEverySecondPlay) {
    auto& two = Spawner("");
    two.RandomShells = {"Audio/Shells/short", "Audio/Shells/other"};
    // With two shells, leaving out the previous one leaves a single choice, so the result is the
    // same on every run despite the random pick.
    two.ExcludePreviousSoundFromRandom = true;
    std::vector<std::string> chosen;
    for (int i = 0; i < 4; ++i) {
        two.PlaySound();
        chosen.push_back(two.LastShell());
        // Lets the clip end and its source return before the next play.
        Frames(6);
    }
    for (std::size_t i = 1; i < chosen.size(); ++i) EXPECT_NE(chosen[i], chosen[i - 1]);
    EXPECT_EQ(two.SpawnedCount(), 0u);  // all returned, and forgotten

    auto& one = Spawner("");
    one.RandomShells = {"Audio/Shells/short"};
    one.ExcludePreviousSoundFromRandom = true;
    support::ErrorLog log;
    // The first play uses the one shell, the second finds it excluded and logs a line, and the
    // third may use it again. Four plays give two sounds and two lines. No frame runs in between,
    // so both sources are still out.
    for (int i = 0; i < 4; ++i) one.PlaySound();
    EXPECT_EQ(log.Lines.size(), 2u);
    EXPECT_EQ(one.SpawnedCount(), 2u);
    // Disabled, it returns what it started.
    one.Owner().SetActive(false);
    EXPECT_EQ(one.SpawnedCount(), 0u);
    EXPECT_EQ(OutOfPool(), 0);
}

TEST_F(AudioTest, KeysPlayTheirSpawnersAndAHardCurrencyTriggerPlaysItsOwn) {
    auto& handlerObject = app->Scenes().Active()->CreateObject("Audio");
    // Inactive while its pairs and spawner are filled in, so the handler does not wake half set
    // up.
    handlerObject.SetActive(false);
    auto& handler = handlerObject.AddComponent<AudioHandler>();
    auto& coins = Spawner("Audio/Shells/short");
    auto& gems = Spawner("Audio/Shells/other");
    // The key appears twice on purpose: the first pair wins, and the second spawner stays silent
    // when the key is played.
    handler._audioPairList = {{"coin", engine::Ref<AudioSceneSpawner>(&coins)}, {"coin", engine::Ref<AudioSceneSpawner>(&gems)}};
    handler._isHardCurrencyAudioSceneSpawner = engine::Ref<AudioSceneSpawner>(&gems);
    handlerObject.SetActive(true);

    handler.Play("coin");
    handler.Play("Coin");  // exact keys only
    EXPECT_EQ(coins.SpawnedCount(), 1u);
    EXPECT_EQ(gems.SpawnedCount(), 0u);
    // The hard currency flag takes the place of the key: coins stays at one sound here and reaches
    // two with the next, plain trigger.
    ViewEventBus::Publish(EventAudioTrigger{.Key = "coin", .IsHardCurrency = true});
    EXPECT_EQ(gems.SpawnedCount(), 1u);
    ViewEventBus::Publish(EventAudioTrigger{.Key = "coin"});
    EXPECT_EQ(coins.SpawnedCount(), 2u);
}

TEST_F(AudioTest, EnteringAStateAgainEndsItsFirstSoundBeforeTheSecond) {
    app->Scenes().Active()->CreateObject("Audio").AddComponent<AudioHandler>();
    auto& object = app->Scenes().Active()->CreateObject("Cat");
    auto& animator = object.AddComponent<engine::Animator>();
    AudioAnimatorSpawner behaviour;
    // A loop does not end by itself, so any return to the pool in this test comes from entering or
    // leaving the state.
    behaviour._shell = "Audio/Shells/loop";
    behaviour.OnStateEnter(animator, {});
    AudioSourceShell* first = behaviour.SourceOf(animator);
    ASSERT_NE(first, nullptr);
    // The first source must go back before the second is taken. The other way round two would be
    // out at once, and the pointer would differ.
    behaviour.OnStateEnter(animator, {});
    AudioSourceShell* second = behaviour.SourceOf(animator);
    EXPECT_EQ(OutOfPool(), 1);
    EXPECT_EQ(second, first);  // the pooled source, returned and started again
    behaviour.OnStateExit(animator, {});
    EXPECT_EQ(OutOfPool(), 0);
    EXPECT_EQ(behaviour.SourceOf(animator), nullptr);
}

TEST(AudioAssets, EveryNamedKeyMusicAndAmbiencePlayAClipFromTheShippedTable) {
    support::AssetFolder assets;
    assets.Write("SettingsLinker.json", "{}");
    const fs::path built = SHELTER_ASSETS_DIR;
    // The shipped folders are copied next to the settings file written above, so the test adds its
    // own file without touching the built assets.
    fs::copy(built / "Audio", fs::path(assets.Root()) / "Audio", fs::copy_options::recursive);
    fs::copy(built / "Sounds", fs::path(assets.Root()) / "Sounds", fs::copy_options::recursive);
    platform::simulated::Options options;
    options.WithGraphics = false;
    options.AssetsRoot = assets.Root();
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    // Declared after assets and sim, so it is destroyed before both.
    engine::Application app(sim.Device);
    app.Install(std::make_unique<engine::Audio>(engine::Audio::Settings{.Silent = true}));
    RegisterPoolClasses(app.Classes());
    RegisterAudioClasses(app.Classes());
    RegisterLightingClasses(app.Classes());
    app.Scenes().Register("Core", 0, [](engine::Scene&) {});
    app.Scenes().Load("Core");
    CommonLocalPool::CreateInstance(true);
    app.Install(std::make_unique<ServiceLocator>()).Init(kAudioServices);
    // Noon is set before the template is created, so the day's ambience is the one that starts
    // with it.
    Get::ViewVars().GameDayTime.SetValue(TimeSpan::FromHours(12));

    support::ErrorLog log;
    engine::GameObject* root = engine::InstallTemplates(app).Instantiate("Audio/AudioHandler", *app.Scenes().Active());
    ASSERT_NE(root, nullptr);
    auto* handler = AudioHandler::Instance();
    ASSERT_NE(handler, nullptr);
    // Music and the day's ambience start with the scene; the night's waits for the evening.
    EXPECT_EQ(CommonLocalPool::Instance()->GetSpawnedCount("Audio/AudioSource"), 2);
    for (const char* key : {"sfx_ui_open", "sfx_ui_close", "sfx_ui_tabSwitch", "ui_not_enough_currency",
                            "sfx_ui_coinSpend", "ui_item_purchase", "ui_premium_purchase", "ui_card_upgrade",
                            "ui_new_pet", "ui_quest_complete"}) {
        // Counted afresh for each key, because no frame runs in this test and the earlier sounds
        // are still out.
        const int before = CommonLocalPool::Instance()->GetSpawnedCount("Audio/AudioSource");
        handler->Play(key);
        EXPECT_EQ(CommonLocalPool::Instance()->GetSpawnedCount("Audio/AudioSource"), before + 1) << key;
    }
    // The last source in the count below: two loops from the start, ten keys and this click make
    // thirteen, and swapping one ambience for the other leaves the sum unchanged.
    handler->PlayMissClick();
    // The ambience follows the time of day: crickets from ten in the evening, birds again at seven.
    Get::ViewVars().GameDayTime.SetValue(TimeSpan::FromHours(23));
    EXPECT_TRUE(root->Find("Ambience/Night")->ActiveSelf());
    EXPECT_FALSE(root->Find("Ambience/Day")->ActiveSelf());
    // The day's loop went back to the pool as the night's came out of it.
    EXPECT_EQ(CommonLocalPool::Instance()->GetSpawnedCount("Audio/AudioSource"), 13);
    // Seven o'clock sharp already belongs to the day.
    Get::ViewVars().GameDayTime.SetValue(TimeSpan::FromHours(7));
    EXPECT_FALSE(root->Find("Ambience/Night")->ActiveSelf());
    EXPECT_TRUE(root->Find("Ambience/Day")->ActiveSelf());
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}
