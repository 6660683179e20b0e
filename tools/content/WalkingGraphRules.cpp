/*
 * Rebuilds each location's walking graph from two files and checks its shape and its fit to the
 * scenery. Node names and positions come from the scenery template, types and links from the
 * location's overrides, and GraphCheck joins them by name in its constructor. Run then tests size,
 * links, connectedness, building entrances, spawn points and the manager's post. The checks only
 * read the joined graph and do not stop one another, so one bad location can log several kinds of
 * fault.
 */
#include "tools/content/WalkingGraphRules.h"

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/characters/waypoints/MapWaypoint.h"

namespace content {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::size_t kFewestNodes = 100;
constexpr std::size_t kMostNodes = 300;
constexpr float kEntranceReach = 0.3f;
constexpr float kPointReach = 0.05f;
constexpr float kQueueReach = 3.5f;
constexpr int kFewestQueueSpots = 3;
// Plots whose guests queue, by a part of their name.
constexpr const char* kQueuedPlots[] = {"Reception", "Canteen", "Bedroom", "Toilet", "Playground", "Adoption", "Room_2"};

// A node without an override keeps type 0 and no neighbours. Neighbors holds the links as written
// in the file, prefix included.
struct Node {
    glm::vec3 Position{0.0f};
    int Type = 0;
    std::vector<std::string> Neighbors;
};

std::optional<json> Read(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    json tree = json::parse(in, nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

// Anything that is not an object gives the origin, and a missing coordinate gives 0, so an omitted
// position is treated as a real point at zero.
glm::vec3 Vec(const json& value) {
    if (!value.is_object()) return glm::vec3(0.0f);
    return {value.value("x", 0.0f), value.value("y", 0.0f), value.value("z", 0.0f)};
}

// The member `key` of `node`, or an empty value of the same kind when it is missing.
const json& Member(const json& node, const char* key, const json& fallback) {
    // A member of another JSON type counts as missing, so callers can iterate the result without
    // testing it. It returns a reference that may be the fallback itself, which is why Items and
    // Fields pass static values.
    if (!node.is_object()) return fallback;
    auto found = node.find(key);
    return found != node.end() && found->type() == fallback.type() ? *found : fallback;
}
const json& Items(const json& node, const char* key) {
    static const json empty = json::array();
    return Member(node, key, empty);
}
const json& Fields(const json& node, const char* key) {
    static const json empty = json::object();
    return Member(node, key, empty);
}

// Gives the first child of that name, as a pointer into `node`'s own tree; it is valid only while
// that tree lives unchanged.
const json* Child(const json& node, const std::string& name) {
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (const auto& child : *children)
        if (child.is_object() && child.value("name", "") == name) return &child;
    return nullptr;
}

class GraphCheck {
public:
    // Keeps a pointer to `scenery`, which must outlive this object; `location` is read only during
    // construction.
    GraphCheck(std::string file, const json& scenery, const json& location) : _file(std::move(file)) {
        if (const json* waypoints = Child(scenery, "Waypoints"))
            for (const auto& child : Items(*waypoints, "children"))
                if (child.is_object()) {
                    // `_order` keeps the order of the file, which the map would lose. It settles
                    // where the flood in CheckOnePiece starts and which of two equally near nodes
                    // wins.
                    _order.push_back(child.value("name", ""));
                    _nodes[_order.back()].Position = Vec(Fields(child, "position"));
                }
        for (const auto& [key, value] : Fields(location, "overrides").items()) {
            // Only keys such as "Waypoints/A1" describe a node; cutting the 10 characters of the
            // prefix leaves "A1", the name used in the scenery.
            if (key.rfind("Waypoints/", 0) != 0 || !value.is_object() || !value.contains("MapWaypoint")) continue;
            const std::string name = key.substr(10);
            auto found = _nodes.find(name);
            if (found == _nodes.end()) {
                engine::Log::Error("{}: the waypoint \"{}\" has links but no object in the scenery", _file, name);
                continue;
            }
            const json& waypoint = value["MapWaypoint"];
            found->second.Type = waypoint.value("WaypointType", 0);
            for (const auto& neighbor : Items(waypoint, "Neighbors"))
                if (neighbor.is_string()) found->second.Neighbors.push_back(neighbor.get<std::string>());
        }
        _scenery = &scenery;
    }

    void Run() {
        CheckSize();
        CheckLinks();
        CheckOnePiece();
        CheckEntrances();
        CheckPoints();
    }

private:
    void CheckSize() const {
        // Counts distinct names; 100 and 300 themselves are allowed.
        if (_nodes.size() < kFewestNodes || _nodes.size() > kMostNodes)
            engine::Log::Error("{}: the walking graph has {} nodes, not {} to {}", _file, _nodes.size(), kFewestNodes,
                               kMostNodes);
    }

    void CheckLinks() const {
        for (const std::string& name : _order) {
            const Node& node = _nodes.at(name);
            std::set<std::string> seen;
            for (const std::string& link : node.Neighbors) {
                // Repeats are judged on the bare name, since `seen` stores the target without its
                // prefix.
                const std::string target = link.rfind("Waypoints/", 0) == 0 ? link.substr(10) : link;
                auto other = _nodes.find(target);
                if (other == _nodes.end()) {
                    engine::Log::Error("{}: waypoint \"{}\": the neighbour \"{}\" names no node", _file, name, link);
                    continue;
                }
                if (!seen.insert(target).second)
                    engine::Log::Error("{}: waypoint \"{}\": the neighbour \"{}\" repeats", _file, name, target);
                // A node that links itself also finds itself in its own list, so the link-back
                // test below passes; only this line reports it.
                if (target == name) engine::Log::Error("{}: waypoint \"{}\" links itself", _file, name);
                const auto& back = other->second.Neighbors;
                // Each link is tested from the side that declares it: if A lists B and B does not
                // list A, the fault appears once, under A.
                if (std::find(back.begin(), back.end(), "Waypoints/" + name) == back.end())
                    engine::Log::Error("{}: waypoint \"{}\" links \"{}\", which does not link it back", _file, name, target);
            }
        }
    }

    void CheckOnePiece() const {
        if (_order.empty()) {
            engine::Log::Error("{}: the location has no walking graph", _file);
            // Leaves before front() is called, which is undefined on an empty vector.
            return;
        }
        // Flood fill from the first node. A name enters `open` only when it is new to `reached`,
        // so each node is expanded once and loops in the graph end.
        std::set<std::string> reached{_order.front()};
        std::vector<std::string> open{_order.front()};
        while (!open.empty()) {
            const std::string name = open.back();
            open.pop_back();
            for (const std::string& link : _nodes.at(name).Neighbors) {
                // The min keeps substr from throwing on a link shorter than 10 characters; such a
                // link becomes an empty name. Targets that are no node are dropped here, as
                // CheckLinks reports them.
                const std::string target = link.substr(std::min<std::size_t>(10, link.size()));
                if (_nodes.count(target) && reached.insert(target).second) open.push_back(target);
            }
        }
        for (const std::string& name : _order)
            if (!reached.count(name)) {
                // Stops at the first unreached node, because one cut-off piece would otherwise log
                // a line for each of its nodes.
                engine::Log::Error("{}: the walking graph is in pieces: waypoint \"{}\" is not reached from \"{}\" "
                                   "({} of {} nodes are)",
                                   _file, name, _order.front(), reached.size(), _nodes.size());
                return;
            }
    }

    // A negative `type` admits every node. When none qualifies, the name is null and the distance
    // infinite, so callers test the pointer before using it. The pointer refers into `_order`,
    // which does not change after construction.
    std::pair<const std::string*, float> Nearest(glm::vec3 point, int type = -1) const {
        const std::string* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const std::string& name : _order) {
            const Node& node = _nodes.at(name);
            if (type >= 0 && node.Type != type) continue;
            const float distance = glm::distance(node.Position, point);
            if (distance < bestDistance) best = &name, bestDistance = distance;
        }
        return {best, bestDistance};
    }

    void CheckEntrances() const {
        const json* buildings = Child(*_scenery, "Buildings");
        if (!buildings) return;
        for (const auto& plot : Items(*buildings, "children")) {
            const json* entrance = Child(plot, "GuestEntrance");
            if (!entrance) continue;
            const std::string plotName = plot.value("name", "");
            // The plot turns about y only; its entrance is given in the plot's own frame.
            const float angle = glm::radians(Vec(Fields(plot, "rotation")).y);
            const glm::vec3 local = Vec(Fields(*entrance, "position"));
            // With the plot at (10, 0, 5), turned 90 degrees, and the entrance at local (0, 0, 2),
            // the offset turns into (2, 0, 0) and the entrance lies at (12, 0, 5). Only position
            // and rotation are applied, not a scale.
            const glm::vec3 at = Vec(Fields(plot, "position")) +
                                 glm::vec3(local.x * std::cos(angle) + local.z * std::sin(angle), local.y,
                                           -local.x * std::sin(angle) + local.z * std::cos(angle));
            const auto [node, distance] = Nearest(at);
            if (!node || distance > kEntranceReach)
                engine::Log::Error("{}: the entrance of {} has no waypoint within {} (the nearest, \"{}\", is {:.2f} away)",
                                   _file, plotName, kEntranceReach, node ? *node : "", distance);
            // Matches any part of the name, so "Room_2" also catches a plot called "Room_21".
            const bool queued = std::any_of(std::begin(kQueuedPlots), std::end(kQueuedPlots),
                                            [&](const char* kind) { return plotName.find(kind) != std::string::npos; });
            if (!queued) continue;
            int spots = 0;
            // Counts spots around the entrance itself, not around the nearest waypoint, and a spot
            // exactly at the reach still counts.
            for (const auto& [name, candidate] : _nodes)
                if (candidate.Type == static_cast<int>(Tessarn::MapWaypointType::Queue) &&
                    glm::distance(candidate.Position, at) <= kQueueReach)
                    ++spots;
            if (spots < kFewestQueueSpots)
                engine::Log::Error("{}: {} has {} queue waypoints by its entrance, fewer than {}", _file, plotName, spots,
                                   kFewestQueueSpots);
        }
    }

    void CheckPoints() const {
        if (const json* spawns = Child(*_scenery, "SpawnPoints"))
            for (const auto& point : Items(*spawns, "children")) {
                // The point's position is compared directly with node positions, so both must be
                // given in the same frame; no parent transform is applied.
                const auto [node, distance] = Nearest(Vec(Fields(point, "position")));
                if (!node || distance > kPointReach)
                    engine::Log::Error("{}: the point {} lies on no waypoint (the nearest, \"{}\", is {:.2f} away)", _file,
                                       point.value("name", ""), node ? *node : "", distance);
            }
        // Only existence matters here: the origin is an arbitrary point to measure from, and any
        // node of the type gives a name.
        if (!Nearest(glm::vec3(0.0f), static_cast<int>(Tessarn::MapWaypointType::Manager)).first)
            engine::Log::Error("{}: no waypoint is the manager's post (type Manager)", _file);
    }

    std::string _file;
    std::vector<std::string> _order;
    std::map<std::string, Node> _nodes;
    const json* _scenery = nullptr;
};

}  // namespace

void CheckWalkingGraphs(const std::string& assetsRoot) {
    const fs::path folder = fs::path(assetsRoot) / "Locations";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // directory_iterator gives no fixed order, so sorting keeps the log in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const auto location = Read(path);
        // A location that cannot be read or has no overrides is passed over without a fault, as is
        // one whose overrides lack the "Waypoints" entry.
        if (!location || !location->is_object() || !location->contains("overrides")) continue;
        if (!Fields(*location, "overrides").contains("Waypoints")) continue;
        const std::string file = "Locations/" + path.filename().string();
        // The template is a path below `assetsRoot`, written without its extension.
        const std::string base = location->value("template", "");
        const auto scenery = Read(fs::path(assetsRoot) / (base + ".json"));
        if (!scenery) {
            engine::Log::Error("{}: the scenery template \"{}\" of its walking graph cannot be read", file, base);
            continue;
        }
        // Both trees live until the end of this iteration, longer than the temporary checker that
        // points into the scenery.
        GraphCheck(file, *scenery, *location).Run();
    }
}

}  // namespace content
