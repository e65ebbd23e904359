#!/usr/bin/env python3
"""Checks the shipped reference tables in resources/info/ against the facts the program relies on,
then prints their counts beside the figures the data set is described with.

    python3 check_tables.py <resources/info folder>
"""

import re
import struct
import sys
import unittest
from collections import Counter
from pathlib import Path

INFO = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("resources/info")
TEXT_TABLES = ("Country", "City", "PostCode", "IDCard")
SEGMENTS = 100000


def raw(name):
    return (INFO / f"{name}.txt").read_bytes()


def rows(name):
    """(key, value) pairs as text, split the way the program splits them (CR LF line ends)."""
    lines = raw(name).split(b"\r\n")
    if lines[-1] == b"":
        lines.pop()
    return [tuple(line.decode("gbk").split("=", 1)) for line in lines]


def mobile():
    data = (INFO / "Mobile.bin").read_bytes()
    return list(struct.unpack(f"<{len(data) // 2}H", data))


def index_of(table, key):
    return next((i for i, (name, _) in enumerate(table) if name == key), -1)


def fallback_keys(number):
    """The keys the six-digit fallback looks up, in order."""
    text = list(f"{number:06d}")
    keys = []
    for position in (7, 6, 5, 4, 3, 2):
        if position <= 6:
            text[position - 1] = "0"
        keys.append("".join(text))
    return keys


def fallback(table, number):
    """(the keys looked up, the key found or None), as the six-digit lookup does it."""
    looked = []
    for key in fallback_keys(number):
        looked.append(key)
        if index_of(table, key) >= 0:
            return looked, key
    return looked, None


class TextFormat(unittest.TestCase):
    def test_lines_are_gbk_rows_ended_by_crlf(self):
        for name in TEXT_TABLES:
            with self.subTest(table=name):
                data = raw(name)
                self.assertFalse(data.startswith(b"\xef\xbb\xbf"))
                self.assertNotIn(b"\0", data)
                data.decode("gbk")
                lines = data.split(b"\r\n")
                if name == "IDCard":
                    self.assertFalse(data.endswith(b"\n"))
                    self.assertEqual(lines[-1].decode("gbk"), "740000=华侨")
                else:
                    self.assertEqual(lines.pop(), b"")
                for line in lines:
                    self.assertNotIn(b"\r", line)
                    self.assertNotIn(b"\n", line)
                    self.assertEqual(line.count(b"="), 1, line.decode("gbk"))

    def test_keys_are_digits_in_ascending_order(self):
        patterns = {"Country": r"[1-9]\d{0,4}", "City": r"[1-9]\d{1,2}",
                    "PostCode": r"\d{6}", "IDCard": r"\d{6}"}
        for name, pattern in patterns.items():
            with self.subTest(table=name):
                keys = [key for key, _ in rows(name)]
                for key in keys:
                    self.assertRegex(key, f"^{pattern}$")
                numbers = [int(key) for key in keys]
                self.assertEqual(numbers, sorted(numbers))

    def test_key_ranges(self):
        ranges = {"Country": ("1", "87481"), "City": ("10", "999"),
                  "PostCode": ("010000", "859300"), "IDCard": ("110000", "740000")}
        for name, (first, last) in ranges.items():
            with self.subTest(table=name):
                table = rows(name)
                self.assertEqual((table[0][0], table[-1][0]), (first, last))

    def test_values_have_parts_separated_by_single_spaces(self):
        for name in TEXT_TABLES:
            with self.subTest(table=name):
                for key, value in rows(name):
                    self.assertTrue(value and not value.startswith(" "), key)
                    self.assertNotIn("  ", value, key)
                    if key != "433001":
                        self.assertFalse(value.endswith(" "), key)

    def test_country_values_are_one_part(self):
        for key, value in rows("Country"):
            self.assertNotIn(" ", value, key)


class TellingRows(unittest.TestCase):
    TELLING = {
        "Country": ["1=美国/加拿大", "86=中华人民共和国", "852=香港", "1284=维克京群岛.英", "87481=大西洋西区"],
        "City": ["10=北京市", "20=广东省 广州市", "755=广东省 深圳市", "351=山西省 太原市",
                 "519=江苏省 常州市", "531=山东省 济南市", "598=福建省 三明市",
                 "991=新疆维吾尔族自治区 乌鲁木齐市", "999=新疆维吾尔族自治区 伊犁哈萨克自治州",
                 "21=上海市", "22=天津市", "23=重庆市"],
        "PostCode": ["010000=内蒙古 呼和浩特", "100000=北京 北京市", "518118=广东 深圳 龙岗 坪山",
                     "859300=西藏 措勤"],
        "IDCard": ["110000=北京市", "110101=北京市 东城区", "440305=广东省 深圳市 南山区",
                   "360302=江西省 萍乡市 安源区/城关区", "433001=湖南省 怀化市 ", "740000=华侨"],
    }

    def test_telling_rows_are_present_as_written(self):
        for name, lines in self.TELLING.items():
            table = ["=".join(row) for row in rows(name)]
            for line in lines:
                with self.subTest(table=name, row=line):
                    self.assertIn(line, table)

    def test_first_and_last_rows(self):
        ends = {"Country": ("1=美国/加拿大", "87481=大西洋西区"),
                "City": ("10=北京市", "999=新疆维吾尔族自治区 伊犁哈萨克自治州"),
                "PostCode": ("010000=内蒙古 呼和浩特", "859300=西藏 措勤"),
                "IDCard": ("110000=北京市", "740000=华侨")}
        for name, (first, last) in ends.items():
            with self.subTest(table=name):
                table = rows(name)
                self.assertEqual(("=".join(table[0]), "=".join(table[-1])), (first, last))

    def test_mended_names_replace_the_misspelt_ones(self):
        for name in TEXT_TABLES:
            text = raw(name).decode("gbk")
            self.assertNotIn("伊黎", text)
            self.assertNotIn("黄岗", text)

    def test_city_two_digit_keys(self):
        two_digit = sorted(int(key) for key, _ in rows("City") if len(key) == 2)
        self.assertEqual(two_digit, [10, 20, 21, 22, 23, 24, 25, 27, 28, 29])


class RepeatedKeys(unittest.TestCase):
    POSTCODE = {
        "324000": ["浙江 衢州", "浙江 衢县"], "325000": ["浙江 温州", "浙江 瓯海"],
        "436100": ["湖北 黄冈", "湖北 黄州"], "515500": ["广东 揭阳", "广东 揭东"],
        "515600": ["广东 潮州", "广东 潮安"], "529500": ["广东 阳江", "广东 阳东"],
    }

    def repeated(self, table):
        counts = Counter(key for key, _ in table)
        return {key: [value for k, value in table if k == key] for key, n in counts.items() if n > 1}

    def test_postcode_has_exactly_the_six_repeated_keys_in_order(self):
        self.assertEqual(self.repeated(rows("PostCode")), self.POSTCODE)

    def test_idcard_repeats_only_232700_on_two_identical_rows(self):
        self.assertEqual(self.repeated(rows("IDCard")), {"232700": ["黑龙江省 大兴安岭地区"] * 2})

    def test_country_and_city_keys_are_unique(self):
        for name in ("Country", "City"):
            self.assertEqual(self.repeated(rows(name)), {}, name)


class Lookups(unittest.TestCase):
    def test_fallback_examples(self):
        idcard, postcode = rows("IDCard"), rows("PostCode")
        self.assertEqual(fallback(idcard, 110199), (["110199", "110190", "110100"], "110100"))
        self.assertEqual(fallback(postcode, 100011), (["100011", "100010", "100000"], "100000"))
        self.assertEqual(fallback(idcard, 999999)[1], None)

    def test_exact_lookups(self):
        self.assertEqual(index_of(rows("City"), "26"), -1)
        self.assertEqual(index_of(rows("PostCode"), "10000"), -1)
        self.assertEqual(index_of(rows("PostCode"), "010000"), 0)
        self.assertEqual(index_of(rows("Country"), "1"), 0)

    def test_reverse_search_for_beijing_in_city_finds_only_010(self):
        needle = "北京".encode("gbk")
        found = [key for key, value in rows("City") if needle in value.encode("gbk")]
        self.assertEqual(found, ["10"])


class MobileTable(unittest.TestCase):
    TELLING = {1300000: 10, 1300001: 519, 1300002: 0, 1310000: 351, 1350755: 598,
               1380000: 0, 1390000: 991, 1390531: 531, 1399999: 991}

    def test_size_and_first_bytes(self):
        data = (INFO / "Mobile.bin").read_bytes()
        self.assertEqual(len(data), 2 * SEGMENTS)
        self.assertEqual(data[:16].hex(" "), "0a 00 07 02 00 00 00 00 00 00 00 00 19 00 00 00")

    def test_telling_entries(self):
        entries = mobile()
        for segment, code in self.TELLING.items():
            self.assertEqual(entries[segment - 1300000], code, segment)

    def test_every_nonzero_entry_is_a_city_key(self):
        city_keys = {key for key, _ in rows("City")}
        for index, code in enumerate(mobile()):
            if code:
                self.assertTrue(10 <= code <= 999 and str(code) in city_keys, (1300000 + index, code))


def key_lengths(table):
    return dict(sorted(Counter(len(key) for key, _ in table).items()))


def parts(table):
    return dict(sorted(Counter(len(value.rstrip(" ").split(" ")) for _, value in table).items()))


FIGURES = {
    "Country": ("3,591 bytes, 259 rows, 259 keys, key lengths {1: 2, 2: 45, 3: 162, 4: 41, 5: 9}, "
                "16 values end in a remark in parentheses"),
    "City": "6,889 bytes, 337 rows, 337 keys, key lengths {2: 10, 3: 327}",
    "PostCode": "39,938 bytes, 2,172 rows, 2,166 keys, parts {2: 2169, 3: 2, 4: 1}",
    "IDCard": "133,111 bytes, 4,323 rows, 4,322 keys, parts {1: 35, 2: 522, 3: 3766}",
}


def report_text_tables():
    for name in TEXT_TABLES:
        table = rows(name)
        print(f"{name}: {len(raw(name)):,} bytes, {len(table):,} rows, "
              f"{len({key for key, _ in table}):,} keys, key lengths {key_lengths(table)}, "
              f"parts {parts(table)}", end="")
        if name == "Country":
            print(f", {sum(value.endswith(')') for _, value in table)} values end in a remark", end="")
        print(f"\n  stated: {FIGURES[name]}")


def report_mobile():
    entries = mobile()
    nonzero = [code for code in entries if code]
    blocks = {130 + b: sum(1 for code in entries[b * 10000:(b + 1) * 10000] if code) for b in range(10)}
    unused = sorted(int(key) for key, _ in rows("City") if int(key) not in set(nonzero))
    print(f"Mobile: {len(nonzero):,} non-zero, {len(entries) - len(nonzero):,} zero, "
          f"{len(set(nonzero))} distinct codes, City keys in no entry {unused}")
    print(f"  per block {blocks}")
    print(f"  most frequent {Counter(nonzero).most_common(6)}")
    print("  stated: 95,368 non-zero, 4,632 zero, 335 distinct codes, City keys in no entry [448, 520]")
    print("  per block {130: 9775, 131: 9830, 132: 8429, 133: 8429, 134: 9999, 135: 9999, "
          "136: 9504, 137: 9600, 138: 9857, 139: 9946}")
    print("  most frequent [(10, 4249), (21, 3304), (20, 2999), (755, 2581), (23, 1981)]")


if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=1).result
    print()
    report_text_tables()
    report_mobile()
    sys.exit(0 if result.wasSuccessful() else 1)
