#pragma once
#include <string>

namespace Tessarn {
class LocationEconomy;
}

namespace content {

/// The use-place rules of one location economy file (`file` names it in every fault): each place
/// name once, each kind once and with someone who may use it, each place of an existing kind, in
/// an existing building and, when it names one, behind an existing upgrade within that upgrade's
/// levels; with the scene template `scenePath` (under `assetsRoot`), each place has a view of its
/// id in the scene or the templates it instances, and a walking node of its own.
void CheckLocationPlaces(const std::string& file, const Tessarn::LocationEconomy& economy, const std::string& assetsRoot,
                         const std::string& scenePath);

}  // namespace content
