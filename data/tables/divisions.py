"""The division list (sources/idcard): which codes stand in which yearly editions."""

from .common import read_csv

STILL_IN_USE = 9999


def end_year(row):
    """The first edition without the row (its last_year), or STILL_IN_USE."""
    return STILL_IN_USE if row["last_year"] == "current" else int(row["last_year"])


def editions_within(row, first, last):
    """How many of the editions from first to last hold the row."""
    return max(0, min(end_year(row) - 1, last) - max(int(row["first_year"]), first) + 1)


def in_editions(row, first, last, at_least=1):
    """The row stands in at least that many of the editions from first to last."""
    return editions_within(row, first, last) >= at_least


def division_rows():
    return read_csv("idcard/divisions-history.csv")
