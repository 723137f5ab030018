#!/usr/bin/env python3
"""Fails when a product #include points against the folder order.

Top folders are layered platform <- framework <- bridge <- hub <- app: a file may
include its own top folder and the ones before it. Below the top, at every level,
the folders of one parent must not include each other in a cycle (the files lying
directly in the parent count as one more member of that level).

Usage: check-includes.py [source-root]
"""

import os
import re
import sys
from collections import defaultdict

TOP_ORDER = ["platform", "framework", "bridge", "hub", "app"]
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
OWN_FILES = "(files)"


def product_files(root):
    for top in TOP_ORDER:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def includes_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match and match.group(1).split("/")[0] in TOP_ORDER:
                yield number, match.group(1)


def member(parts, depth):
    """The member of the level below parts[:depth] that the path belongs to."""
    return parts[depth] if depth < len(parts) - 1 else OWN_FILES


def find_cycle(graph):
    """One cycle of the graph as a list of nodes (first == last), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for target in sorted(graph[node]):
            if state.get(target) == "open":
                return stack[stack.index(target):] + [target]
            if target not in state:
                cycle = visit(target)
                if cycle:
                    return cycle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = []
    # level (a parent folder) -> member -> member -> first include seen
    levels = defaultdict(lambda: defaultdict(dict))
    for path in product_files(root):
        source = path.split("/")
        for number, target in includes_of(root, path):
            where = f"{path}:{number}: #include \"{target}\""
            included = target.split("/")
            if TOP_ORDER.index(included[0]) > TOP_ORDER.index(source[0]):
                problems.append(f"{where}: {source[0]} may not include {included[0]}")
                continue
            depth = 1
            while (depth < len(source) and depth < len(included)
                   and source[:depth] == included[:depth]):
                mine, theirs = member(source, depth), member(included, depth)
                if mine != theirs:
                    levels["/".join(source[:depth])][mine].setdefault(theirs, where)
                    break
                depth += 1

    for level in sorted(levels):
        edges = levels[level]
        graph = defaultdict(set)
        for mine, targets in edges.items():
            graph[mine].update(targets)
            for theirs in targets:
                graph[theirs]
        while True:
            cycle = find_cycle(graph)
            if not cycle:
                break
            lines = [f"  {edges[a][b]}" for a, b in zip(cycle, cycle[1:])]
            problems.append(f"cycle in {level}/: {' -> '.join(cycle)}\n" + "\n".join(lines))
            graph[cycle[0]].discard(cycle[1])

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the folder order")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
