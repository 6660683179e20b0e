/*
 * Switches the inherited write failure on with ENOSPC and off with 0.
 */
#include "platform/simulated/SimDataFolder.h"

#include <cerrno>

namespace platform::simulated {

void SimDataFolder::SetDiskFull(bool full) { FailWrites(full ? ENOSPC : 0); }

}  // namespace platform::simulated
