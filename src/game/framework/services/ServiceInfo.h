#pragma once
#include <cstdint>

namespace Tessarn {

/// How a service class is declared to the locator: whether it is made, and where it starts
/// (higher priority first). It belongs to one class only; a derived class has its own.
struct ServiceInfo {
    std::int32_t Priority = 0;
    bool Enabled = true;
};

}  // namespace Tessarn
