"""PostCode: six-digit postcodes and "province place", the province in its short form.

Rows come from the main postcode list, keeping the places whose division code stands in the
EDITION_YEAR edition of the division list: one row per postcode, the place of the lowest division
code (a prefecture before its districts). Statistical zones that are no divisions are left out,
and so are postcodes above the last one of the table, 859300. EDITION_YEAR is the edition whose
selection holds as many postcodes as the data set describes (2,166).
"""

from .common import encode_text_table, read_csv, sort_rows
from .divisions import division_rows, in_editions
from .names import short_name

LAST_POSTCODE = "859300"
EDITION_YEAR = 2012
MUNICIPALITIES = {"11", "12", "31", "50"}

# Rows the program states outright, in order; the six repeated postcodes stand on two rows each.
# "黄岗" of the older lists is written "黄冈", the name of the prefecture.
STATED_ROWS = {
    "010000": ["内蒙古 呼和浩特"],
    "100000": ["北京 北京市"],
    "518118": ["广东 深圳 龙岗 坪山"],
    "859300": ["西藏 措勤"],
    "324000": ["浙江 衢州", "浙江 衢县"],
    "325000": ["浙江 温州", "浙江 瓯海"],
    "436100": ["湖北 黄冈", "湖北 黄州"],
    "515500": ["广东 揭阳", "广东 揭东"],
    "515600": ["广东 潮州", "广东 潮安"],
    "529500": ["广东 阳江", "广东 阳东"],
}


def division_code(row):
    return row["source"].split("area_code=")[1]


def is_statistical_zone(code):
    """Zones such as development areas carry a 7 as the fifth digit of their code."""
    return code[4] == "7"


def divisions_of_edition():
    """Division codes of the edition, with the municipalities' own codes (110100 and the like),
    under which the postcode list writes a municipality as a whole ("北京 北京市")."""
    codes = {row["code"] for row in division_rows() if in_editions(row, EDITION_YEAR, EDITION_YEAR)}
    return codes | {code[:2] + "0100" for code in codes if code[:2] in MUNICIPALITIES}


def place_name(row):
    """The last part of the place; a municipality as a whole keeps its full name."""
    if row["place"] == row["province"] + "市":
        return row["place"]
    return short_name(row["place"].split(" ")[-1])


def place_of(row):
    return f"{row['province']} {place_name(row)}"


def chosen_places():
    """Postcode -> the row of its lowest division code among the kept places."""
    existing = divisions_of_edition()
    chosen = {}
    for row in read_csv("postcode/postcodes.csv"):
        code = division_code(row)
        if row["postcode"] > LAST_POSTCODE or is_statistical_zone(code) or code not in existing:
            continue
        current = chosen.get(row["postcode"])
        if current is None or code < division_code(current):
            chosen[row["postcode"]] = row
    return chosen


def postcode_rows():
    values = {postcode: [place_of(row)] for postcode, row in chosen_places().items()}
    values.update(STATED_ROWS)
    return [(postcode, value) for postcode, places in sort_rows(values.items()) for value in places]


def build():
    return encode_text_table(postcode_rows())
