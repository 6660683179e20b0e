#pragma once
#include <string>

namespace content {

/// The tutorial modules under `assetsRoot`/Tutorials/Modules: every file parses and names known
/// record classes with known fields; module ids are unique; no step is without actions; every
/// next module exists and no chain of next modules comes back on itself. Each fault names the file
/// and the place.
void CheckTutorialModules(const std::string& assetsRoot);

}  // namespace content
