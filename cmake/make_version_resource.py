#!/usr/bin/env python3
"""Writes a Windows VS_VERSIONINFO block from the program's version description (JSON).

Usage: make_version_resource.py DESCRIPTION.json OUTPUT.bin

Layout of every node (all little-endian, each node starts on a 4-byte boundary):
    WORD wLength        bytes of the node, children included, trailing padding excluded
    WORD wValueLength   characters of a text value, bytes of a binary value
    WORD wType          1 text, 0 binary
    WCHAR szKey[]       zero-terminated UTF-16 key, then padding to 4 bytes
    value, then padding to 4 bytes, then the children
"""

import json
import struct
import sys

FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD
FIXED_FILE_INFO_VERSION = 0x00010000


def pad4(data: bytes) -> bytes:
    return data + b"\0" * (-len(data) % 4)


def node(key: str, value: bytes, value_length: int, text: bool, children=()) -> bytes:
    body = pad4(b"\0" * 6 + key.encode("utf-16-le") + b"\0\0") + value
    for child in children:
        body = pad4(body) + child
    return struct.pack("<HHH", len(body), value_length, 1 if text else 0) + body[6:]


def text_node(key: str, text: str) -> bytes:
    value = text.encode("utf-16-le") + b"\0\0"
    return node(key, value, len(value) // 2, True)


def number(text: str) -> int:
    return int(text, 0)


def version_words(text: str) -> tuple:
    parts = [int(p) for p in text.split(".")]
    if len(parts) != 4 or any(not 0 <= p <= 0xFFFF for p in parts):
        raise ValueError(f"version {text!r} is not four numbers of 0..65535")
    return (parts[0] << 16 | parts[1], parts[2] << 16 | parts[3])


def fixed_file_info(d: dict) -> bytes:
    file_ms, file_ls = version_words(d["FileVersion"])
    product_ms, product_ls = version_words(d["ProductVersion"])
    return struct.pack(
        "<13I", FIXED_FILE_INFO_SIGNATURE, FIXED_FILE_INFO_VERSION,
        file_ms, file_ls, product_ms, product_ls,
        number(d["FileFlagsMask"]), number(d["FileFlags"]), number(d["FileOS"]),
        number(d["FileType"]), number(d["FileSubtype"]), 0, 0)


def version_info(d: dict) -> bytes:
    language, code_page = number(d["Language"]), number(d["CodePage"])
    table_key = f"{language:04X}{code_page:04X}"
    strings = [text_node(k, v) for k, v in d["Strings"].items()]
    string_table = node(table_key, b"", 0, True, strings)
    translation = struct.pack("<HH", language, code_page)
    var = node("Translation", translation, len(translation), False)
    fixed = fixed_file_info(d)
    return node("VS_VERSION_INFO", fixed, len(fixed), False, [
        node("StringFileInfo", b"", 0, True, [string_table]),
        node("VarFileInfo", b"", 0, True, [var]),
    ])


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        description = json.load(f)
    data = version_info(description)
    if len(data) > 0xFFFF:
        print("version resource larger than 65535 bytes", file=sys.stderr)
        return 1
    with open(sys.argv[2], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
