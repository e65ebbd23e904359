"""IDCard: the division codes that open an identity-card number, as "province prefecture county".

The table holds every code that stands under one name in at least MIN_EDITIONS of the yearly
editions FIRST_YEAR to LAST_YEAR of the division list (short-lived codes are left out), plus the
grouping codes of the four municipalities (110100 市辖区, 110200 县, ...).
The last key is 740000 (华侨), so the codes above it (810000 香港, 820000 澳门) are left out.
A code with several such names lists them newest first, joined by "/".
"""

from collections import defaultdict

from .common import encode_text_table, read_csv, sort_rows
from .divisions import division_rows, end_year, in_editions

# The period and least number of editions whose codes come closest to the counts the data set is
# described with.
FIRST_YEAR = 1990
LAST_YEAR = 2002
MIN_EDITIONS = 3
LAST_KEY = "740000"

MUNICIPALITIES = {"11", "12", "31", "50"}

# Rows the program states outright; 232700 stands on two identical rows.
STATED_ROWS = {
    "110000": "北京市",
    "232700": "黑龙江省 大兴安岭地区",
    "360302": "江西省 萍乡市 安源区/城关区",
    "433001": "湖南省 怀化市 ",
    "440305": "广东省 深圳市 南山区",
    "740000": "华侨",
}
REPEATED_KEY = "232700"


def names_in_period():
    """Code -> its names in the period, newest first."""
    runs = defaultdict(list)
    for row in division_rows():
        if in_editions(row, FIRST_YEAR, LAST_YEAR, MIN_EDITIONS):
            runs[row["code"]].append(row)
    return {code: list(dict.fromkeys(row["name"] for row in sorted(rows, key=end_year, reverse=True)))
            for code, rows in runs.items()}


def municipality_groupings():
    """Grouping codes of the municipalities' districts and counties (110100 市辖区 and the like)."""
    groupings = {}
    for row in read_csv("idcard/divisions-supplement.csv"):
        code = row["code"]
        if code[:2] in MUNICIPALITIES and code[2:] in ("0100", "0200", "0300"):
            groupings.setdefault(code, [row["name"]])
    return groupings


def division_value(code, names):
    """The parts "province", "province prefecture" or "province prefecture county"."""
    own = "/".join(names[code])
    province_code, prefecture_code = code[:2] + "0000", code[:4] + "00"
    if code == province_code:
        return own
    province = names[province_code][0]
    if code == prefecture_code or code[:2] in MUNICIPALITIES or prefecture_code not in names:
        return f"{province} {own}"
    return f"{province} {names[prefecture_code][0]} {own}"


def idcard_rows():
    names = names_in_period()
    names.update(municipality_groupings())
    values = {code: division_value(code, names) for code in names}
    values.update(STATED_ROWS)
    rows = sort_rows((code, value) for code, value in values.items() if code <= LAST_KEY)
    repeat_at = next(i for i, (key, _) in enumerate(rows) if key == REPEATED_KEY)
    rows.insert(repeat_at + 1, rows[repeat_at])
    return rows


def build():
    return encode_text_table(idcard_rows(), end_last_line=False)
