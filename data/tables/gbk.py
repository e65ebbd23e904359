"""The GBK code page as the program's Unicode edge reads it: the two-byte codes to Unicode, as a
C++ table for base/GbkCodec.cpp.

The code page is Microsoft's 936 as Qt's "GBK" converter has it (ICU's windows-936-2000):

  - every two-byte code that Python's "gbk" codec decodes, as that codec decodes it;
  - every other two-byte code (lead 0x81-0xFE, trail 0x40-0xFE but 0x7F) in the Private Use
    Area, numbered from U+E000 in this order: the user-defined areas AAA1-AFFE, F8A1-FEFE and
    A140-A7A0, then the codes left over, in byte order;
  - the single bytes 0x80 (U+20AC) and 0xFF (U+F8F5), which live in base/GbkCodec.cpp.

A test checks the result against Qt's converter over every code.
"""

LEADS = range(0x81, 0xFF)
TRAILS = [trail for trail in range(0x40, 0xFF) if trail != 0x7F]
PRIVATE_USE_START = 0xE000


def _user_defined_area(code):
    lead, trail = code
    if 0xAA <= lead <= 0xAF and trail >= 0xA1:
        return 0
    if 0xF8 <= lead <= 0xFE and trail >= 0xA1:
        return 1
    if 0xA1 <= lead <= 0xA7 and trail <= 0xA0:
        return 2
    return 3


def code_points():
    """{(lead, trail): code point} for every two-byte code."""
    points, undecoded = {}, []
    for lead in LEADS:
        for trail in TRAILS:
            try:
                text = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                undecoded.append((lead, trail))
                continue
            points[(lead, trail)] = ord(text)
    undecoded.sort(key=lambda code: (_user_defined_area(code), code))
    for index, code in enumerate(undecoded):
        points[code] = PRIVATE_USE_START + index
    return points


def build():
    """The C++ include text: one row of code points per lead byte, trails 0x40-0xFE (0x7F as 0)."""
    points = code_points()
    lines = ["// Made by data/generate.py (data/tables/gbk.py); do not edit.",
             "// kGbkCodePoints[lead - 0x81][trail - 0x40]: the code point of a two-byte GBK code,",
             "// 0 where the trail byte is 0x7F, which no code has."]
    for lead in LEADS:
        row = [points.get((lead, trail), 0) for trail in range(0x40, 0xFF)]
        lines.append("{" + ",".join(f"0x{point:04X}" for point in row) + "},")
    return ("\n".join(lines) + "\n").encode("ascii")
