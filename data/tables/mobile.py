"""Mobile: the area code of every mobile segment 1300000 to 1399999, as 100,000 uint16 LE.

Each segment gets the code that most of the three segment sources give it (a tie goes to the
oldest source); its support is how many of them give that code. The selection keeps the stated
entries, the best-supported segment of every code (so no code of the sources is lost), and then,
as a minimum-cost flow from blocks to codes, the best-supported segments that fit the counts of
the data set: the non-zero entries of each block of 10,000 segments, the entries of each of the
five most frequent codes, and fewer than the fifth count for every other code.
"""

import struct
from collections import defaultdict

from .common import read_csv
from .flow import FlowNetwork

FIRST_SEGMENT = 1300000
SEGMENTS = 100000
BLOCK = 10000

# Oldest first: a tie between readings goes to the older source.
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
# Gain per entry of a top code, far above any support (at most 3), so that the flow fills the top
# codes to their counts before it weighs support.
SATURATE_TOP_CODE = 1000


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


def fixed_entries(cands, protected):
    """The stated entries and the protected segments, which every selection keeps."""
    entries = dict(STATED_ENTRIES)
    entries.update((segment, cands[segment][0]) for segment in protected)
    return entries


def open_groups(cands, entries):
    """(block, code, support) -> the segments still open for selection, in segment order."""
    groups = defaultdict(list)
    for segment in sorted(cands):
        if segment not in entries:
            code, support = cands[segment]
            groups[(segment // BLOCK, code, support)].append(segment)
    return groups


def room_left(entries):
    """Entries each block may still take, and entries each code has already, after the fixed ones."""
    block_room = dict(BLOCK_COUNTS)
    code_taken = defaultdict(int)
    for segment, code in entries.items():
        if code:
            block_room[segment // BLOCK] -= 1
            code_taken[code] += 1
    return block_room, code_taken


def code_limit(code, already):
    """How many more entries a code may take: a top code exactly its count, any other code
    less than the fifth most frequent one."""
    return TOP_CODES.get(code, min(TOP_CODES.values()) - 1) - already


def select(cands):
    """Entries of all segments, chosen as a flow from blocks to codes: every block takes up to its
    count of non-zero entries, every top code exactly its count, and better-supported readings
    go first (the cost of a segment is minus its support)."""
    protected = protected_segments(cands)
    entries = fixed_entries(cands, protected)
    groups = open_groups(cands, entries)
    block_room, code_taken = room_left(entries)
    network = FlowNetwork()
    for block, room in block_room.items():
        network.add_arc("source", ("block", block), max(room, 0), 0)
    for code in sorted({code for _, code, _ in groups}):
        bonus = -SATURATE_TOP_CODE if code in TOP_CODES else 0
        network.add_arc(("code", code), "sink", max(code_limit(code, code_taken[code]), 0), bonus)
    arcs = {key: network.add_arc(("block", key[0]), ("code", key[1]), len(segments), -key[2])
            for key, segments in groups.items()}
    network.solve("source", "sink")
    for key, arc in arcs.items():
        for segment in groups[key][:network.flow_on(arc)]:
            entries[segment] = key[1]
    return entries


def mobile_entries(city_keys):
    """The 100,000 entries in segment order."""
    entries = select(candidates(readings_by_segment(city_keys)))
    return [entries.get(segment, 0) for segment in range(FIRST_SEGMENT, FIRST_SEGMENT + SEGMENTS)]


def build(city_keys):
    return struct.pack(f"<{SEGMENTS}H", *mobile_entries(city_keys))
