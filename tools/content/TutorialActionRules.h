#pragma once
#include <functional>
#include <string>

namespace content {

/// The actions of the tutorial modules under Tutorials/Modules: each chain of modules (by
/// NextModuleId) gives back every hold it takes (input, clock, signs, saving, spending, spawning,
/// HUD panels) and shows every HUD part again before it ends; a step waits for the player once at
/// most and never both speaks and closes the windows; windows, buildings, special positions, camera
/// targets and interface elements named by an action exist; time scales are above 0; every line
/// has its text in the sheet Tutorials; no step points into a window that sells for real money;
/// and every interface element binds one activation at most. Each fault is one line naming the
/// module file and the action's place.
void CheckTutorialActions(const std::string& assetsRoot,
                          const std::function<bool(const std::string& sheet, const std::string& key)>& hasText);

}  // namespace content
