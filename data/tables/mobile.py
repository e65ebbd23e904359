"""Mobile: the area code of every mobile segment 1300000 to 1399999, as 100,000 uint16 LE.

Each segment gets the reading of the oldest source that knows it (the 2015 file carries the codes
later merged away, closest to the era of the data set), checked against the two newer sources.
Its support is the number of the three sources that give that same code. Where the counts of the
data set ask for fewer segments than the sources know, the best-supported segments are kept.
"""

import struct
from collections import Counter, defaultdict

from .common import read_csv

FIRST_SEGMENT = 1300000
SEGMENTS = 100000
BLOCK = 10000

# Oldest first: the reading of a segment is taken from the first source that knows it.
SOURCE_FILES = (
    "mobile/segments-130-139.phonedat-2015-08.csv",
    "mobile/segments-130-139.phonedat-2020-04.csv",
    "mobile/segments-130-139.csv",
)

# Entries the program states outright (segment: area code, 0 for no region).
STATED_ENTRIES = {
    1300000: 10, 1300001: 519, 1300002: 0, 1300003: 0, 1300004: 0, 1300005: 0,
    1300006: 25, 1300007: 0, 1310000: 351, 1350755: 598, 1380000: 0, 1390000: 991,
    1390531: 531, 1399999: 991,
}

# Non-zero entries per block of 10,000 segments, by the block's first three digits.
BLOCK_COUNTS = {130: 9775, 131: 9830, 132: 8429, 133: 8429, 134: 9999,
                135: 9999, 136: 9504, 137: 9600, 138: 9857, 139: 9946}

# The five most frequent codes with their entry counts; no other code may reach the fifth count.
TOP_CODES = {10: 4249, 21: 3304, 20: 2999, 755: 2581, 23: 1981}


def read_source(path, city_keys):
    """Segment -> area code (leading "0" dropped) for the codes that are City keys."""
    readings = {}
    for row in read_csv(path):
        code = row["areacode"][1:]
        if code in city_keys:
            readings[int(row["segment"])] = int(code)
    return readings


def readings_by_segment(city_keys):
    """Segment -> the codes the sources give it, oldest source first; stated segments left out."""
    sources = [read_source(path, city_keys) for path in SOURCE_FILES]
    return {
        segment: [source[segment] for source in sources if segment in source]
        for segment in range(FIRST_SEGMENT, FIRST_SEGMENT + SEGMENTS)
        if segment not in STATED_ENTRIES and any(segment in source for source in sources)
    }


def majority(readings):
    """The code most sources give; a tie goes to the oldest source."""
    return max(readings, key=lambda code: (readings.count(code), -readings.index(code)))


def candidates(readings):
    """Segment -> (code, support): the majority reading of every segment some source knows.

    A code that is the majority reading nowhere is given to its best-supported segment, so that
    every code of the sources keeps at least one segment.
    """
    result = {segment: (majority(codes), codes.count(majority(codes))) for segment, codes in readings.items()}
    present = {code for code, _ in result.values()}
    best = {}
    for segment, codes in readings.items():
        for code in set(codes) - present:
            support = codes.count(code)
            if code not in best or support > best[code][1]:
                best[code] = (segment, support)
    for code, (segment, support) in best.items():
        result[segment] = (code, support)
    return result


def protected_segments(cands):
    """The best-supported segment of every code, so that no code of the sources is lost."""
    best = {}
    for segment, (code, support) in cands.items():
        if code not in best or support > cands[best[code]][1]:
            best[code] = segment
    return set(best.values())


def select(cands):
    """Entries of all segments: the stated entries, then the best-supported readings that fit
    the block counts and the code counts, taken greedily in order of support."""
    entries = dict(STATED_ENTRIES)
    protected = protected_segments(cands)
    block_room = dict(BLOCK_COUNTS)
    code_room = Counter(TOP_CODES)
    for segment, code in entries.items():
        if code:
            block_room[segment // BLOCK] -= 1
            code_room[code] -= 1
    other_cap = min(TOP_CODES.values()) - 1
    order = sorted(cands,
                   key=lambda s: (s not in protected, -cands[s][1], s))
    for segment in order:
        code = cands[segment][0]
        block = segment // BLOCK
        room = code_room[code] if code in TOP_CODES else other_cap - code_room[code]
        if block_room[block] > 0 and room > 0:
            entries[segment] = code
            block_room[block] -= 1
            code_room[code] += -1 if code in TOP_CODES else 1
    return entries


def mobile_entries(city_keys):
    """The 100,000 entries in segment order."""
    entries = select(candidates(readings_by_segment(city_keys)))
    return [entries.get(segment, 0) for segment in range(FIRST_SEGMENT, FIRST_SEGMENT + SEGMENTS)]


def build(city_keys):
    return struct.pack(f"<{SEGMENTS}H", *mobile_entries(city_keys))
