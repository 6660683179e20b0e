#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/tutorial/TutorialModuleData.h"

namespace engine {
class ClassRegistry;
class Resources;
}  // namespace engine

namespace Tessarn {

/// Where the module files lie, one module each, the file's name being the module's id.
inline constexpr const char* kTutorialModulesFolder = "Tutorials/Modules";

/// A module file read: the module (none when the file is not a module at all) and how many faults
/// were logged. A record of an unknown or wrong class is left out of its step; a wrong field keeps
/// its default.
struct TutorialModuleRead {
    std::unique_ptr<TutorialModuleData> Module;
    int Errors = 0;
};

/// Reads a module's text. Every fault is one error line naming the file and the JSON pointer.
TutorialModuleRead ReadTutorialModule(std::string_view text, std::string id, std::string_view fileName,
                                      const engine::ClassRegistry& classes);

/// Every module file of the assets, in the order of their ids; `errors` (when given) gains the
/// faults met.
std::vector<std::unique_ptr<TutorialModuleData>> LoadTutorialModules(const engine::Resources& resources,
                                                                     const engine::ClassRegistry& classes,
                                                                     int* errors = nullptr);

}  // namespace Tessarn
