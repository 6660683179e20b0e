#pragma once

namespace Tessarn {

class ServiceTable;

/// Adds the service classes of this folder to the game's table.
void RegisterProgressionServices(ServiceTable& table);

}  // namespace Tessarn
