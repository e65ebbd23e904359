#!/usr/bin/env python3
"""Reads the project's includes and prints what they say about the layers.

    scripts/include-graph.py [ROOT] [--plan PLAN_ROOT]

A module is a header with its sources (platform/Control.h, .cpp); a floor is a folder of the
README's layout section, highest first. The report lists

  circles      modules that include each other round a loop,
  arrows up    includes from a floor to one listed above it,
  floors       each floor with its size and the floors it includes.

With --plan, the floors are PLAN_ROOT's and each module of ROOT is placed where the file of the
same name lives in PLAN_ROOT: so a tree can be measured against the layout of another (the
before of a reorganisation against its after).
"""

import argparse
import collections
import pathlib
import re
import sys

SOURCE_FOLDERS = (
    "app", "framework", "platform", "tools", "server", "query", "lookup", "base", "resources"
)
SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layout_floors(root):
    """The folders of README's layout section, highest first."""
    text = (root / "README.md").read_text(encoding="utf-8")
    section = text.split("## Layout", 1)[1].split("\n## ", 1)[0]
    floors = []
    for line in section.splitlines():
        match = re.match(r"^    ([a-z][\w/]*/)\s", line)
        if match and match.group(1).rstrip("/").split("/")[0] in SOURCE_FOLDERS:
            floors.append(match.group(1).rstrip("/"))
    return floors


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                yield path.relative_to(root)


def module_of(path):
    return str(path.with_suffix(""))


def read_modules(root):
    """Module -> (set of included modules, lines)."""
    includes = collections.defaultdict(set)
    lines = collections.Counter()
    for path in source_files(root):
        text = (root / path).read_text(encoding="utf-8", errors="replace")
        module = module_of(path)
        lines[module] += text.count("\n")
        for target in INCLUDE.findall(text):
            target_module = module_of(pathlib.Path(target))
            if target_module != module and (root / target).is_file():
                includes[module].add(target_module)
    return {m: (includes[m], lines[m]) for m in lines}


def floor_of(module, floors):
    best = None
    for floor in floors:
        if module.startswith(floor + "/") and (best is None or len(floor) > len(best)):
            best = floor
    return best


def placement(modules, floors, plan_root):
    """Module -> floor; by the file of the same name in plan_root when one is given."""
    by_name = {}
    if plan_root:
        for path in source_files(plan_root):
            by_name.setdefault(path.name.rsplit(".", 1)[0], module_of(path))
    placed = {}
    for module in modules:
        planned = by_name.get(module.rsplit("/", 1)[-1], module)
        placed[module] = floor_of(planned, floors) or floor_of(module, floors) or "(none)"
    return placed


def circles(modules):
    """Strongly connected components of more than one module (Tarjan's algorithm)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(modules[node][0]):
            if target not in modules:
                continue
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(modules):
        if node not in index:
            visit(node)
    return found


def report(root, plan_root):
    floors = layout_floors(plan_root or root)
    modules = read_modules(root)
    placed = placement(modules, floors, plan_root)
    rank = {floor: i for i, floor in enumerate(floors)}

    print(f"include graph of {root}" + (f", floors as in {plan_root}" if plan_root else ""))
    loops = circles(modules)
    print(f"\ncircles: {len(loops)}")
    for loop in loops:
        members = set(loop)
        floors_in = sorted({placed[m] for m in loop})
        inside = f"   (inside {floors_in[0]})" if len(floors_in) == 1 else ""
        print("  " + " <-> ".join(loop) + inside)
        for module in loop:
            inside = sorted(t for t in modules[module][0] if t in members)
            print(f"      {module} -> {', '.join(inside)}")

    up = []
    for module, (targets, _) in sorted(modules.items()):
        for target in sorted(targets):
            if target in placed and rank.get(placed[target], 0) < rank.get(placed[module], 0):
                up.append((module, target))
    print(f"\narrows up: {len(up)}")
    for module, target in up:
        print(f"  {module} ({placed[module]}) -> {target} ({placed[target]})")

    print("\nfloors, highest first: files, lines, floors included")
    sizes = collections.defaultdict(lambda: [0, 0])
    reaches = collections.defaultdict(set)
    for module, (targets, count) in modules.items():
        sizes[placed[module]][0] += 1
        sizes[placed[module]][1] += count
        reaches[placed[module]].update(placed[t] for t in targets if t in placed)
    for floor in floors + (["(none)"] if "(none)" in sizes else []):
        below = sorted(reaches[floor] - {floor}, key=lambda f: rank.get(f, len(floors)))
        files, count = sizes[floor]
        print(f"  {floor:<22} {files:3} modules {count:6} lines -> {', '.join(below) or '-'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("root", nargs="?", default=".", type=pathlib.Path)
    parser.add_argument("--plan", type=pathlib.Path)
    arguments = parser.parse_args()
    report(arguments.root.resolve(), arguments.plan.resolve() if arguments.plan else None)


if __name__ == "__main__":
    main()
