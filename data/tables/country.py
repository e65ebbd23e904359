"""Country: international dialling codes and the name of the country or region."""

from .common import encode_text_table, read_csv, sort_rows

# Rows whose text is fixed: the first and last rows and the names kept as the program states them.
STATED_ROWS = {
    "1": "美国/加拿大",
    "86": "中华人民共和国",
    "852": "香港",
    "1284": "维克京群岛.英",
    "87481": "大西洋西区",
}


def country_name(name):
    """One part without spaces; a remark in parentheses is written with ASCII parentheses."""
    return name.replace("（", "(").replace("）", ")").replace(" ", "")


def build():
    names = {row["code"]: country_name(row["name_zh"]) for row in read_csv("country/dialcodes.csv")}
    names.update(STATED_ROWS)
    return encode_text_table(sort_rows(names.items()))
