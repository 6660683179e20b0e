// A building menu opened on the real game (every building bought, the reception tapped): the
// first time, when its templates are read and instanced, and again once the window is kept.
// Targets: 8 ms and 1 ms. Run from the build folder, beside the built assets.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "DriveTarget.h"
#include "Runner.h"
#include "Script.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/views/BuildingView.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main() {
    char folder[] = "/tmp/menu-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    auto target = drive::MakeGameTarget();
    drive::RunOptions options;
    options.Start.DataDir = folder;
    options.AllowErrors = true;
    drive::Runner runner(*target, options);
    // Booted as a player would be, past the consent prompt and the first tutorial.
    for (const char* line : {"boot", "tutorial passed"}) {
        auto command = drive::ParseLine(line, 1).Parsed;
        if (!command || !runner.Execute(*command).Ok) {
            std::fprintf(stderr, "could not run \"%s\"\n", line);
            return 1;
        }
    }
    auto* buildings = Tessarn::Get::Service<Tessarn::BuildingsSystem>();
    auto* selection = Tessarn::Get::Service<Tessarn::BuildingSelectionService>();
    auto* manager = Tessarn::PopupSystem::PopupManager::Instance();
    if (!buildings || !selection || !manager) {
        std::fprintf(stderr, "the game did not boot\n");
        return 1;
    }
    buildings->BuyAllBuildings();
    for (int i = 0; i < 30; ++i) target->Frame(1.0 / 60, false);
    Tessarn::BuildingView* view = buildings->GetBuildingViewById("Reception");
    if (!view) {
        std::fprintf(stderr, "no reception view\n");
        return 1;
    }

    auto open = [&] {
        const auto start = Clock::now();
        selection->ShowBuildingMenu(view->Origin(), view, std::nullopt);
        // The frame that lays the menu out and makes its selection belongs to the opening.
        target->Frame(1.0 / 60, false);
        return Ms(Clock::now() - start);
    };
    auto close = [&] {
        manager->HidePopupByType(Tessarn::PopupSystem::PopupType::ServiceBuildingMenu);
        for (int i = 0; i < 30; ++i) target->Frame(1.0 / 60, false);
    };
    const double first = open();
    close();
    std::vector<double> again;
    for (int i = 0; i < 30; ++i) {
        again.push_back(open());
        close();
    }
    std::printf("{\"menuFirstOpenMs\": %.3f, \"menuOpenAgainMedianMs\": %.3f, \"menuOpenAgainMaxMs\": %.3f}\n", first,
                Median(again), *std::max_element(again.begin(), again.end()));
    target->Stop();
    std::filesystem::remove_all(folder);
    return 0;
}
