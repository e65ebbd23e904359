"""Checks the Debian packages that dpkg-buildpackage left in a folder: the split (quenlo-find on
the Qt core library alone, quenlo recommending it), the debug symbols kept apart, the programs
run from the unpacked files and carry every hardening feature; prints each package's size.
The packages are only unpacked (dpkg -x), never installed.

Usage: check-debs.py FOLDER
"""
import pathlib
import re
import subprocess
import sys
import tempfile

PACKAGES = ["quenlo", "quenlo-find", "quenlo-serve"]
problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)


def field(deb, name):
    return subprocess.run(["dpkg-deb", "--field", deb, name],
                          check=True, capture_output=True, text=True).stdout.strip()


def names(relation_field):
    return [re.split(r"[\s(]", part.strip())[0] for part in relation_field.split(",") if part.strip()]


def find_debs(folder):
    return {field(deb, "Package"): deb for deb in sorted(folder.glob("*.deb"))}


def check_relations(debs):
    find_depends = names(field(debs["quenlo-find"], "Depends"))
    qt = [name for name in find_depends if "qt" in name]
    expect(qt == ["libqt6core6"], f"quenlo-find depends on the Qt packages {qt}, not libqt6core6 alone")
    window_depends = names(field(debs["quenlo"], "Depends"))
    for needed in ["fonts-wqy-zenhei", "libqt6widgets6", "libqt6core6", "libc6"]:
        expect(needed in window_depends, f"quenlo's Depends lacks {needed}: {window_depends}")
    recommends = names(field(debs["quenlo"], "Recommends"))
    for wanted in ["quenlo-find", "qt6-translations-l10n"]:
        expect(wanted in recommends, f"quenlo does not recommend {wanted}: {recommends}")


def check_programs(debs, root):
    for package in PACKAGES:
        subprocess.run(["dpkg", "-x", debs[package], root], check=True)
    for program in PACKAGES:
        path = root / "usr/bin" / program
        if not path.is_file():
            problems.append(f"the package {program} holds no usr/bin/{program}")
            continue
        # Control-flow protection is not among Debian 12's build flags (dpkg 1.22 adds it).
        hardening = subprocess.run(["hardening-check", "--nocfprotection", path],
                                   capture_output=True, text=True)
        expect(hardening.returncode == 0, f"hardening-check {program}:\n{hardening.stdout}")
    expect((root / "lib/systemd/system/quenlo-serve.service").is_file(),
           "the package quenlo-serve holds no systemd unit")
    result = subprocess.run([root / "usr/bin/quenlo-find", "mobile", "1390000"],
                            capture_output=True, text=True, env={"LC_ALL": "C.UTF-8"})
    expect(result.returncode == 0 and "0991 新疆维吾尔族自治区 乌鲁木齐市" in result.stdout,
           f"unpacked quenlo-find mobile 1390000 gave {result.returncode}:\n{result.stdout}"
           f"{result.stderr}")


def main(folder):
    debs = find_debs(pathlib.Path(folder))
    for package in PACKAGES:
        for name in [package, f"{package}-dbgsym"]:
            expect(name in debs, f"no package {name} in {folder}")
    if all(package in debs for package in PACKAGES):
        check_relations(debs)
        with tempfile.TemporaryDirectory() as root:
            check_programs(debs, pathlib.Path(root))
    for name, deb in debs.items():
        print(f"{deb.name}: {deb.stat().st_size / 1024:.0f} KiB, "
              f"installed {field(deb, 'Installed-Size')} KiB")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
