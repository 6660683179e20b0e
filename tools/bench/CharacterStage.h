#pragma once
// What the benches of walking characters share: their options, a simulated phone that draws the
// game's character views from the bench assets, the wall clock, and the last frame as a PNG.
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace bench {

/// --frames N (at least 1) and --shot PATH, in any order.
struct CharacterBenchOptions {
    int Frames = 0;
    std::string Shot;
};
CharacterBenchOptions ReadCharacterBenchOptions(int argc, char** argv, int defaultFrames);

/// The phone, its GL context and scene renderer, with the animation, audio and character view
/// classes, the templates and the palette installed.
struct CharacterStage {
    /// False, with a line on stderr, when the device has no GL ES 3.0 context.
    bool Start();

    platform::simulated::Simulated Sim;
    std::unique_ptr<engine::Application> App;
    std::unique_ptr<engine::Renderer> Renderer;
    engine::SceneRenderer* Scenes = nullptr;
    engine::TemplateLibrary* Templates = nullptr;
};

double WallSeconds();
/// Writes the renderer's last frame; a failure is told on stderr.
void WriteFrame(const engine::Renderer& renderer, const std::string& path);

}  // namespace bench
