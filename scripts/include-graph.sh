#!/usr/bin/env bash
# Prints the folder-level graph of the project's own #includes and fails
# (exit 1) when the graph has a cycle or when a file of km_base includes a
# header from above it.
#
# A folder is the first level below src/ ("documents", "platform", ...);
# a ui/ folder counts as its own node ("documents/ui"), so a subsystem's
# window code may include its logic but not the other way round.
#
#   scripts/include-graph.sh          graph, cycles, km_base check
#   scripts/include-graph.sh --quiet  only the problems
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PY'
import os, re, sys

quiet = "--quiet" in sys.argv[1:]
SRC = "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def node(path):
    """Folder node of a path below src/ (without the src/ prefix)."""
    parts = path.split("/")
    if len(parts) < 2:
        return None  # main.cpp and other top-level files
    if "ui" in parts[1:-1]:
        return parts[0] + "/ui"
    return parts[0]


def km_base_files():
    """Files that CMake puts into km_base (target_sources(km_base ...))."""
    files = set()
    for root, _dirs, names in os.walk(SRC):
        if "CMakeLists.txt" not in names:
            continue
        text = open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8").read()
        for block in re.findall(r"target_sources\(\s*km_base\b(.*?)\)", text, re.S):
            for word in block.split():
                if word.endswith((".h", ".cpp")):
                    files.add(os.path.relpath(os.path.join(root, word), SRC))
    return files


edges = {}      # (from, to) -> example "file -> header"
counts = {}
problems = []
base_files = km_base_files()
base_nodes = {node(f) for f in base_files if node(f)}

for root, _dirs, names in os.walk(SRC):
    for name in names:
        if not name.endswith((".h", ".cpp")):
            continue
        rel = os.path.relpath(os.path.join(root, name), SRC)
        src_node = node(rel)
        if src_node is None:
            continue
        text = open(os.path.join(root, name), encoding="utf-8", errors="replace").read()
        for inc in INCLUDE.findall(text):
            if "/" not in inc or not os.path.exists(os.path.join(SRC, inc)):
                continue  # local or generated header
            dst_node = node(inc)
            if rel in base_files and inc not in base_files:
                problems.append(f"km_base: {rel} bindet {inc} ein (liegt nicht in km_base)")
            if dst_node == src_node:
                continue
            key = (src_node, dst_node)
            counts[key] = counts.get(key, 0) + 1
            edges.setdefault(key, f"{rel} -> {inc}")

graph = {}
for a, b in counts:
    graph.setdefault(a, set()).add(b)
    graph.setdefault(b, set())

# Strongly connected components (Tarjan, iterative enough for a few dozen nodes).
index, low, stack, on_stack, comps = {}, {}, [], set(), []
counter = [0]


def strong(v):
    index[v] = low[v] = counter[0]
    counter[0] += 1
    stack.append(v)
    on_stack.add(v)
    for w in sorted(graph[v]):
        if w not in index:
            strong(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        comp = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            comp.append(w)
            if w == v:
                break
        comps.append(sorted(comp))


for v in sorted(graph):
    if v not in index:
        strong(v)

for comp in comps:
    if len(comp) > 1:
        members = set(comp)
        lines = [f"  {a} -> {b}  ({counts[(a, b)]}x, z. B. {edges[(a, b)]})"
                 for (a, b) in sorted(counts) if a in members and b in members]
        problems.append("Zyklus zwischen " + ", ".join(comp) + ":\n" + "\n".join(lines))

if not quiet:
    print("Include-Graph der Ordner (von -> nach, Anzahl):")
    for (a, b) in sorted(counts):
        print(f"  {a:22} -> {b:22} {counts[(a, b)]:4}")
    print("km_base-Ordner:", ", ".join(sorted(base_nodes)) or "-")

for p in problems:
    print("FEHLER:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
