#!/usr/bin/python3
"""Cross-checks resources/info/Mobile.bin against libphonenumber's geocoding data, a source the
generator does not select from.

An entry agrees when the place libphonenumber gives for the segment is one of the places it gives
for the entry's area code as a fixed-line prefix. Needs Debian's python3-phonenumbers.

    /usr/bin/python3 data/crosscheck.py [resources/info/Mobile.bin]
"""

import re
import struct
import sys
from pathlib import Path

import phonenumbers
from phonenumbers import geocoder

DEFAULT_TABLE = Path(__file__).resolve().parent.parent / "resources" / "info" / "Mobile.bin"
FIRST_SEGMENT = 1300000
UNKNOWN = "中国"

PROVINCE = re.compile(
    r"^(北京|天津|上海|重庆|河北|山西|内蒙古|辽宁|吉林|黑龙江|江苏|浙江|安徽|福建|江西|山东|河南|湖北|湖南|"
    r"广东|广西|海南|四川|贵州|云南|西藏|陕西|甘肃|青海|宁夏|新疆)"
    r"(省|市|自治区|壮族自治区|回族自治区|维吾尔自治区)?")


def place(text):
    """The place without its province; a municipality is its own place. The fixed-line text
    misspells 株洲 as 株州."""
    rest = PROVINCE.sub("", text).replace("株州", "株洲")
    return rest or PROVINCE.match(text).group(1)


def describe(digits):
    number = phonenumbers.parse("+86" + digits)
    return geocoder.description_for_valid_number(number, "zh")


def fixed_line_places(code):
    """Places libphonenumber names for an area code; empty when it does not know the code."""
    local = "12345678" if code < 100 else "1234567"
    text = describe(f"{code}{local}")
    if not text or text == UNKNOWN:
        return set()
    return {place(part) for part in text.split("、")}


def segment_place(segment):
    text = describe(f"{segment}0000")
    return None if not text or text == UNKNOWN else place(text)


def main(argv):
    path = Path(argv[1]) if len(argv) > 1 else DEFAULT_TABLE
    data = path.read_bytes()
    entries = struct.unpack(f"<{len(data) // 2}H", data)
    code_places = {}
    nonzero = known = agree = 0
    for index, code in enumerate(entries):
        if not code:
            continue
        nonzero += 1
        where = segment_place(FIRST_SEGMENT + index)
        if where is None:
            continue
        known += 1
        if code not in code_places:
            code_places[code] = fixed_line_places(code)
        agree += where in code_places[code]
    print(f"non-zero entries: {nonzero}")
    print(f"segments libphonenumber places: {known}")
    print(f"area code agrees: {agree} ({agree / nonzero:.2%} of all non-zero entries, "
          f"{agree / known:.2%} of those it places)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
