#!/usr/bin/env python3
"""Runs data/generate.py into a temporary folder and compares every table with the shipped one."""

import filecmp
import subprocess
import sys
import tempfile
from pathlib import Path

# Each table with the folder of the repository that ships it.
TABLES = {"Country.txt": "resources/info", "City.txt": "resources/info",
          "PostCode.txt": "resources/info", "IDCard.txt": "resources/info",
          "Mobile.bin": "resources/info", "Phone.bin": "resources/phone",
          "Landline.txt": "resources/phone", "PhoneVersion.txt": "resources/phone",
          "Divisions.txt": "resources/idcard", "GbkCodePoints.inc": "base"}


def main(repo):
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, str(repo / "data" / "generate.py"), fresh], check=True)
        differing = [f"{folder}/{name}" for name, folder in TABLES.items()
                     if not filecmp.cmp(repo / folder / name, Path(fresh) / name,
                                        shallow=False)]
    for path in differing:
        print(f"{path} differs from what data/generate.py makes")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
