/*
 * Finds a route between two positions by snapping both to their closest graph nodes and searching
 * between those nodes. If the chosen end is cut off, other ends are tried by distance from the
 * target while the start stays the same. Search state is kept in the nodes themselves, so two
 * searches over one graph must not overlap.
 */
#include "game/characters/waypoints/PathFinder.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "game/characters/waypoints/WaypointsContainer.h"

namespace Tessarn {

namespace {
// The heap's order: the smallest key first, and of equal keys the node entered first.
bool After(float keyA, std::uint32_t seqA, float keyB, std::uint32_t seqB) {
    // The standard heap functions keep the greatest element in front, so "greater" here means
    // "leaves later": of two keys of 5.0 with sequences 3 and 7, sequence 3 leaves first.
    return keyA != keyB ? keyA > keyB : seqA > seqB;
}
}  // namespace

WaypointPath PathFinder::GetPath(glm::vec3 curPos, glm::vec3 targetPos, MapWaypointType type) {
    WaypointPath path;
    GetPath(curPos, targetPos, type, path);
    return path;
}

void PathFinder::GetPath(glm::vec3 curPos, glm::vec3 targetPos, MapWaypointType type, WaypointPath& path) {
    path.clear();
    MapWaypoint* start = _container->FindClosestWaypoint(curPos, {}, type);
    MapWaypoint* end = _container->FindClosestWaypoint(targetPos, {}, type);
    if (!start || !end) return;
    GetPathInternal(*start, *end, path);
    _unreachableEnds.clear();
    // The start is itself a candidate end, so when no node nearer the target can be reached, the
    // path becomes that single node, provided it comes up within the retries.
    for (int retry = 0; path.empty() && retry < kMaxRetries; ++retry) {
        _unreachableEnds.push_back(end);
        const auto untried = [this](const MapWaypoint& node) {
            return std::find(_unreachableEnds.begin(), _unreachableEnds.end(), &node) == _unreachableEnds.end();
        };
        end = _container->FindClosestWaypoint(targetPos, untried, type);
        if (!end) return;
        GetPathInternal(*start, *end, path);
    }
}

void PathFinder::GetPathInternal(MapWaypoint& start, MapWaypoint& end, WaypointPath& path) {
    path.clear();
    if (&start == &end) {
        path.push_back(&end);
        return;
    }
    // A fresh number per search marks the open and closed nodes without clearing any set.
    if (++_search == 0) _search = 1;
    const std::uint32_t search = _search;
    const auto heapOrder = [](const OpenEntry& a, const OpenEntry& b) {
        return After(a.Key, a.Sequence, b.Key, b.Sequence);
    };
    std::uint32_t sequence = 0;
    _open.clear();
    start.previous = nullptr;
    start.heuristicDist = 0.0f;
    start.openedBySearch = search;
    _open.push_back({0.0f, sequence++, &start});

    MapWaypoint* last = nullptr;
    const glm::vec3 endPosition = end.Position();
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), heapOrder);
        MapWaypoint* node = _open.back().Node;
        _open.pop_back();
        node->closedBySearch = search;
        last = node;
        if (node == &end) break;
        const glm::vec3 from = node->Position();
        for (const auto& link : node->Neighbors) {
            MapWaypoint* next = link.TryGet();
            // An open node keeps its first way: entered at length 6 and met again at 5, it stays
            // at 6. Links are followed whatever the neighbour's type, which filters only the two
            // ends.
            if (!next || next->closedBySearch == search || next->openedBySearch == search) continue;
            const glm::vec3 at = next->Position();
            next->previous = node;
            next->heuristicDist = node->heuristicDist + glm::distance(from, at);
            next->openedBySearch = search;
            _open.push_back({next->heuristicDist + glm::distance(at, endPosition), sequence++, next});
            std::push_heap(_open.begin(), _open.end(), heapOrder);
        }
    }
    // The open list ran dry before the end was met; the empty path is what makes GetPath try
    // another end.
    if (last != &end) return;
    for (MapWaypoint* node = &end; node; node = node->previous) {
        path.push_back(node);
        if (node == &start) break;
    }
}

}  // namespace Tessarn
