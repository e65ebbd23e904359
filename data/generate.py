#!/usr/bin/env python3
"""Builds the reference tables from data/sources/: the five tables of the program into
resources/info/, the command line's phone table into resources/phone/ and its division history
into resources/idcard/, or all into one given folder. The GBK code page's table for the program's
Unicode edge goes into base/.

    python3 data/generate.py [output-folder]
"""

import sys
from pathlib import Path

from tables import (city, country, gbk, history, idcard, landline, mobile, phone, phone_version,
                    postcode)
from tables.official_names import OfficialNames
from tables.common import write_bytes

ROOT = Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "resources"
# Only quenlo-find carries the phone tables and the division history, so they have folders of
# their own; the code page's table is compiled into the bottom library.
DEFAULT_FOLDERS = {"Phone.bin": RESOURCES / "phone", "Landline.txt": RESOURCES / "phone",
                   "PhoneVersion.txt": RESOURCES / "phone", "Divisions.txt": RESOURCES / "idcard",
                   "GbkCodePoints.inc": ROOT / "base"}


def build_all():
    """File name -> bytes of every table."""
    city_keys = {key for key, _ in city.city_rows()}
    names = OfficialNames()
    return {
        "Country.txt": country.build(),
        "City.txt": city.build(),
        "PostCode.txt": postcode.build(),
        "IDCard.txt": idcard.build(),
        "Mobile.bin": mobile.build(city_keys),
        "Phone.bin": phone.build(names),
        "Landline.txt": landline.build(names),
        "PhoneVersion.txt": phone_version.build(names),
        "Divisions.txt": history.build(),
        "GbkCodePoints.inc": gbk.build(),
    }


def main(argv):
    for name, data in build_all().items():
        folder = Path(argv[1]) if len(argv) > 1 else DEFAULT_FOLDERS.get(name, RESOURCES / "info")
        folder.mkdir(parents=True, exist_ok=True)
        write_bytes(folder, name, data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
