#pragma once
#include <string>
#include <vector>

namespace content {

/// Checks the designer files under `assetsRoot` against the code under `sourceRoot`. Every fault
/// is logged as an error naming the file; the result is the number of faults.
int CheckContent(const std::string& assetsRoot, const std::string& sourceRoot);

}  // namespace content
