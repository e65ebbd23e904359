#!/usr/bin/env python3
"""Runs data/generate.py into a temporary folder and compares every table with the shipped one."""

import filecmp
import subprocess
import sys
import tempfile
from pathlib import Path

# Each table with the folder under resources/ that ships it.
TABLES = {"Country.txt": "info", "City.txt": "info", "PostCode.txt": "info", "IDCard.txt": "info",
          "Mobile.bin": "info", "Phone.bin": "phone", "Landline.txt": "phone",
          "PhoneVersion.txt": "phone", "Divisions.txt": "idcard"}


def main(repo):
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, str(repo / "data" / "generate.py"), fresh], check=True)
        differing = [f"{folder}/{name}" for name, folder in TABLES.items()
                     if not filecmp.cmp(repo / "resources" / folder / name, Path(fresh) / name,
                                        shallow=False)]
    for path in differing:
        print(f"resources/{path} differs from what data/generate.py makes")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
