"""Checks debian/copyright against the data the programs are made from: every file under
data/sources (but the PROVENANCE.md notes) and every built-in table (resources/info,
resources/phone, resources/idcard) falls under a Files paragraph of its own, not only under the code's "*"; and
every licence a Files paragraph names has its text in a stand-alone License paragraph.

Usage: check_copyright_coverage.py SOURCE_DIR
"""
import fnmatch
import pathlib
import re
import sys

DATA_FOLDERS = ["data/sources", "resources/info", "resources/phone", "resources/idcard"]


def paragraphs(copyright_file):
    text = copyright_file.read_text(encoding="utf-8")
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line.strip()
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        yield fields


def licence_names(expression):
    return {name.strip() for name in re.split(r"\band\b|\bor\b|,", expression) if name.strip()}


def main(source_dir):
    source = pathlib.Path(source_dir)
    all_paragraphs = list(paragraphs(source / "debian/copyright"))
    files_paragraphs = [p for p in all_paragraphs if "Files" in p]
    problems = []
    for folder in DATA_FOLDERS:
        for path in sorted((source / folder).rglob("*")):
            if not path.is_file() or path.name == "PROVENANCE.md":
                continue
            name = path.relative_to(source).as_posix()
            # As in the format, the last paragraph that matches a file is the one that holds.
            matching = [p["Files"].split() for p in files_paragraphs
                        if any(fnmatch.fnmatchcase(name, pattern) for pattern in p["Files"].split())]
            if not matching or matching[-1] == ["*"]:
                problems.append(f"{name} has no Files paragraph of its own")
    named = set().union(*(licence_names(p["License"].splitlines()[0]) for p in files_paragraphs))
    texts = {p["License"].splitlines()[0] for p in all_paragraphs
             if "License" in p and "Files" not in p and "\n" in p["License"]}
    problems += [f"the licence {name} has no stand-alone License paragraph"
                 for name in sorted(named - texts)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
