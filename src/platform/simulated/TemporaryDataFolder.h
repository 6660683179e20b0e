#pragma once
#include "platform/simulated/SimDataFolder.h"

namespace platform::simulated {

/// A fresh data folder under $TMPDIR (or /tmp), removed with everything in it at destruction, so
/// that every simulated run starts from nothing and leaves nothing behind.
class TemporaryDataFolder : public SimDataFolder {
public:
    /// Throws std::runtime_error when no folder can be made.
    explicit TemporaryDataFolder(MainThreadQueue& mainThread);
    ~TemporaryDataFolder() override;
};

}  // namespace platform::simulated
