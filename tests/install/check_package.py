"""Makes the Debian package as `make package` does, into a temporary folder, and checks it:
its name, version and dependencies, lintian's verdict (no error), and that the programs run
from the unpacked files. The package is only unpacked (dpkg -x), never installed.

Usage: check_package.py BUILD_DIR PROJECT_VERSION
"""
import pathlib
import subprocess
import sys
import tempfile

problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)


def make_package(build_dir, out):
    subprocess.run(["cpack", "-G", "DEB", "--config", f"{build_dir}/CPackConfig.cmake", "-B", out],
                   check=True, stdout=subprocess.DEVNULL)
    packages = list(out.glob("*.deb"))
    if len(packages) != 1:
        sys.exit(f"cpack made {len(packages)} packages: {packages}")
    return packages[0]


def control_field(package, field):
    return subprocess.run(["dpkg-deb", "--field", package, field],
                          check=True, capture_output=True, text=True).stdout.strip()


def check_control(package, version):
    expect(control_field(package, "Package") == "quenlo", "the package is not named quenlo")
    expect(control_field(package, "Version") == version,
           f"package version {control_field(package, 'Version')}, project version {version}")
    depends = [d.strip().split()[0] for d in control_field(package, "Depends").split(",")]
    for needed in ["fonts-wqy-zenhei", "libqt6core6", "libqt6widgets6", "libc6"]:
        expect(needed in depends, f"Depends lacks {needed}: {depends}")


def check_lintian(package):
    result = subprocess.run(["lintian", "--fail-on", "error", package],
                            capture_output=True, text=True)
    expect(result.returncode == 0, f"lintian reports errors:\n{result.stdout}")


def check_unpacked_programs(package, root):
    subprocess.run(["dpkg", "-x", package, root], check=True)
    expect((root / "usr/bin/quenlo").is_file(), "the package holds no usr/bin/quenlo")
    find = root / "usr/bin/quenlo-find"
    if not find.is_file():
        problems.append("the package holds no usr/bin/quenlo-find")
        return
    result = subprocess.run([find, "mobile", "1390000"], capture_output=True, text=True,
                            env={"LC_ALL": "C.UTF-8"})
    expect(result.returncode == 0 and "0991 新疆维吾尔族自治区 乌鲁木齐市" in result.stdout,
           f"unpacked quenlo-find mobile 1390000 gave {result.returncode}:\n{result.stdout}"
           f"{result.stderr}")


def main(build_dir, version):
    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        package = make_package(build_dir, temp / "out")
        check_control(package, version)
        check_lintian(package)
        check_unpacked_programs(package, temp / "root")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
