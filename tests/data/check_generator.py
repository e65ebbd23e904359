#!/usr/bin/env python3
"""Runs data/generate.py into a temporary folder and compares every table with the shipped one."""

import filecmp
import subprocess
import sys
import tempfile
from pathlib import Path

TABLES = ("Country.txt", "City.txt", "PostCode.txt", "IDCard.txt", "Mobile.bin")


def main(repo):
    shipped = repo / "resources" / "info"
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, str(repo / "data" / "generate.py"), fresh], check=True)
        differing = [name for name in TABLES
                     if not filecmp.cmp(shipped / name, Path(fresh) / name, shallow=False)]
    for name in differing:
        print(f"resources/info/{name} differs from what data/generate.py makes")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
