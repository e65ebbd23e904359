#!/usr/bin/env python3
"""Builds the five reference tables from data/sources/ into resources/info/ (or a given folder).

    python3 data/generate.py [output-folder]
"""

import sys
from pathlib import Path

from tables import city, country, idcard, mobile, postcode
from tables.common import write_bytes

DEFAULT_OUTPUT = Path(__file__).resolve().parent.parent / "resources" / "info"


def build_all():
    """File name -> bytes of every table."""
    city_keys = {key for key, _ in city.city_rows()}
    return {
        "Country.txt": country.build(),
        "City.txt": city.build(),
        "PostCode.txt": postcode.build(),
        "IDCard.txt": idcard.build(),
        "Mobile.bin": mobile.build(city_keys),
    }


def main(argv):
    output = Path(argv[1]) if len(argv) > 1 else DEFAULT_OUTPUT
    output.mkdir(parents=True, exist_ok=True)
    for name, data in build_all().items():
        write_bytes(output, name, data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
