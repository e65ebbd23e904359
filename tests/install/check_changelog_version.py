"""Checks that the Debian changelog's newest entry is of the project's version: its upstream
part (without epoch and Debian revision) is PROJECT_VERSION.

Usage: check_changelog_version.py CHANGELOG PROJECT_VERSION
"""
import pathlib
import re
import sys


def upstream_version(changelog):
    first = changelog.read_text(encoding="utf-8").splitlines()[0]
    match = re.match(r"^\S+ \((?:\d+:)?(.+?)(?:-[^-]+)?\)", first)
    if not match:
        sys.exit(f"{changelog}: the first line names no version: {first!r}")
    return match.group(1)


def main(changelog, version):
    found = upstream_version(pathlib.Path(changelog))
    if found != version:
        print(f"{changelog} is at upstream version {found}, the project at {version}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
