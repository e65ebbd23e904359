"""Phone: province, city, area code and carrier of every mobile segment 1300000 to 1999999 that
the 2025 segment list knows, for the command line's phone lookup. Names are today's official
ones (official_names.py); the carrier is the numbering plan's where the source disagrees with it
(carriers.py).

Layout of Phone.bin (integers little-endian):

    header        5 x uint32: first segment, segment count, record count, run count,
                  bytes of the record text
    block index   uint32 per block of 256 segments, plus one: the first run of each block
    run starts    uint8 per run: its first segment, counted from the start of its block
    run records   uint16 per run: the record of its segments, 0 where the list knows none
    records       GBK text, record n (from 1) on line n: area code, province, city and
                  carrier joined by TAB, each line ended by LF

A run is a stretch of segments with the same record that does not cross a block; every block
starts a run, so a lookup reads its block's runs and takes the last that starts at or before
the segment.
"""

import io
import struct

from .carriers import corrected
from .segments import read_segments

FIRST_SEGMENT = 1300000
SEGMENTS = 700000
BLOCK = 256
# The data version of the segment list, as --version names it.
VERSION = "2025-02"


def shipped_segments(names):
    """Segment -> (area code, province, city, carrier) as the table ships them."""
    return {segment: (code, *names.place(province, city), corrected(segment, carrier))
            for segment, (code, province, city, carrier) in read_segments().items()}


def runs_of(numbers):
    """(start, record) of every run of equal record numbers; each block starts one."""
    runs = []
    for index, number in enumerate(numbers):
        if index % BLOCK == 0 or number != runs[-1][1]:
            runs.append((index, number))
    return runs


def build(names):
    segments = shipped_segments(names)
    records = sorted(set(segments.values()))
    number_of = {record: n for n, record in enumerate(records, start=1)}
    numbers = [number_of.get(segments.get(FIRST_SEGMENT + i), 0) for i in range(SEGMENTS)]
    runs = runs_of(numbers)
    blocks = (SEGMENTS + BLOCK - 1) // BLOCK
    block_index = [0] * (blocks + 1)
    for run, (start, _) in reversed(list(enumerate(runs))):
        block_index[start // BLOCK] = run
    block_index[blocks] = len(runs)
    text = "".join("\t".join(record) + "\n" for record in records).encode("gbk")
    out = io.BytesIO()
    out.write(struct.pack("<5I", FIRST_SEGMENT, SEGMENTS, len(records), len(runs), len(text)))
    out.write(struct.pack(f"<{blocks + 1}I", *block_index))
    out.write(bytes(start % BLOCK for start, _ in runs))
    out.write(struct.pack(f"<{len(runs)}H", *(number for _, number in runs)))
    out.write(text)
    return out.getvalue()
