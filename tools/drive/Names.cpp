/*
 * Decides which things a script's name refers to: visible text is compared whole, paths by their
 * last '/' segments, and a path with copy numbers is tried again without them. Searches keep the
 * order of the given list and return pointers into it, so that list must outlive the result.
 */
#include "Names.h"

#include <string>

namespace drive {

namespace {

bool PathEndsWith(std::string_view path, std::string_view name) {
    if (path == name) return true;
    // The character before the suffix must be '/', so "grade" does not match "Root/Upgrade".
    return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

/// The path without the "#N" that tells apart views made from one template ("Offer#62" is "Offer").
std::string WithoutCopyNumbers(std::string_view path) {
    std::string plain;
    plain.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '#') {
            std::size_t end = i + 1;
            while (end < path.size() && path[end] >= '0' && path[end] <= '9') ++end;
            // "A#62/B" becomes "A/B", while "A#6x" and a bare '#' stay as they are.
            if (end > i + 1 && (end == path.size() || path[end] == '/')) {
                i = end - 1;
                continue;
            }
        }
        plain += path[i];
    }
    return plain;
}

}  // namespace

bool NameMatches(const Thing& thing, std::string_view name) {
    if (name.empty()) return false;
    if (!thing.Text.empty() && thing.Text == name) return true;
    if (PathEndsWith(thing.Path, name)) return true;
    return thing.Path.find('#') != std::string::npos && PathEndsWith(WithoutCopyNumbers(thing.Path), name);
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
