"""The division list (sources/idcard): which codes stand in which yearly editions."""

from .common import read_csv

STILL_IN_USE = 9999


def end_year(row):
    """The first edition without the row (its last_year), or STILL_IN_USE."""
    return STILL_IN_USE if row["last_year"] == "current" else int(row["last_year"])


def in_editions(row, first, last):
    """The row stands in at least one edition from first to last."""
    return int(row["first_year"]) <= last and end_year(row) > first


def division_rows():
    return read_csv("idcard/divisions-history.csv")
