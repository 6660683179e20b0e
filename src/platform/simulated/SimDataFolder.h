#pragma once
#include "platform/FileSystemDataFolder.h"

namespace platform::simulated {

/// A data folder on the disk whose storage can be made to fill up, so that a run can meet the
/// failed writes of a full device.
class SimDataFolder : public FileSystemDataFolder {
public:
    using FileSystemDataFolder::FileSystemDataFolder;
    /// Makes every write fail as on a full disk (no space left), or ends that.
    void SetDiskFull(bool full);
};

}  // namespace platform::simulated
