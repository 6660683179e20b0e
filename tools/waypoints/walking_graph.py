#!/usr/bin/env python3
"""Writes the walking graph of each location from its hand-placed corner nodes.

The designers place and link the corner nodes of a location's graph (Waypoints/<name> in
Location<N>Scenery.json, links in Location<N>.json). This tool adds what is tedious by hand and
writes both files back:
- Step.<A>.<B>.<k>: nodes along every long link A-B, so a walk bends where the path does and the
  closest node to any point of a path is near it;
- Queue.<entrance>.<k>: the queue spots in front of each service building, a chain from its
  entrance node along the building's front;
- Manager: the manager's post beside the management building's entrance;
- Door.<plot> and Place.<id>: a node just inside each building that has use-places, linked to its
  entrance, and one on every use-place of the location view's list, linked to that door;
- the node types of the special points (spawns, exits, the truck, the manager, entrances, queues).
Generated nodes are dropped and made again on every run, so it can be run after any edit.

Usage: tools/waypoints/walking_graph.py [assets/Locations]
"""
import json
import math
import re
import sys
from pathlib import Path

# Longest link left whole: on the shelter's paths, and on the long pavement and road outside.
STEP_INSIDE = 1.7
STEP_OUTSIDE = 5.0
QUEUE_SPOTS = 4
QUEUE_SPACING = 0.7
# Buildings whose guests wait in a queue, by a part of their plot's name.
QUEUED = ("Reception", "Canteen", "Bedroom", "Toilet", "Playground", "Adoption", "Room_2", "Parking")
# How far inside a building its door node lies, from the entrance marker towards the plot's centre.
DOOR_DEPTH = 2.2
MANAGEMENT = "Management"

UNDEFINED, GUEST_SPAWN, TRANSPORT_EXIT, RICH_SPAWN, RICH_TARGET, MANAGER, ENTRANCE, QUEUE = 0, 1, 3, 4, 5, 6, 7, 8
# Where the special characters appear or go, by the spawn marker on that node.
SPECIAL = {"Pet_Spawn": GUEST_SPAWN, "Pet_Exit": TRANSPORT_EXIT, "Employee_Spawn": GUEST_SPAWN,
           "AnimalServiceTruck_Exit": TRANSPORT_EXIT, "RichGuy_Spawn": RICH_SPAWN, "RichGuy_Target": RICH_TARGET}


def generated(name):
    return name.startswith(("Step.", "Queue.", "Door.", "Place.")) or name == "Manager"


def base_end(name, own):
    """The corner node at the far end of a generated step node's link, seen from `own`."""
    match = re.match(r"Step\.(.+)\.(.+)\.\d+$", name)
    if not match:
        return None
    a, b = match.group(1), match.group(2)
    return b if a == own else a if b == own else None


def load(folder, index):
    scenery_path = folder / f"Location{index}Scenery.json"
    location_path = folder / f"Location{index}.json"
    lines = scenery_path.read_text().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith('  {"name": "Waypoints", "children": ['))
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith("  ]}"))
    nodes = {}
    for line in lines[start + 1:end]:
        entry = json.loads(line.strip().rstrip(","))
        if not generated(entry["name"]):
            p = entry["position"]
            nodes[entry["name"]] = (p["x"], p["y"], p["z"])
    location = json.loads(location_path.read_text())
    links, types = {}, {}
    for key, value in location["overrides"].items():
        if not key.startswith("Waypoints/") or "MapWaypoint" not in value:
            continue
        name = key[len("Waypoints/"):]
        if generated(name):
            continue
        types[name] = value["MapWaypoint"].get("WaypointType", UNDEFINED)
        found = []
        for neighbor in value["MapWaypoint"].get("Neighbors", []):
            other = neighbor[len("Waypoints/"):]
            other = base_end(other, name) if other.startswith("Step.") else (None if generated(other) else other)
            if other and other in nodes and other not in found:
                found.append(other)
        links[name] = found
    scenery = json.loads(scenery_path.read_text())
    return scenery_path, location_path, lines, (start, end), nodes, links, types, location, scenery


def markers(scenery):
    """Spawn markers and building entrances (world positions) of the scenery."""
    spawn = next(c for c in scenery["children"] if c["name"] == "SpawnPoints")
    points = {c["name"]: tuple(c["position"][k] for k in "xyz") for c in spawn["children"]}
    entrances = {}
    for plot in next(c for c in scenery["children"] if c["name"] == "Buildings")["children"]:
        local = next((c for c in plot.get("children", []) if c["name"] == "GuestEntrance"), None)
        if not local:
            continue
        angle = math.radians(plot.get("rotation", {}).get("y", 0))
        lx, lz = local["position"]["x"], local["position"]["z"]
        # Turning about y: x' = x cos + z sin, z' = -x sin + z cos.
        wx = plot["position"]["x"] + lx * math.cos(angle) + lz * math.sin(angle)
        wz = plot["position"]["z"] - lx * math.sin(angle) + lz * math.cos(angle)
        entrances[plot["name"]] = (round(wx, 3), 0.0, round(wz, 3))
    return points, entrances


def turned(angle_degrees, x, z):
    """(x, z) turned about y by the angle, as the scene turns a child by its parent's rotation."""
    a = math.radians(angle_degrees)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


def use_places(folder, location, scenery):
    """(plot, place id, world position) of every use-place the location view lists, found through
    the plot's building template."""
    assets = folder.parent
    plots = {c["name"]: c for c in next(c for c in scenery["children"] if c["name"] == "Buildings")["children"]}
    found = []
    for path in location.get("components", {}).get("LocationView", {}).get("InteractableObjects", []):
        parts = path.split("/")
        if len(parts) < 3 or parts[0] != "Buildings" or parts[1] not in plots:
            continue
        plot = plots[parts[1]]
        node = json.loads((assets / f"{plot['template']}.json").read_text())
        x, y, z = 0.0, 0.0, 0.0
        angle = 0.0
        for name in parts[2:]:
            node = next(c for c in node.get("children", []) if c["name"] == name)
            p = node.get("position", {})
            dx, dz = turned(angle, p.get("x", 0), p.get("z", 0))
            x, y, z = x + dx, y + p.get("y", 0), z + dz
            angle += node.get("rotation", {}).get("y", 0)
        view = node.get("components", {}).get("InteractableObjectView", {})
        plot_angle = plot.get("rotation", {}).get("y", 0)
        wx, wz = turned(plot_angle, x, z)
        position = (round(plot["position"]["x"] + wx, 3), round(y, 3), round(plot["position"]["z"] + wz, 3))
        found.append((parts[1], view.get("Id", parts[-1]), position))
    return found


def nearest(nodes, point):
    return min(nodes, key=lambda n: math.dist(nodes[n], point[:3]))


def build(folder, index):
    scenery_path, location_path, lines, (start, end), nodes, links, types, location, scenery = load(folder, index)
    points, entrances = markers(scenery)
    out_nodes = dict(nodes)
    out_links = {n: [] for n in nodes}
    out_types = {n: types.get(n, UNDEFINED) for n in nodes}

    def link(a, b):
        if b not in out_links[a]:
            out_links[a].append(b)
        if a not in out_links[b]:
            out_links[b].append(a)

    done = set()
    for a in nodes:
        for b in links.get(a, []):
            if (b, a) in done:
                continue
            done.add((a, b))
            pa, pb = nodes[a], nodes[b]
            outside = pa[0] < -10.5 and pb[0] < -10.5
            count = math.ceil(math.dist(pa, pb) / (STEP_OUTSIDE if outside else STEP_INSIDE))
            previous = a
            for k in range(1, count):
                t = k / count
                name = f"Step.{a}.{b}.{k}"
                out_nodes[name] = tuple(round(pa[i] + (pb[i] - pa[i]) * t, 3) for i in range(3))
                out_links[name], out_types[name] = [], UNDEFINED
                link(previous, name)
                previous = name
            link(previous, b)

    for plot, (x, y, z) in entrances.items():
        entrance = nearest(nodes, (x, y, z))
        out_types[entrance] = ENTRANCE
        if any(kind in plot for kind in QUEUED):
            previous = entrance
            for k in range(1, QUEUE_SPOTS + 1):
                name = f"Queue.{entrance}.{k}"
                # Along the building's front, towards +x, where no side path runs within the queue's length.
                out_nodes[name] = (round(x + QUEUE_SPACING * k, 3), 0.0, z)
                out_links[name], out_types[name] = [], QUEUE
                link(previous, name)
                previous = name
        if MANAGEMENT in plot:
            out_nodes["Manager"] = (round(x - 0.8, 3), 0.0, z)
            out_links["Manager"], out_types["Manager"] = [], MANAGER
            link(entrance, "Manager")

    doors = {}
    for plot, place, position in use_places(scenery_path.parent, location, scenery):
        if plot not in doors and plot in entrances:
            x, y, z = entrances[plot]
            centre = next(c for c in scenery["children"] if c["name"] == "Buildings")
            centre = next(c for c in centre["children"] if c["name"] == plot)["position"]
            length = math.dist((x, z), (centre["x"], centre["z"])) or 1.0
            door = f"Door.{plot}"
            out_nodes[door] = (round(x + (centre["x"] - x) / length * DOOR_DEPTH, 3), 0.0,
                               round(z + (centre["z"] - z) / length * DOOR_DEPTH, 3))
            out_links[door], out_types[door] = [], UNDEFINED
            link(nearest(nodes, (x, y, z)), door)
            doors[plot] = door
        if plot in doors:
            name = f"Place.{place}"
            out_nodes[name] = position
            out_links[name], out_types[name] = [], UNDEFINED
            link(doors[plot], name)

    for marker, kind in SPECIAL.items():
        if marker in points:
            node = nearest(nodes, points[marker])
            if out_types[node] == UNDEFINED:
                out_types[node] = kind

    # The scenery: one line a node, the corner nodes first in their authored order.
    body = []
    for name, (x, y, z) in out_nodes.items():
        body.append(json.dumps({"name": name, "position": {"x": x, "y": y, "z": z}}))
    lines[start + 1:end] = ["    " + line + ("," if i + 1 < len(body) else "") for i, line in enumerate(body)]
    scenery_path.write_text("\n".join(lines))

    overrides = location["overrides"]
    kept = {k: v for k, v in overrides.items() if not (k.startswith("Waypoints/") and "MapWaypoint" in v)}
    rebuilt = {}
    for key, value in kept.items():
        rebuilt[key] = value
        if key == "Waypoints":
            for name in out_nodes:
                entry = {"Neighbors": [f"Waypoints/{n}" for n in out_links[name]]}
                if out_types[name] != UNDEFINED:
                    entry = {"WaypointType": out_types[name], **entry}
                rebuilt[f"Waypoints/{name}"] = {"MapWaypoint": entry}
    location["overrides"] = rebuilt
    location_path.write_text(json.dumps(location, indent=1, ensure_ascii=False) + "\n")
    return len(out_nodes)


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/Locations")
    for index in (1, 2, 3):
        print(f"Location{index}: {build(folder, index)} nodes")


if __name__ == "__main__":
    main()
