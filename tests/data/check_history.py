#!/usr/bin/env python3
"""Checks the shipped division history (resources/idcard/Divisions.txt) against its sources:
every run of the yearly editions and of the supplement stands in it with its years, every
successor the source names is listed, and every "today" code is in use.

    python3 check_history.py <repository>
"""

import csv
import sys
import unittest
from pathlib import Path

REPO = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(".")
SOURCES = REPO / "data" / "sources" / "idcard"


def source(name):
    with open(SOURCES / name, encoding="utf-8", newline="") as handle:
        return list(csv.DictReader(handle))


def shipped():
    data = (REPO / "resources" / "idcard" / "Divisions.txt").read_bytes()
    return [line.split("\t") for line in data.decode("gbk").split("\n")[:-1]]


class Divisions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lines = shipped()
        # A run cut where its parent changed stands on several lines.
        cls.runs = set()
        joined = None
        for code, first, last, _, _, _, name, _, _ in cls.lines:
            if joined and joined[:2] == (code, name) and joined[3] == first:
                cls.runs.discard(joined)
                first = joined[2]
            joined = (code, name, first, last)
            cls.runs.add(joined)

    def test_lines_have_nine_fields_in_code_order(self):
        for line in self.lines:
            self.assertEqual(len(line), 9, line)
            self.assertRegex(line[0], r"^\d{6}$")
        codes = [line[0] for line in self.lines]
        self.assertEqual(codes, sorted(codes))

    def test_every_edition_run_is_shipped(self):
        for row in source("divisions-history.csv"):
            last = "" if row["last_year"] == "current" else row["last_year"]
            self.assertIn((row["code"], row["name"], row["first_year"], last), self.runs)

    def test_every_supplement_run_is_shipped_with_the_years_of_its_editions(self):
        for row in source("divisions-supplement.csv"):
            run = (row["code"], row["name"], row["first_year"], str(int(row["last_year"]) + 1))
            self.assertIn(run, self.runs)

    def test_nothing_else_is_shipped(self):
        self.assertEqual(len(self.runs),
                         len(source("divisions-history.csv")) + len(source("divisions-supplement.csv")))

    def test_a_run_is_named_with_the_parent_of_its_years(self):
        self.assertIn(["420602", "1984", "2010", "c", "湖北省", "襄樊市", "襄城区",
                       "2010 420602 湖北省 襄阳市 襄城区", ""], self.lines)

    def test_every_named_successor_is_listed(self):
        listed = {}  # a code may have stood under one name in two runs
        for line in self.lines:
            listed.setdefault((line[0], line[6]), set()).update(
                tuple(item.split(" ")[:2]) for item in line[7].split(";") if item)
        for row in source("divisions-successors.csv"):
            for item in filter(None, row["successors"].split(";")):
                code, _, year = item.partition("[")
                year = year.rstrip("]") or row["last_year"]
                if code == row["code"]:  # a split where only the parent changed
                    continue
                self.assertIn((year, code), listed[(row["code"], row["name"])], row)

    def test_today_names_codes_in_use(self):
        in_use = {line[0] for line in self.lines if line[2] == ""}
        for line in self.lines:
            for item in filter(None, line[8].split(";")):
                self.assertIn(item.split(" ")[0], in_use, line)

    def test_named_cases(self):
        by_code = {}
        for line in self.lines:
            by_code.setdefault(line[0], []).append(line)
        self.assertEqual(by_code["342401"][-1][8],
                         "341502 安徽省 六安市 金安区;341503 安徽省 六安市 裕安区")
        self.assertEqual(by_code["500105"][-1][7], "2025 500157 重庆市 两江新区")
        self.assertEqual(by_code["420600"][0][7].split(";")[-1], "2010 420600 湖北省 襄阳市")
        self.assertNotIn("321119", by_code)


if __name__ == "__main__":
    unittest.main()
