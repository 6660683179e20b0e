/*
 * Gives the character benchmarks their common ground: reading options, starting the engine on a
 * simulated platform, timing and saving a frame. Start has to succeed before the stage's scenes
 * and templates can be used.
 */
#include "CharacterStage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "Png.h"
#include "engine/animation/AnimationClasses.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/presentation/audio/AudioClasses.h"
#include "platform/simulated/SimWindow.h"

namespace bench {

CharacterBenchOptions ReadCharacterBenchOptions(int argc, char** argv, int defaultFrames) {
    CharacterBenchOptions options{defaultFrames, {}};
    // Arguments are read in pairs. An unknown pair is skipped, a last option without a value is
    // ignored, and a repeated option takes its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        // atoi gives 0 for text that is no number, so both "--frames abc" and "--frames 0" run one
        // frame.
        if (option == "--frames") options.Frames = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--shot") options.Shot = argv[i + 1];
    }
    return options;
}

bool CharacterStage::Start() {
    platform::simulated::Options options;
    options.AssetsRoot = SHELTER_BENCH_ASSETS_DIR;
    Sim = platform::simulated::MakeSimulatedPlatform(options);
    App = std::make_unique<engine::Application>(Sim.Device);
    Renderer = std::make_unique<engine::Renderer>(*Sim.Window);
    if (!Renderer->IsAvailable()) {
        std::fprintf(stderr, "no GL ES 3.0 context\n");
        // App and Renderer are set by now, but Scenes and Templates are not, so the caller must
        // stop here.
        return false;
    }
    Scenes = &engine::SceneRenderer::Install(*App, *Renderer);
    engine::Physics::Install(*App);
    engine::RegisterAnimationClasses(App->Classes());
    Tessarn::RegisterAudioClasses(App->Classes());
    Tessarn::RegisterCharacterViewClasses(App->Classes());
    Templates = &engine::InstallTemplates(*App);
    engine::LoadPalette(App->Get<engine::Resources>());
    return true;
}

double WallSeconds() {
    // A steady clock never runs backwards, but its zero is arbitrary, so only differences between
    // two calls mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WriteFrame(const engine::Renderer& renderer, const std::string& path) {
    const platform::Size size = renderer.FrameSize();
    // An empty string means success. A failure is printed and the run goes on.
    const std::string error = drive::WritePng({size.Width, size.Height, renderer.ReadPixels()}, path);
    if (!error.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
}

}  // namespace bench
