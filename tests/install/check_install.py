"""Installs the build into a temporary prefix, as `cmake --install --strip` does for a user, and
checks what landed: every program the metainfo provides, stripped and with its manual page; the
desktop entry and metainfo, each valid by its own validator; the icon in every hicolor size; the
licence and notice; and a metainfo release for the project's version.

Usage: check_install.py BUILD_DIR PROJECT_VERSION
"""
import pathlib
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

APP_ID = "org.orvane.Quenlo"
ICON_SIZES = [16, 32, 48, 64, 128, 256]

problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    expect(result.returncode == 0,
           f"{' '.join(map(str, command))} failed:\n{result.stdout}{result.stderr}")


def png_size(path):
    header = path.read_bytes()[:24]
    return struct.unpack(">II", header[16:24]) if header[:8] == b"\x89PNG\r\n\x1a\n" else None


def is_stripped(path):
    sections = subprocess.run(["readelf", "--section-headers", "--wide", path],
                              check=True, capture_output=True, text=True).stdout
    return ".symtab" not in sections and ".debug_info" not in sections


def check_programs(prefix, metainfo):
    provided = [binary.text for binary in metainfo.findall("provides/binary")]
    for name in ["quenlo", "quenlo-find", "quenlo-serve"]:
        expect(name in provided, f"the metainfo does not provide the binary {name}")
    for name in provided:
        program = prefix / "bin" / name
        if not program.is_file():
            problems.append(f"bin/{name} is not installed")
            continue
        expect(is_stripped(program), f"bin/{name} is not stripped")
        expect((prefix / "share/man/man1" / f"{name}.1").is_file(),
               f"bin/{name} has no manual page")


def check_desktop_entry(prefix, metainfo):
    entry = prefix / "share/applications" / f"{APP_ID}.desktop"
    expect(entry.is_file(), f"{entry.name} is not installed")
    if entry.is_file():
        run("desktop-file-validate", entry)
        execs = [line.split("=", 1)[1].split()[0] for line in entry.read_text().splitlines()
                 if line.startswith("Exec=")]
        for program in execs:
            expect((prefix / "bin" / program).is_file(), f"Exec={program} is not installed")
    launchable = metainfo.findtext("launchable[@type='desktop-id']")
    expect(launchable == entry.name, f"the metainfo launches {launchable}, not {entry.name}")


def check_icons(prefix):
    icons = prefix / "share/icons/hicolor"
    for size in ICON_SIZES:
        icon = icons / f"{size}x{size}/apps/{APP_ID}.png"
        expect(png_size(icon) == (size, size) if icon.is_file() else False,
               f"no {size}x{size} PNG icon at {icon.relative_to(prefix)}")
    expect((icons / f"scalable/apps/{APP_ID}.svg").is_file(), "no scalable icon")


def check_releases(metainfo, version):
    newest = metainfo.find("releases/release")
    newest_version = newest.get("version") if newest is not None else None
    expect(newest_version == version,
           f"the newest metainfo release is {newest_version}, the project's version {version}")


def main(build_dir, version):
    with tempfile.TemporaryDirectory() as temp:
        prefix = pathlib.Path(temp)
        subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix, "--strip"],
                       check=True, stdout=subprocess.DEVNULL)
        metainfo_file = prefix / "share/metainfo" / f"{APP_ID}.metainfo.xml"
        if not metainfo_file.is_file():
            print(f"{metainfo_file.relative_to(prefix)} is not installed")
            return 1
        run("appstreamcli", "validate", "--no-net", metainfo_file)
        metainfo = ElementTree.parse(metainfo_file).getroot()
        check_programs(prefix, metainfo)
        check_desktop_entry(prefix, metainfo)
        check_icons(prefix)
        check_releases(metainfo, version)
        for name in ["LICENSE", "NOTICE"]:
            expect((prefix / "share/doc/quenlo" / name).is_file(), f"{name} is not installed")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
