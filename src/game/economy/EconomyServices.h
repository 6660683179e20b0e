#pragma once

namespace Tessarn {

class ServiceTable;

/// Adds the service classes of this folder to the game's table.
void RegisterEconomyServices(ServiceTable& table);

}  // namespace Tessarn
