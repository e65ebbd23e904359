"""Landline: every long-distance area code of today with each city filed under it, for the
command line's phone lookup.

Built from the 2025 segment list (sources/mobile/segments-130-199.csv.gz), which files every
mobile segment under the area code dialled in its city today: an area code answers every city
whose segments it carries, the city with the most segments first (0851: 贵阳市, 遵义市, 安顺市).
The City table's codes (sources/city) that the 2025 list lacks come after: where the 2025 list
files that code's city under another code, the row names the city with the code it is dialled
with today (0852 遵义市, today 0851); otherwise the row is the City table's, as it stands.
Names are today's official ones (official_names.py).

Layout of Landline.txt: GBK, one row per line ended by LF, rows in ascending byte order of the area code:
area code (with its leading 0), province, city and a note (现用区号0851 where the city is dialled
with another code today, else empty), joined by TAB.
"""

from collections import Counter, defaultdict

from . import city
from .segments import read_segments

TODAY_CODE = "现用区号"


def codes_of_segments(names):
    """Area code -> Counter of (province, city) -> segments, from the 2025 segment list."""
    counts = defaultdict(Counter)
    for code, province, place, _ in read_segments().values():
        counts[code][names.place(province, place)] += 1
    return counts


def rows_by_code(names):
    """Area code -> [(province, city, note)] in the order the lookup answers them, and the set
    of codes that only the City table gives."""
    counts = codes_of_segments(names)
    codes = {code: [(*place, "") for place, _ in sorted(count.items(), key=lambda p: (-p[1], p[0]))]
             for code, count in counts.items()}
    # Where each city is dialled today: the code that carries most of its segments.
    today = {}
    for code, count in counts.items():
        for place, n in count.items():
            if n > today.get(place, ("", 0))[1]:
                today[place] = (code, n)
    older = set()
    for code, province, place in city.area_code_rows():
        if code not in codes:
            mapped = names.place(province, place)
            dialled = today.get(mapped, ("",))[0]
            codes[code] = [(*mapped, f"{TODAY_CODE}{dialled}" if dialled else "")]
            older.add(code)
    return codes, older


def build(names):
    codes, _ = rows_by_code(names)
    lines = ("\t".join((code, *row)) + "\n" for code in sorted(codes) for row in codes[code])
    return "".join(lines).encode("gbk")
