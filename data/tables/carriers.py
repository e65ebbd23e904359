"""The carrier of each block of mobile numbers, as the national numbering plan allocates it
(MIIT, 电信网编号计划 2017 and its later allocations of 16x, 19x and the 170/171 resale blocks).

A segment's carrier is the one the plan gives its longest listed prefix; blocks the plan does not
list here (140-143, 154, 160-164, 168, 169, 179, 194: test and scattered segments) keep the
source's carrier. The carrier is the block's original one: number portability is not visible.

Where the 2025 source disagrees with the plan (corrected, segments):
  1349            电信虚拟 -> 电信      satellite block, run by China Telecom (1,000)
  1700-1702       电信 -> 电信虚拟      China Telecom's resale block (3,000)
  1703 1705 1706  电信虚拟 -> 移动虚拟  China Mobile's resale block (2,999 + 1 移动)
  1704 1707-1709  电信虚拟 -> 联通虚拟  China Unicom's resale block (299 + 25 联通)
  171             联通/电信虚拟 -> 联通虚拟  China Unicom's resale block (2,978)
  162             电信/移动虚拟 -> 电信虚拟  China Telecom's resale block (7,677)
  165             移动/电信虚拟 -> 移动虚拟  China Mobile's resale block (8,420)
  167             联通/电信虚拟/未知 -> 联通虚拟  China Unicom's resale block (8,855)
  138, 155        电信虚拟 -> 移动, 联通  single stray segments (10)
"""

MOBILE, UNICOM, TELECOM, BROADNET = "移动", "联通", "电信", "广电"
MOBILE_RESALE, UNICOM_RESALE, TELECOM_RESALE = "移动虚拟", "联通虚拟", "电信虚拟"

PLAN_BLOCKS = {
    **dict.fromkeys(("130", "131", "132", "145", "146", "155", "156", "166", "175", "176", "185",
                     "186", "196"), UNICOM),
    **dict.fromkeys(("134", "135", "136", "137", "138", "139", "1440", "147", "148", "150", "151",
                     "152", "157", "158", "159", "172", "178", "182", "183", "184", "187", "188",
                     "195", "197", "198"), MOBILE),
    **dict.fromkeys(("133", "1349", "1410", "149", "153", "173", "1740", "177", "180", "181",
                     "189", "190", "191", "193", "199"), TELECOM),
    "192": BROADNET,
    **dict.fromkeys(("162", "1700", "1701", "1702"), TELECOM_RESALE),
    **dict.fromkeys(("165", "1703", "1705", "1706"), MOBILE_RESALE),
    **dict.fromkeys(("167", "171", "1704", "1707", "1708", "1709"), UNICOM_RESALE),
}


def plan_carrier(segment):
    """The plan's carrier of a seven-digit segment, or None where the plan lists no block."""
    text = str(segment)
    for length in (4, 3):
        if text[:length] in PLAN_BLOCKS:
            return PLAN_BLOCKS[text[:length]]
    return None


def corrected(segment, source_carrier):
    return plan_carrier(segment) or source_carrier
