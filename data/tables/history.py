"""Divisions: every division code of the yearly editions 1981-2025 with each name it had, its
parents and the codes that took over its area, for the command line's id and region modes.

Divisions.txt is GBK text, one run of a code under one name per line, ended by LF, lines in
ascending code order and, within a code, oldest first. Fields, separated by TAB:

    code          six digits
    first         the first edition that lists the run
    last          the first edition without it; empty while the run is in use
    level         p (province), f (prefecture) or c (county), by the code's pattern
    province      the province's name while the run was in use
    prefecture    a county's parent prefecture while the run was in use, a prefecture's own
                  name; empty for a province and for a county without a parent prefecture
    name          the run's own name
    successors    the codes that took over the run's area, each "YEAR CODE names" (names as in
                  the today field), joined by ";"; a code renamed, or moved to another parent,
                  lists itself under its next name
    today         on a code's latest run only (empty on the others): while in use, "CODE names"
                  of the code itself; otherwise the codes in use today that cover its area, each
                  "CODE names", joined by ";" (empty if the sources name none)

"names" are the province, prefecture and county of a code's latest run, those that are not
empty, joined by spaces: "341502 安徽省 六安市 金安区", "110101 北京市 东城区".

Runs come from divisions-history.csv, cut where the parent changed; parents and successors
from divisions-successors.csv, whose runs split there. The change
of 2025 in that file's future (500105 and 500112 into 500157) is read from the history's rows
of the 2024-2025 diff. Grouping and GB/NBS-only codes come from divisions-supplement.csv, with
the years of the editions that list them; their parents are named from the history.
"""

from collections import defaultdict

from .common import read_csv

CURRENT = 9999
LEVEL_LETTERS = {"province": "p", "prefecture": "f", "county": "c"}
DIRECT = "直辖"  # the successors file's parent of a county without a prefecture
LATE_DIFF = "diff/2024-2025.diff"
LATE_YEAR = 2025


def end_of(text):
    return CURRENT if text in ("current", "") else int(text)


def parse_successors(text, last):
    """[(year, code)] of "370211[1996];370211" in a run that ended in `last`."""
    found = []
    for item in filter(None, text.split(";")):
        code, _, year = item.partition("[")
        found.append((int(year.rstrip("]")) if year else last, code))
    return found


class Run:
    def __init__(self, code, name, level, first, last):
        self.code, self.name, self.level = code, name, level
        self.first, self.last = first, last
        self.province = self.prefecture = ""
        self.successors = []

    def overlaps(self, first, last):
        return first < self.last and self.first < last


def history_runs():
    runs = []
    for row in read_csv("idcard/divisions-history.csv"):
        run = Run(row["code"], row["name"], row["level"], int(row["first_year"]),
                  end_of(row["last_year"]))
        run.source_late = LATE_DIFF in row["source"]
        runs.append(run)
    return runs


def parent_of(run, row):
    return "" if row["prefecture"] == DIRECT or run.level == "province" else row["prefecture"]


def split_by_parent(run, parts):
    """The run cut where its province or parent prefecture changed, each piece with the parts of
    the summary that cover it."""
    pieces = []
    for row in parts:
        names = (row["province"], parent_of(run, row))
        if pieces and pieces[-1][0] == names:
            pieces[-1][1].append(row)
        else:
            pieces.append((names, [row]))
    runs = []
    for i, ((province, prefecture), rows) in enumerate(pieces):
        first = run.first if i == 0 else int(rows[0]["first_year"])
        last = run.last if i + 1 == len(pieces) else end_of(rows[-1]["last_year"])
        piece = Run(run.code, run.name, run.level, first, last)
        piece.province, piece.prefecture, piece.source_late = province, prefecture, run.source_late
        for row in rows:
            for year, code in parse_successors(row["successors"], end_of(row["last_year"])):
                # The summary marks a change of parent by the code itself, which the next piece
                # answers (see attach_renames).
                if not (code == run.code and year < last) and (year, code) not in piece.successors:
                    piece.successors.append((year, code))
        runs.append(piece)
    return runs


def attach_summary(runs):
    """The runs with parents and successors from the source's own summary, cut where the parent
    changed, so that a run is named as it was while in use."""
    summary = defaultdict(list)
    for row in read_csv("idcard/divisions-successors.csv"):
        summary[(row["code"], row["name"])].append(row)
    named = []
    for run in runs:
        parts = sorted((row for row in summary[(run.code, run.name)]
                        if run.overlaps(int(row["first_year"]), end_of(row["last_year"]))),
                       key=lambda row: int(row["first_year"]))
        named += split_by_parent(run, parts) if parts else [run]
    return named


def attach_late_change(runs):
    """Runs the 2024-2025 diff ends pass to the codes it adds (its rows are all one change)."""
    late = [run for run in runs if run.source_late]
    added = [run.code for run in late if run.first == LATE_YEAR]
    for run in late:
        if run.last == LATE_YEAR:
            run.successors = [(LATE_YEAR, code) for code in added]
        if not run.province:
            run.province = next(other.province for other in runs
                                if other.code[:2] == run.code[:2] and other.province)


def attach_renames(by_code):
    """A run followed by another of its code passes to its next name."""
    for runs in by_code.values():
        for run, following in zip(runs, runs[1:]):
            if following.first == run.last and (run.last, run.code) not in run.successors:
                run.successors.append((run.last, run.code))


def name_at(by_code, code, year):
    """The name of `code` in `year`, or its nearest run's; None if no run."""
    runs = by_code.get(code)
    if not runs:
        return None
    return min(runs, key=lambda run: 0 if run.first <= year < run.last
               else min(abs(run.first - year), abs(run.last - 1 - year))).name


def supplement_runs(by_code):
    runs = []
    for row in read_csv("idcard/divisions-supplement.csv"):
        run = Run(row["code"], row["name"], row["level"], int(row["first_year"]),
                  int(row["last_year"]) + 1)
        run.province = name_at(by_code, run.code[:2] + "0000", run.last - 1) or ""
        if run.level == "prefecture":
            run.prefecture = run.name
        elif run.code[:2] not in ("11", "12", "31", "50"):
            run.prefecture = name_at(by_code, run.code[:4] + "00", run.last - 1) or ""
        runs.append(run)
    return runs


def label(run):
    names = [run.province]
    if run.level != "province":
        names.append(run.prefecture)
    if run.level == "county":
        names.append(run.name)
    return " ".join([run.code] + [name for name in names if name])


def today_codes(by_code, code, seen=None):
    """The codes in use today that cover the area of `code`'s latest run, in order."""
    seen = set() if seen is None else seen
    if code in seen or code not in by_code:
        return []
    seen.add(code)
    latest = by_code[code][-1]
    if latest.last == CURRENT:
        return [code]
    found = []
    for _, successor in latest.successors:
        for current in today_codes(by_code, successor, seen):
            if current not in found:
                found.append(current)
    return found


def all_runs():
    """Every run, by code and oldest first, with its parents and successors."""
    runs = attach_summary(history_runs())
    attach_late_change(runs)
    by_code = defaultdict(list)
    for run in sorted(runs, key=lambda run: (run.code, run.first)):
        by_code[run.code].append(run)
    attach_renames(by_code)
    for run in sorted(supplement_runs(by_code), key=lambda run: run.first):
        by_code[run.code].append(run)
    return dict(sorted(by_code.items()))


def line_of(by_code, run):
    def named(code):
        return label(by_code[code][-1]) if code in by_code else code

    successors = ";".join(f"{year} {named(code)}" for year, code in run.successors)
    latest = run is by_code[run.code][-1]
    today = ";".join(named(code) for code in today_codes(by_code, run.code)) if latest else ""
    last = "" if run.last == CURRENT else str(run.last)
    return "\t".join([run.code, str(run.first), last, LEVEL_LETTERS[run.level], run.province,
                      run.prefecture, run.name, successors, today]) + "\n"


def build():
    by_code = all_runs()
    return "".join(line_of(by_code, run) for runs in by_code.values() for run in runs).encode("gbk")
