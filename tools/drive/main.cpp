// shelter-drive: plays the game on the simulated device from a script of taps and checks.
#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "DriveTarget.h"
#include "Options.h"
#include "Runner.h"
#include "Session.h"

namespace {

// A data folder made for one run and removed after it.
class ScratchFolder {
public:
    // mkdtemp writes the real folder name over the six X's, so the pattern must be a writable
    // string, and it holds the finished path afterwards. When it fails the constructor throws, the
    // destructor never runs, and nothing is left to remove.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shelter-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
        _path = pattern;
    }
    // Errors are collected in ec and dropped, since an exception leaving a destructor would end
    // the program. A folder that cannot be removed simply stays behind.
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace

// The exit status tells the kinds of failure apart: 2 for a bad time or size, an unreadable script
// or an exception caught below, 1 for a script with a mistake in it, and otherwise whatever the
// session returns.
int main(int argc, char** argv) {
    // The simulated device has no speakers: the sound still mixes, into the audio library's silent
    // output, unless the caller names another.
    setenv("ALSOFT_DRIVERS", "null", 0);
    CLI::App app{"Plays the game on the simulated device from a script of taps and checks."};
    std::string dataDir, now = "2030-01-01T09:00:00Z", size = "540x960", script = "-";
    std::uint64_t seed = 1;
    double step = 1.0 / 60.0;
    bool allowErrors = false, showcase = false;
    app.add_option("--data-dir", dataDir, "Data folder to play in (default: a fresh temporary one)");
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--now", now, "Virtual wall clock at start, UTC")->capture_default_str();
    app.add_option("--size", size, "Window size in pixels")->capture_default_str();
    app.add_option("--step", step, "Seconds of virtual time per frame")->check(CLI::Range(0.0001, 10.0));
    app.add_flag("--allow-errors", allowErrors, "Errors in the game's log do not fail the run");
    app.add_flag("--showcase", showcase, "Open the engine's showcase room instead of the game");
    app.add_option("script", script, "Script file, or - to read commands one at a time")->capture_default_str();
    app.footer(
        "Besides the commands of the driver's page, a script may hold:\n"
        "  include FILE           plays FILE's commands in place of the line; FILE is relative to the script\n"
        "                         that names it, must lie in the played script's folder, and includes nest\n"
        "                         at most 4 deep\n"
        "  if KEY OP VALUE CMD    runs CMD (with its arguments) only when the state compares so, e.g.\n"
        "                         if questsDone == 0 tap Claim");
    // This macro returns from main by itself on --help or a bad option, with the library's own
    // status, so the option variables are ready to use below it.
    CLI11_PARSE(app, argc, argv);

    // Answers go to standard output; the game's log goes to standard error.
    spdlog::set_default_logger(spdlog::stderr_color_mt("game"));

    drive::RunOptions options;
    // Both values are parsed before either is checked; if both are bad, only --now is reported.
    auto nowMs = drive::ParseUtc(now);
    auto windowSize = drive::ParseSize(size);
    if (!nowMs) {
        std::cerr << "--now: not a UTC time like 2030-01-01T09:00:00Z: " << now << '\n';
        return 2;
    }
    if (!windowSize) {
        std::cerr << "--size: not a size like 540x960: " << size << '\n';
        return 2;
    }
    options.Start.Seed = seed;
    options.Start.NowUtcMs = *nowMs;
    options.Start.Size = *windowSize;
    options.Step = step;
    options.AllowErrors = allowErrors;
    options.Start.Showcase = showcase;
    // For "plays/a.txt" the folder is "plays". A bare "a.txt" has an empty parent path and the "-"
    // session sets none, so both fall back to the current folder.
    if (script != "-") options.ScriptFolder = std::filesystem::path(script).parent_path();
    if (options.ScriptFolder.empty()) options.ScriptFolder = ".";

    // A script file is read whole first, so that a mistake in it costs no start of the game.
    drive::ParsedScript commands;
    if (script != "-") {
        std::ifstream file(script);
        if (!file) {
            std::cerr << "cannot read " << script << '\n';
            return 2;
        }
        commands = drive::ParseScript(file);
        if (!commands.Error.empty()) {
            std::cerr << "fail line " << commands.ErrorLine << ": " << commands.Error << '\n';
            return 1;
        }
    }

    try {
        // Declared ahead of the target and the runner, so it is destroyed after them and the
        // folder goes only once nothing is playing in it. It stays empty when the caller names a
        // data folder, which is therefore kept after the run.
        std::optional<ScratchFolder> scratch;
        if (dataDir.empty())
            scratch.emplace();
        else
            std::filesystem::create_directories(dataDir);
        options.Start.DataDir = dataDir.empty() ? scratch->Path() : dataDir;

        auto target = drive::MakeGameTarget();
        drive::Runner runner(*target, options);
        // In a session the failures are answers and go to standard output with the rest; a script
        // run sends them to standard error.
        if (script == "-") return drive::RunInteractive(runner, std::cin, std::cout);
        return drive::RunScriptFile(runner, commands, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "shelter-drive: " << e.what() << '\n';
        return 2;
    }
}
