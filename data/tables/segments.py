"""The 2025 segment list (sources/mobile/segments-130-199.csv.gz) as the source writes it."""

import csv
import functools
import gzip

from .common import SOURCES

SOURCE_FILE = "mobile/segments-130-199.csv.gz"
FIELDS = ("areacode", "province", "city", "carrier")


@functools.cache
def read_segments():
    """Segment -> (area code, province, city, carrier); read once, not to be changed."""
    with gzip.open(SOURCES / SOURCE_FILE, "rt", encoding="utf-8", newline="") as handle:
        return {int(row["segment"]): tuple(row[field] for field in FIELDS)
                for row in csv.DictReader(handle)}
