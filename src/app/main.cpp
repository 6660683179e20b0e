/*
 * Reads the command line, builds the desktop device and the engine, and runs the game until its
 * loop ends. The exit code is 2 for a bad window size, 1 for a missing display or an exception,
 * and 0 after a normal run.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

#include "app/DesktopLoop.h"
#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DisplayCheck.h"

namespace {
// Cuts the program's own name off its path: "/opt/shelter/game" gives "/opt/shelter/assets", and a
// bare "game" gives "./assets".
std::string DefaultAssetsRoot(const char* argv0) {
    std::string self = argv0;
    auto slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/assets";
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Tessarn Shelter"};
    platform::desktop::Options options;
    app::StartOptions start;
    app::LoopOptions loop;
#ifdef SHELTER_DEV_MENU
    start.DeveloperTools = true;
#endif
    std::string size = "540x960";
    cli.add_option("--data-dir", options.DataDir, "folder for saves and preferences");
    cli.add_option("--assets", options.AssetsRoot, "folder of the built assets");
    cli.add_option("--size", size, "window size, WIDTHxHEIGHT");
    cli.add_option("--time-host", start.TimeHost, "host of the network time service");
    cli.add_option("--stats", loop.StatsSeconds, "run this many seconds, then print the frame statistics and quit")
        ->check(CLI::PositiveNumber);
    // Returns from main itself after --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    if (options.AssetsRoot.empty()) options.AssetsRoot = DefaultAssetsRoot(argv[0]);
    // The count is tested first, so the two numbers are compared only when both were read; 63x960
    // is refused and 64x64 accepted.
    if (std::sscanf(size.c_str(), "%dx%d", &options.WindowSize.Width, &options.WindowSize.Height) != 2 ||
        options.WindowSize.Width < 64 || options.WindowSize.Height < 64) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT, for example 540x960\n");
        return 2;
    }

    if (auto missing = platform::desktop::MissingDisplay()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }

    try {
        // Declared before the engine, which keeps a reference to it, so the engine is destroyed
        // first.
        platform::Platform device = platform::desktop::MakeDesktopPlatform(options);
        engine::EngineOptions engineOptions;
        engineOptions.Render.PresentToWindow = true;
        engine::Engine engine(device, engineOptions);
        app::StartGame(engine, start);
        app::RunDesktopLoop(engine, loop);
        device.Data->Flush();
    } catch (const std::exception& e) {
        engine::Log::Error("[App] The game stopped: {}", e.what());
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
