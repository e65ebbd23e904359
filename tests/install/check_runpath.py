"""Fails when an executable's RUNPATH or RPATH holds an entry that names no fixed folder.

An empty entry and a relative one are both looked up from the current folder, so running the
program from a folder holding a planted library would load it. Absolute folders and folders
relative to the executable itself ($ORIGIN) are fine.

Usage: check_runpath.py EXECUTABLE...
"""
import re
import subprocess
import sys


def search_paths(executable):
    dynamic = subprocess.run(["readelf", "--dynamic", executable], check=True,
                             capture_output=True, text=True).stdout
    return re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[(.*)\]", dynamic)


def unsafe_entries(path):
    return [entry for entry in path.split(":")
            if not (entry.startswith("/") or entry.startswith("$ORIGIN"))]


def main(executables):
    failed = False
    for executable in executables:
        for path in search_paths(executable):
            bad = unsafe_entries(path)
            if bad:
                print(f"{executable}: search path [{path}] has {len(bad)} empty or relative "
                      f"entries: {bad}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
