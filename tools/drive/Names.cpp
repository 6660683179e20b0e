#include "Names.h"

namespace drive {

bool NameMatches(const Thing& thing, std::string_view name) {
    if (name.empty()) return false;
    if (!thing.Text.empty() && thing.Text == name) return true;
    std::string_view path = thing.Path;
    if (path == name) return true;
    return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

std::vector<const Thing*> FindByName(const std::vector<Thing>& things, std::string_view name) {
    std::vector<const Thing*> found;
    for (auto& thing : things)
        if (NameMatches(thing, name)) found.push_back(&thing);
    return found;
}

bool IsWithin(std::string_view path, std::string_view root) {
    if (!path.starts_with(root)) return false;
    return path.size() == root.size() || (!root.empty() && path[root.size()] == '/');
}

}  // namespace drive
