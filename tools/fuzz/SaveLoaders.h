#pragma once
#include <string_view>

namespace Tessarn {

/// Runs one input through the progress and statistics loaders the way a start does (read,
/// repair, migrate) and writes what was read back out, reading that once more. Returns normally
/// for any input; anything else is a fault.
void FeedSaveLoaders(std::string_view bytes);

}  // namespace Tessarn
