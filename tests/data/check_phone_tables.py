#!/usr/bin/env python3
"""Checks the shipped phone tables in resources/phone/: every province and city they name is a
name of the 2025 division list, every place name of the sources maps to one, and the carriers
follow the numbering plan where the source did not.

    python3 check_phone_tables.py <repository>
"""

import csv
import struct
import sys
import unittest
from pathlib import Path

REPO = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")
PHONE = REPO / "resources" / "phone"
sys.path.insert(0, str(REPO / "data"))

from tables import city  # noqa: E402
from tables.official_names import OfficialNames  # noqa: E402
from tables.segments import read_segments  # noqa: E402


def names_of_2025():
    with open(REPO / "data" / "sources" / "idcard" / "divisions-history.csv", encoding="utf-8") as f:
        return {row["name"] for row in csv.DictReader(f) if row["last_year"] == "current"}


def phone_records():
    """(records, segment -> record) of Phone.bin, decoded as the program reads it."""
    data = (PHONE / "Phone.bin").read_bytes()
    first, segments, count, runs, text_bytes = struct.unpack_from("<5I", data)
    blocks = (segments + 255) // 256
    at = 20
    block_runs = struct.unpack_from(f"<{blocks + 1}I", data, at)
    at += 4 * (blocks + 1)
    starts = data[at:at + runs]
    at += runs
    numbers = struct.unpack_from(f"<{runs}H", data, at)
    at += 2 * runs
    records = [line.split("\t") for line in data[at:at + text_bytes].decode("gbk").splitlines()]

    def find(segment):
        index = segment - first
        block, offset = divmod(index, 256)
        run = max(r for r in range(block_runs[block], block_runs[block + 1]) if starts[r] <= offset)
        return records[numbers[run] - 1] if numbers[run] else None

    return records, find


def landline_rows():
    return [line.split("\t") for line in (PHONE / "Landline.txt").read_bytes().decode("gbk").splitlines()]


class OfficialNamesOnly(unittest.TestCase):
    def test_every_name_of_the_tables_is_a_name_of_2025(self):
        today = names_of_2025()
        records, _ = phone_records()
        places = {(r[1], r[2]) for r in records} | {(r[1], r[2]) for r in landline_rows()}
        self.assertEqual({p for p in places if p[0] not in today or p[1] not in today}, set())
        self.assertEqual(len({province for province, _ in places}), 31)

    def test_every_name_of_the_sources_maps(self):
        place, unmapped = OfficialNames().mapper()
        for _, province, name, _ in read_segments().values():
            place(province, name)
        for _, province, name in city.area_code_rows():
            place(province, name)
        self.assertEqual(unmapped, set())


class TodaysAreaCodes(unittest.TestCase):
    def test_shared_and_old_codes(self):
        rows = landline_rows()
        self.assertEqual([r[2] for r in rows if r[0] == "0851"], ["贵阳市", "遵义市", "安顺市"])
        self.assertEqual([r[1:] for r in rows if r[0] == "0852"], [["贵州省", "遵义市", "现用区号0851"]])
        self.assertEqual(rows, sorted(rows, key=lambda r: r[0]))


class PlanCarriers(unittest.TestCase):
    def test_blocks_the_source_got_wrong_follow_the_plan(self):
        _, find = phone_records()
        for segment, carrier in ((1703000, "移动虚拟"), (1705999, "移动虚拟"), (1704000, "联通虚拟"),
                                 (1709500, "联通虚拟"), (1700000, "电信虚拟"), (1349000, "电信"),
                                 (1380000, "移动")):
            with self.subTest(segment=segment):
                self.assertEqual(find(segment)[3], carrier)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
