"""Reading the source files and writing the tables in their shipped format."""

import csv
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "sources"


def read_csv(relative_path):
    """Rows of a UTF-8 source file under data/sources/ as dictionaries."""
    with open(SOURCES / relative_path, encoding="utf-8", newline="") as handle:
        return list(csv.DictReader(handle))


def sort_rows(rows):
    """Rows (key, value) in ascending numeric key order; equal keys keep their order."""
    return sorted(rows, key=lambda row: int(row[0]))


def encode_text_table(rows, end_last_line=True):
    """GBK bytes of the rows, one "key=value" line each, ended by CR LF.

    The last line is left without a line end when end_last_line is false.
    """
    text = "\r\n".join(f"{key}={value}" for key, value in rows)
    if end_last_line:
        text += "\r\n"
    return text.encode("gbk")


def write_bytes(directory, name, data):
    path = Path(directory) / name
    path.write_bytes(data)
    return path
